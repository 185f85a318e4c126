#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/play/PlayScreenBuilder.h"
#include "platform/app/Preferences.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CountingRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/variables/Registry.h"
#include "tests/game/play/PlayFixture.h"
#include "tests/support/Harness.h"

namespace PlayScreenTests {

// The description of one shipped puzzle of content/packs, by its identifier.
inline std::string ShippedPuzzle(std::string_view pack, std::string_view id) {
    const nlohmann::json all =
        nlohmann::json::parse(ReadFile(SourceDir() / "content/packs" / (std::string(pack) + ".json")));
    return all.at(std::string(id)).dump();
}

// A 7 x 6 mini puzzle kept as a fixture, so that tests naming its cells, letters and clues do not
// follow the regenerated content.
inline std::string MiniPuzzle() { return ReadFile(SourceDir() / "tests/fixtures/play/mini.json"); }

// A headless world holding the whole play screen of one puzzle, drawn into a counting renderer, on a
// screen of the given size in the stored theme.
class PlayScreenWorld {
public:
    PlayScreenWorld(std::string_view description, std::string flags = "0", int width = 1080, int height = 1920,
                    std::string_view theme = "light")
        : harness(0.01) {
        Variables::Registry::Reset();
        Engine::Preferences::SetString("theme", theme);
        UI::Screen::SetSize(width, height);
        renderer = UI::SceneRenderer::Install(harness.World(), &counting);
        screen = Crossword::PlayScreenBuilder::Build(harness.World(), description, std::move(flags));
        input = Input::InputSystem::Of(harness.World());
        harness.Frame();
    }
    ~PlayScreenWorld() { renderer->SetRenderer(nullptr); }

    Crossword::GridManager& Grid() const { return *screen.gridManager; }

    // A finger down and up at a screen point, one frame each.
    void TapAt(Engine::Vec2 at) {
        input->FingerDown(0, at);
        harness.Frame();
        input->FingerUp(0, at);
        harness.Frame();
    }
    void Tap(const Engine::Object& object) { TapAt(*UI::ScreenGeometry::ScreenCenter(object)); }
    // A tap on the middle of a clue tile's upper or lower half, through the world camera.
    void TapClue(int cell, bool top) {
        const Crossword::ClueTile& tile = *Grid().grid->GetCell(cell)->clueTile;
        const UI::TapArea& area = top ? *tile.topTapArea : *tile.bottomTapArea;
        const Engine::Vec3 p = tile.GetObject().Transform().WorldPosition();
        TapAt(screen.camera->WorldToScreenPoint({p.x + area.Center().x, p.y + area.Center().y, 0.0f}));
    }
    // The on-screen key with this value.
    const Engine::Object* Key(std::string_view value) const {
        for (const auto& key : screen.keyboard->actualKeys)
            if (key && key->keyValue == value) return &key->GetObject();
        return nullptr;
    }
    // Each code point of `word` tapped on the on-screen keyboard.
    void TypeOnKeyboard(std::string_view word) {
        for (const std::string& letter : Text::Utf8::Characters(word)) {
            const Engine::Object* key = Key(letter);
            ASSERT_TRUE(key) << "no key " << letter;
            Tap(*key);
        }
    }

    Render::CountingRenderer counting;  // outlives the world that draws into it
    TestSupport::Harness harness;
    std::shared_ptr<UI::SceneRenderer> renderer;
    Crossword::PlayScreenBuilder::PlayScreen screen;
    Input::InputSystem* input = nullptr;
};

}  // namespace PlayScreenTests
