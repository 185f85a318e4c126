#pragma once

#include <memory>
#include <vector>

#include "game/content/GameState.h"
#include "menus/HideCompletedToggle.h"
#include "menus/MenuGameManagerHooks.h"
#include "menus/PackCellData.h"
#include "menus/PackCellViewFooter.h"
#include "menus/PackCellViewHeader.h"
#include "menus/PackCellViewRow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ListViewDelegate.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

// The packs page: the normal packs as cards, three to a row, then a footer. A pack is open when the
// pack listed before it has reached `progressNeededToUnlockNextPack` (the first is always open), unless
// its description ignores progress for its lock. `gameManager` and `gameState` must outlive it.
class PackScrollerController : public Engine::Component, public ::UI::ListViewDelegate {
    ENGINE_COMPONENT(PackScrollerController)
public:
    MenuGameManagerHooks* gameManager = nullptr;
    Engine::Ref<::UI::ListView> scroller;
    GameState* gameState = nullptr;
    Engine::Ref<PackCellViewHeader> cellViewHeaderPrefab;
    Engine::Ref<PackCellViewRow> cellViewPacksPrefab;
    Engine::Ref<PackCellViewFooter> cellViewFooterPrefab;
    // Names the row objects only; rows always hold three cards.
    int numberOfCellsPerRow = 3;
    float progressNeededToUnlockNextPack = 0.7f;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    Engine::Ref<HideCompletedToggle> hideCompletedPacksToggle;

    PackScrollerController() = default;
    // A copy rebuilds its own entries.
    PackScrollerController(const PackScrollerController& o);

    int GetNumberOfCells(::UI::ListView& view) override;
    float GetCellViewSize(::UI::ListView& view, int dataIndex) override;
    ::UI::ListCellView* GetCellView(::UI::ListView& view, int dataIndex, int cellIndex) override;

    const std::vector<std::unique_ptr<PackCellData>>& Entries() const { return entries_; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BuildPackList();
    void OnHideCompletedChanged(bool value);

    std::vector<std::unique_ptr<PackCellData>> entries_;
    Engine::ScopedSubscription hideCompletedChanged_;
};

}  // namespace Crossword::UI
