#pragma once

#include <string>
#include <string_view>

#include "game/play/GridManager.h"
#include "game/play/WordCluePanelController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace Crossword {

// Assembles the play screen of one puzzle in a world: the theme library (kept when one lives), the input
// system, a world camera fitted to the grid inside the safe area above the clue panel and the keyboard,
// the grid manager with its tiles and the grid theme of the active interface theme, the clue panel and
// the Turkish Q keyboard, wired to each other, with the automatic advance to the next word on. The
// world must be the current one. Nothing here runs a frame: the components start in the next one.
class PlayScreenBuilder {
public:
    // Heights in canvas units (the canvas is 1080 units wide), from the bottom of the safe area up; the
    // keyboard's background reaches down to the screen's edge.
    static constexpr float KeyboardHeight = 480.0f;
    static constexpr float PanelHeight = 240.0f;
    // Free space around the grid, in canvas units.
    static constexpr float GridMargin = 20.0f;
    // The grid's frame around its outer tiles, in world units (one cell is one unit).
    static constexpr float GridFrame = 0.08f;
    static constexpr std::string_view KeyboardLayoutId = "tr_q_compact";
    static constexpr std::string_view AutoNextWordVariable = "autoNextWord";

    // The parts of a built screen; they belong to the world's scene.
    struct PlayScreen {
        Engine::Ref<TavTools::TavTheme::ThemeLibrary> themeLibrary;
        Engine::Ref<UI::Camera> camera;
        Engine::Ref<UI::SpriteRenderer> backdrop;
        Engine::Ref<UI::SpriteRenderer> gridBack;
        Engine::Ref<UI::Canvas> canvas;
        Engine::Ref<GridManager> gridManager;
        Engine::Ref<WordCluePanelController> cluePanel;
        Engine::Ref<TavKeyboard> keyboard;
    };

    // The screen, then the puzzle as the in-game manager starts it: its description and saved cell
    // flags ("!" for a solved puzzle) into the grid manager, GenerateGrid, LoadState and
    // BetterSelectNextWord, and the camera fitted to the grid. A description that does not read is
    // logged and leaves the screen without a grid.
    static PlayScreen Build(Engine::World& world, std::string_view description, std::string userValues);

    // The screen alone, without a puzzle.
    static PlayScreen BuildScreen(Engine::World& world);
    // Starts a puzzle on a screen built by BuildScreen; false, with the reader's error, when the
    // description does not read or builds no grid.
    static bool LoadPuzzle(const PlayScreen& screen, std::string_view description, std::string userValues);
    // Places the camera so that the whole grid shows, centred, at a whole number of pixels per cell,
    // inside the safe area above the clue panel; the backdrop covers the screen above the panel. Follows neither
    // screen nor safe-area changes by itself.
    static void FitCamera(const PlayScreen& screen);
};

}  // namespace Crossword
