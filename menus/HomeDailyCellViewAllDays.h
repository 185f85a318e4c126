#pragma once

#include <memory>

#include "menus/HomeDailyCellView.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

// The strip's last cell: a tap stands for a tap on the dock's third item (the archive).
class HomeDailyCellViewAllDays : public Crossword::UI::HomeDailyCellView {
    ENGINE_COMPONENT(HomeDailyCellViewAllDays)
public:
    Engine::Ref<Tarvel::TavUI::DockManager> dockManager;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;

    void SetData(std::shared_ptr<const Crossword::UI::HomeDailyCellData> entry) override;
    void OnClick();

protected:
    void OnEnable() override;

private:
    Engine::Ref<UIFxPlayer> fxPlayer;
};
