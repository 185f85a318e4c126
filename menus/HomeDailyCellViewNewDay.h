#pragma once

#include <memory>

#include "menus/HomeDailyCellView.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

// A cell without a tap of its own; it only passes the click feedback to its effect player.
class HomeDailyCellViewNewDay : public Crossword::UI::HomeDailyCellView {
    ENGINE_COMPONENT(HomeDailyCellViewNewDay)
public:
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;

    void SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<UIFxPlayer> fxPlayer;
};
