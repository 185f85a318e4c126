#pragma once

#include "menus/HomePackScrollerData.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

// A cell view of a home pack strip; it only keeps its data.
class HomePackCellView : public ::UI::ListCellView {
    ENGINE_COMPONENT(HomePackCellView)
public:
    void SetData(HomePackScrollerData* data) { data_ = data; }
    HomePackScrollerData* Data() const { return data_.Get(); }

private:
    Engine::Ref<HomePackScrollerData> data_;
};

}  // namespace Crossword::UI
