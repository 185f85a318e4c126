/*
 * Holds the strip entry for a cell and gives the day cells their shared star drawing and tap
 * handling.
 */
#include "menus/HomeDailyCellView.h"

#include <utility>

#include "menus/HomeDailyScrollerController.h"

namespace Crossword::UI {

void HomeDailyCellView::SetData(std::shared_ptr<const HomeDailyCellData> entry) { data = std::move(entry); }

void HomeDailyCellView::ShowStars(const std::vector<Engine::Ref<::UI::Image>>& stars, int starCount,
                                  const std::shared_ptr<const Render::Sprite>& available,
                                  const std::shared_ptr<const Render::Sprite>& notAvailable) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        // With three images and a count of 2, the first two get `available` and the third
        // `notAvailable`. An empty slot is skipped but keeps its position in the count.
        stars[i]->SetSprite(static_cast<int>(i) < starCount ? available : notAvailable);
    }
}

void HomeDailyCellView::OpenDay(const Engine::Ref<HomeDailyScrollerController>& controller, Engine::DateTime date) {
    if (controller) controller->OnClickButton(date);
}

}  // namespace Crossword::UI
