#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/content/GameState.h"
#include "menus/HomeDailyCellData.h"
#include "menus/HomeDailyCellView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ListViewDelegate.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

// The home screen's daily strip: today, the six days before and a cell leading to all days. It rebuilds
// at local midnight while enabled, by the wall clock (a delayed call on game time alone fires late after
// the computer slept), and on enabling when it was built on another day. `gameState` is the shared
// state and outlives the scene.
class HomeDailyScrollerController : public Engine::Component, public ::UI::ListViewDelegate {
    ENGINE_COMPONENT(HomeDailyScrollerController)
public:
    static constexpr const char* MidnightInvokeKey = "RefreshAtMidnight";

    Engine::Ref<::GUIStateManager> guiStateManager;
    Engine::Ref<HomeDailyCellView> dailyCellViewFirstDayPrefab;
    Engine::Ref<HomeDailyCellView> dailyCellViewDayPrefab;
    Engine::Ref<HomeDailyCellView> dailyCellViewAllDaysPrefab;
    Engine::Ref<::UI::ListView> scroller;
    Engine::Ref<Tarvel::TavUI::DockManager> dockManager;
    GameState* gameState = nullptr;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;

    // Declared for the scene; the strip raises none of them.
    Engine::Event<> ArriveToStart;
    Engine::Event<> ArriveToEnd;
    Engine::Event<> LeaveStart;
    Engine::Event<> LeaveEnd;

    int GetNumberOfCells(::UI::ListView& view) override;
    float GetCellViewSize(::UI::ListView& view, int dataIndex) override;
    ::UI::ListCellView* GetCellView(::UI::ListView& view, int dataIndex, int cellIndex) override;

    void OnClickButton(Engine::DateTime date);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void BuildDailyList();
    void ScheduleMidnightRefresh();
    void RefreshAtMidnight();
    const HomeDailyCellData* Entry(int dataIndex) const;

    std::vector<std::shared_ptr<const HomeDailyCellData>> entries_;
    // The local date the list was built on; none before the first build.
    std::optional<Engine::DateTime> builtDate_;
    // The wall-clock moment of the pending midnight rebuild; none when nothing is pending.
    std::optional<Engine::DateTime> midnightDue_;
};

}  // namespace Crossword::UI
