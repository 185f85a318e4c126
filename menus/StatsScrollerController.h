#pragma once

#include <memory>
#include <vector>

#include "game/content/Stats.h"
#include "menus/StatCellData.h"
#include "menus/StatCellView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ListViewDelegate.h"

namespace Crossword::UI {

// The statistics screen: two groups (puzzles, times) of a header, three rows and a spacer, read once
// from the `Stats` record when the controller starts and shown by the list view.
class StatsScrollerController : public Engine::Component, public ::UI::ListViewDelegate {
    ENGINE_COMPONENT(StatsScrollerController)
public:
    Engine::Ref<::UI::ListView> scroller;
    // Shared with the content; only read.
    std::shared_ptr<const Stats> stats;
    Engine::Ref<StatCellView> cellViewHeaderPrefab;
    Engine::Ref<StatCellView> cellViewItemPrefab;
    Engine::Ref<StatCellView> cellViewFooterPrefab;
    // The rows use the sprites at 0, 1, 2, 6, 7 and 8.
    std::vector<std::shared_ptr<const Render::Sprite>> statIcons;

    int GetNumberOfCells(::UI::ListView& view) override;
    float GetCellViewSize(::UI::ListView& view, int dataIndex) override;
    ::UI::ListCellView* GetCellView(::UI::ListView& view, int dataIndex, int cellIndex) override;

protected:
    void OnStart() override;

private:
    void BuildStatList();
    const StatCellData* Entry(int dataIndex) const;
    std::shared_ptr<const Render::Sprite> Icon(std::size_t index) const;

    std::vector<std::shared_ptr<const StatCellData>> entries_;
};

}  // namespace Crossword::UI
