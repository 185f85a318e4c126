#pragma once

#include <string>
#include <string_view>

#include "game/play/GridBackdrop.h"
#include "game/play/GridCameraController.h"
#include "game/play/GridManager.h"
#include "game/play/OrthoSizeFitter.h"
#include "game/play/WordCluePanelController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/gestures/DragLimitPlane.h"
#include "platform/gestures/PinchZoomCamera.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/screens/SizeAreaFitter.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace Crossword {

// Assembles the play screen in a world: the theme library (kept when one lives), the input system, the
// grid camera with its safe-area fitter, pinch zoom, drag plane and size fitter, the grid manager with its
// tiles, camera controller and the grid theme of the active interface theme, and a canvas with the clue
// panel over the on-screen keyboard above the banner's room, wired to each other, with the automatic
// advance to the next word on. The world must be the current one. Nothing here runs a frame.
//
// One camera path: the safe-area fitter confines the camera's viewport to the safe area between the top
// bar and the panels below, and the size fitter fits the camera's size inside that viewport.
class PlayScreenBuilder {
public:
    // Heights in canvas units (the canvas is 1080 units wide), from the bottom of the safe area up.
    static constexpr float BannerRoom = 160.0f;
    static constexpr float KeyboardHeight = 460.0f;
    static constexpr float PanelHeight = 220.0f;
    static constexpr float ContinueHeight = 200.0f;
    // Below the top of the safe area: the back, title, hint, settings and mode controls.
    static constexpr float TopBarHeight = 170.0f;
    // The camera's bottom margins of the three layouts.
    static constexpr float PlayMargin = BannerRoom + KeyboardHeight + PanelHeight;
    static constexpr float FullScreenMargin = BannerRoom;
    static constexpr float ReviewMargin = BannerRoom + ContinueHeight;
    static constexpr std::string_view KeyboardLayoutId = "tr_q_compact";
    static constexpr std::string_view AutoNextWordVariable = "autoNextWord";

    // The parts of a built screen; they belong to the world's scene.
    struct PlayScreen {
        Engine::Ref<TavTools::TavTheme::ThemeLibrary> themeLibrary;
        Engine::Ref<UI::Camera> camera;
        Engine::Ref<SizeAreaFitter> sizeAreaFitter;
        Engine::Ref<Gestures::PinchZoomCamera> pinchCamera;
        Engine::Ref<Gestures::DragLimitPlane> dragPlane;
        Engine::Ref<OrthoSizeFitter> orthoSizeFitter;
        Engine::Ref<UI::SpriteRenderer> backdrop;
        Engine::Ref<UI::SpriteRenderer> gridBack;
        Engine::Ref<GridBackdrop> gridBackdrop;
        Engine::Ref<GridCameraController> cameraController;
        Engine::Ref<UI::Canvas> canvas;
        Engine::Ref<GridManager> gridManager;
        // Holds the clue panel and the keyboard, so that the layouts show and hide them together.
        Engine::Ref<Engine::Object> keyboardCanvas;
        Engine::Ref<WordCluePanelController> cluePanel;
        Engine::Ref<TavKeyboard> keyboard;
        Engine::Ref<Engine::Object> bannerRoom;
    };

    // The screen alone, without a puzzle, inside one build. The keyboard has no layout yet (the
    // scene's keyboard manager gives it one). The size fitter is to start after the puzzle is loaded.
    static PlayScreen BuildScreen(Engine::World& world);

    // For tests and benchmarks: the screen with the Turkish Q keyboard and a camera that taps do not
    // move, then the puzzle through the in-game manager's loading sequence. A description that does not
    // read leaves it without a grid.
    static PlayScreen Build(Engine::World& world, std::string_view description, std::string userValues);
};

}  // namespace Crossword
