/*
 * Declares the strip cell that keeps its own copy of a past day's date, controller and star count.
 */
#pragma once

#include <memory>
#include <vector>

#include "menus/HomeDailyCellView.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

namespace Crossword::UI {
// A forward declaration is enough here, since the cell only holds a reference; the source file
// includes the full type.
class HomeDailyScrollerController;
}

// A past day's cell: the day's name and one star per completed daily.
class HomeDailyCellViewDay : public Crossword::UI::HomeDailyCellView {
    ENGINE_COMPONENT(HomeDailyCellViewDay)
public:
    Engine::Ref<UI::Label> dayNameText;
    Engine::DateTime dateTime;
    Engine::Ref<Crossword::UI::HomeDailyScrollerController> controller;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    std::vector<Engine::Ref<UI::Image>> stars;
    // Keeps its last value when the entry carries no day; 0 until the first one that does.
    int starCount = 0;
    std::shared_ptr<const Render::Sprite> starAvailableSprite;
    std::shared_ptr<const Render::Sprite> starNotAvailableSprite;

    void SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) override;
    void OnClick();

protected:
    void OnEnable() override;

private:
    // Looked up on the cell's own object in OnEnable; SetData tests it before handing over the
    // feedback.
    Engine::Ref<UIFxPlayer> fxPlayer;
};
