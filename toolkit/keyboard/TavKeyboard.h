#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/TavKeyboardKey.h"

// The play screen's own keyboard: rows of keys built from a layout, scaled so that the widest row fills
// the keyboard's width. The key under the finger when it is lifted is sent through OnKeyInput with its
// value (a letter, or "[tab]", "[backspace]", "[delete]", "[space]", "[left]", "[right]", "[up]",
// "[down]"). The first keyboard created is `Instance`; a later one destroys its own object.
class TavKeyboard : public Engine::Component {
    ENGINE_COMPONENT(TavKeyboard)
public:
    static constexpr std::array<std::string_view, 8> ControlKeys = {"[tab]",  "[backspace]", "[delete]", "[space]",
                                                                    "[left]", "[right]",     "[up]",     "[down]"};

    // The keyboard of the current scene; empty once it is destroyed.
    static TavKeyboard* Instance() { return instance_.Get(); }

    // Set before GenerateKeyboard.
    std::shared_ptr<const KeyboardLayout> keyboardLayout;
    float sideSpacing = 10.0f;
    // Names of the registered templates of a key (carrying a TavKeyboardKey) and of a row.
    std::string keyPrefab;
    std::string rowPrefab;
    bool isKeyDown = false;
    Engine::Ref<TavKeyboardKey> activeKey;
    std::vector<Engine::Ref<Engine::Object>> actualRows;
    // Row by row and left to right, spacers included.
    std::vector<Engine::Ref<TavKeyboardKey>> actualKeys;
    float maxRowWidth = 0.0f;

    // Listeners run in the order they subscribed, inside KeyPressed.
    Engine::Event<std::string> OnKeyInput;

    // Replaces every row and key with those of `keyboardLayout` and fits their widths to the
    // keyboard's current width.
    void GenerateKeyboard();
    void SetActiveKey(TavKeyboardKey* key);
    // Sends the active key, if any, and forgets it, so nothing is sent again without a new press.
    void KeyPressed();

    // A press of the first key with this value, exactly as a tap on it: nothing for a disabled key, a
    // spacer or a value no key has. True when the key was sent.
    bool PressKey(std::string_view value);
    // A key of the computer's keyboard (the input system's key hook, while this keyboard is enabled): a
    // press of the on-screen key of that value; a control string that no on-screen key carries is sent
    // as it is, so the arrows, Delete and Space work with every layout.
    void PressComputerKey(std::string_view value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearKeyboard();
    void FitKeyWidths();

    Engine::ScopedSubscription keyHook_;

    static inline Engine::Ref<TavKeyboard> instance_;
};
