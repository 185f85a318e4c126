#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/screens/GUIScreen.h"
#include "toolkit/widgets/UISpriteAnimation.h"

namespace Crossword {

// The controls around the grid, under the play screen's canvas: the top bar (back, mode, title, hint,
// settings), the continue panel of the review layout, the settings drawer with its keyboard choice,
// the mode notice and the zoom tutorial. Buttons call the actions given; the scene wires them.
class PlayHud {
public:
    struct Actions {
        std::function<void()> back;
        std::function<void()> mode;
        std::function<void()> hint;
        std::function<void()> settings;
        std::function<void()> closeSettings;
        std::function<void()> continueToNext;
    };

    struct Parts {
        Engine::Ref<Tarvel::OrinUI::GUIScreen> topBar;
        Engine::Ref<UI::Label> title;
        Engine::Ref<UI::Image> modeIcon;
        Engine::Ref<UI::Label> modeLabel;
        Engine::Ref<Engine::Object> continueCanvas;
        // The drawer: its dimmed background and the panel, each with its canvas group.
        Engine::Ref<Engine::Object> settingsBackground;
        Engine::Ref<UI::CanvasGroup> settingsBackgroundGroup;
        Engine::Ref<Engine::Object> settingsPanel;
        Engine::Ref<UI::CanvasGroup> settingsPanelGroup;
        // Where the keyboard buttons go, and the inactive button they are copied from.
        Engine::Ref<Engine::Object> keyboardList;
        Engine::Ref<Engine::Object> keyboardButton;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> modeNotice;
        Engine::Ref<UI::Label> modeTitle;
        Engine::Ref<UI::Label> modeText;
        Engine::Ref<Tarvel::OrinUI::GUIScreen> zoomTutorial;
        Engine::Ref<Engine::Object> gestureIcon;
        Engine::Ref<UISpriteAnimation> gestureAnimation;
        std::shared_ptr<const Render::Sprite> wiseIcon;
        std::shared_ptr<const Render::Sprite> quickIcon;
    };

    // `safeTop` and `safeBottom`: the safe area's insets in canvas units.
    static Parts Build(Engine::Object& canvas, float safeTop, float safeBottom, const Actions& actions);

private:
    static void BuildTopBar(Engine::Object& canvas, float safeTop, const Actions& actions, Parts& parts);
    static void BuildDrawer(Engine::Object& canvas, float safeTop, const Actions& actions, Parts& parts);
    static void BuildNotices(Engine::Object& canvas, float safeTop, Parts& parts);
};

}  // namespace Crossword
