#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/variables/Variable.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/TavKeyboard.h"

// The play screen's choice of on-screen keyboard: shows the chosen layout on `keyboard` and switches its
// keys on and off for the game modes. The shared variable, the keyboard and the layouts belong to the
// scene and the run; the subscription to the variable ends with this component.
class KeyboardManager : public Engine::Component {
    ENGINE_COMPONENT(KeyboardManager)
public:
    struct Keyboard {
        // The keyboard choice offers only the entries of its own language.
        std::string language;
        std::string id;
        std::string name;
        std::string type;
        std::shared_ptr<const KeyboardLayout> keyboardLayout;
    };

    // Raised with the keyboard id after a keyboard was built; listeners run inside SetKeyboard.
    using KeyboardChangedHandler = Engine::Event<std::string>;

    // Its value is the id of the keyboard to show; none shows nothing at start. The keyboard choice
    // writes it, so the next game scene of the run shows the chosen keyboard.
    Variables::StringVariable* selectedKeyboardLayout = nullptr;
    // In the order of the choice's buttons.
    std::vector<Keyboard> keyboards;
    Engine::Ref<TavKeyboard> keyboard;
    KeyboardChangedHandler OnKeyboardChanged;

    // Builds the first entry with this id; an unknown id or an entry without a layout changes nothing.
    void SetKeyboard(std::string_view id);
    // Whether SetKeyboard would build something for this id.
    bool HasKeyboard(std::string_view id) const;
    // Every key usable, spacers and action keys included.
    void ActivateAllKeys();
    // Only the character keys whose value is one of `letters`, plus `extra` further character keys:
    // the same letters on the same keyboard always free the same further keys.
    void ActivateKeysByLetters(const std::vector<std::string>& letters, std::int32_t extra);
    void DeactivateKeysByLetters(const std::vector<std::string>& letters);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::ScopedSubscription layoutChanged_;
    // The id last built; a write of the variable that names it again builds nothing.
    std::string shownId_;
};
