#pragma once

#include <memory>

#include "menus/StatCellView.h"
#include "menus/StatHeaderData.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Crossword::UI {

class StatCellViewHeader : public StatCellView {
    ENGINE_COMPONENT(StatCellViewHeader)
public:
    Engine::Ref<::UI::Label> titleText;
    // None when the entry is not a header.
    std::shared_ptr<const StatHeaderData> headerData;

    void SetData(std::shared_ptr<const StatCellData> entry) override;
};

}  // namespace Crossword::UI
