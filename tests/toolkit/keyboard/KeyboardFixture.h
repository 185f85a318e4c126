#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CountingRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "tests/support/Harness.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/keyboard/TavKeyboard.h"

namespace KeyboardTests {

inline KeyboardKey Letter(std::string value, float width = 1.0f, std::string hover = "mid") {
    KeyboardKey k;
    k.type = KeyType::character;
    k.label = value;
    k.keyValue = std::move(value);
    k.width = width;
    k.hoverObjectId = std::move(hover);
    return k;
}

inline KeyboardKey Action(std::string value, float width = 1.5f) {
    KeyboardKey k;
    k.type = KeyType::action;
    k.label = value;
    k.keyValue = std::move(value);
    k.width = width;
    return k;
}

inline KeyboardKey Spacer(float width) {
    KeyboardKey k;
    k.type = KeyType::spacer;
    k.width = width;
    return k;
}

inline std::shared_ptr<const KeyboardLayout> Layout(std::vector<std::vector<KeyboardKey>> rows) {
    auto layout = std::make_shared<KeyboardLayout>();
    for (auto& keys : rows) layout->rows.push_back({std::move(keys)});
    return layout;
}

// A headless world with input, the keyboard templates and one keyboard 480 units high along the bottom
// of a canvas 1080 units wide, on a 1080 x 1920 screen unless told otherwise.
class KeyboardWorld {
public:
    // `before` runs first in the new world (a theme library, which style links need before they start).
    explicit KeyboardWorld(int screenWidth = 1080, int screenHeight = 1920,
                           const std::function<void(Engine::World&)>& before = {}) {
        UI::Screen::SetSize(screenWidth, screenHeight);
        if (before) before(harness.World());
        input = Input::InputSystem::Install(harness.World());
        renderer = UI::SceneRenderer::Install(harness.World(), &counting);
        KeyboardTemplates::Register(harness.World());
        canvas = &harness.World().CreateObject("Canvas");
        auto& ui = canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::CanvasScaler>();
        ui.UpdateSize();
        Engine::Object* o = harness.World().Instantiate(KeyboardTemplates::Keyboard, canvas);
        o->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        o->Transform().SetPivot({0.5f, 0.0f});
        o->Transform().SetSizeDelta({0.0f, 480.0f});
        keyboard = o->GetComponent<TavKeyboard>();
        sent = keyboard->OnKeyInput.Add([this](const std::string& value) { values.push_back(value); });
    }

    void Generate(std::shared_ptr<const KeyboardLayout> layout) {
        keyboard->keyboardLayout = std::move(layout);
        keyboard->GenerateKeyboard();
    }
    // The generated key with this value.
    TavKeyboardKey& Key(const std::string& value) {
        for (auto& k : keyboard->actualKeys)
            if (k && k->keyValue == value) return *k;
        throw std::runtime_error("no key " + value);
    }

    // A tap on the screen where the key is, through the input system, one frame per event.
    void TapOnScreen(TavKeyboardKey& key) {
        const Engine::Vec2 at = *UI::ScreenGeometry::ScreenCenter(key.GetObject());
        input->FingerDown(0, at);
        harness.Frame();
        input->FingerUp(0, at);
        harness.Frame();
    }

    Render::CountingRenderer counting;  // outlives the world that draws into it
    TestSupport::Harness harness;
    std::shared_ptr<Input::InputSystem> input;
    std::shared_ptr<UI::SceneRenderer> renderer;
    Engine::Object* canvas = nullptr;
    TavKeyboard* keyboard = nullptr;
    std::vector<std::string> values;
    Engine::ScopedSubscription sent;
};

// What the input layer delivers to keys: down and enters/exits to the key under the pointer, up to the
// key that got the down.
class Finger {
public:
    void Down(TavKeyboardKey& key) {
        if (over_ != &key) Move(&key);
        pressed_ = &key;
        key.OnPointerDown(data_);
    }
    // Moves onto another key, or off every key with nullptr.
    void Move(TavKeyboardKey* key) {
        if (over_) over_->OnPointerExit(data_);
        over_ = key;
        if (key) key->OnPointerEnter(data_);
    }
    void Up() {
        if (pressed_) pressed_->OnPointerUp(data_);
        pressed_ = nullptr;
    }
    void Tap(TavKeyboardKey& key) {
        Down(key);
        Up();
    }

private:
    UI::PointerEventData data_;
    TavKeyboardKey* over_ = nullptr;
    TavKeyboardKey* pressed_ = nullptr;
};

}  // namespace KeyboardTests
