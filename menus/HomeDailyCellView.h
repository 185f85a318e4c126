#pragma once

#include <memory>
#include <vector>

#include "menus/HomeDailyCellData.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListCellView.h"

namespace Crossword::UI {

class HomeDailyScrollerController;

// A view of one entry of the home daily strip. The entry is shared with the controller's list, so a view
// keeps it even when the list is built anew.
class HomeDailyCellView : public ::UI::ListCellView {
    ENGINE_COMPONENT(HomeDailyCellView)
public:
    std::shared_ptr<const HomeDailyCellData> data;

    virtual void SetData(std::shared_ptr<const HomeDailyCellData> entry);

protected:
    // The day cells (today's and the past days'): one star per completed daily, then empty ones.
    static void ShowStars(const std::vector<Engine::Ref<::UI::Image>>& stars, int starCount,
                          const std::shared_ptr<const Render::Sprite>& available,
                          const std::shared_ptr<const Render::Sprite>& notAvailable);
    // A tap on a day cell opens that day.
    static void OpenDay(const Engine::Ref<HomeDailyScrollerController>& controller, Engine::DateTime date);
};

}  // namespace Crossword::UI
