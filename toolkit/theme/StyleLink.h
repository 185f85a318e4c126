#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/math/Color.h"
#include "toolkit/theme/Theme.h"

namespace TavTools::TavTheme {

// Ties one element to a style key of the active theme. It restyles when its key changes to a new
// non-empty key and whenever the theme library raises OnThemeChanged (subscribed from its start until
// it is destroyed); a theme switched between its last restyle and its start is applied when it starts.
// With `useDefaultStyleKey` its start sets `defaultStyleKey`: links whose key code sets keep it off, or
// the start would overwrite that key.
class StyleLink : public Engine::Component {
public:
    bool useDefaultStyleKey = true;
    std::string defaultStyleKey;

    // Empty until first set.
    const std::string& ActiveStyleKey() const { return activeStyleKey_; }
    // The same key or an empty one changes nothing; a new key is stored and applied.
    void SetActiveStyleKey(std::string_view key);

    virtual void ApplyStyle() = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

    // Concrete links call this once they have found their target: a key set before that applies now.
    void TargetFound();
    // The active theme's value for the active key; none without a key or an active theme, so the
    // element is left as it is.
    std::optional<Engine::Color> ActiveColor() const;
    std::optional<Theme::SpritePtr> ActiveSprite() const;

private:
    const Theme* ActiveTheme() const;

    // Restyles and remembers the theme it restyled with.
    void Restyle();

    std::string activeStyleKey_;
    const Theme* styledWith_ = nullptr;
    Engine::ScopedSubscription themeChanged_;
};

}  // namespace TavTools::TavTheme
