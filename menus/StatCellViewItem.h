/*
 * View for one figure of the statistics list, with an icon, a title and a value.
 */
#pragma once

#include <memory>

#include "menus/StatCellView.h"
#include "menus/StatItemData.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Crossword::UI {

// Chosen by StatsScrollerController for StatItemData entries; SetData finds the kind again with a
// dynamic cast.
class StatCellViewItem : public StatCellView {
    ENGINE_COMPONENT(StatCellViewItem)
public:
    Engine::Ref<::UI::Label> titleText;
    Engine::Ref<::UI::Label> valueText;
    Engine::Ref<::UI::Image> iconImage;
    // None when the entry is not a row.
    std::shared_ptr<const StatItemData> itemData;

    void SetData(std::shared_ptr<const StatCellData> entry) override;
};

}  // namespace Crossword::UI
