#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/PageItem.h"

namespace Tarvel::TavUI {

// Shows one of its pages at a time and changes pages at once or by sliding the old page out and the new
// one in over the manager's width. A page at a position sits at anchored x = factor x width (Left -1,
// Center 0, Right +1). While a slide runs, NextPage, PreviousPage and GoToPage are refused;
// InitiatePage and GoToPageInstant go through. Each of the two slides of a change raises
// `OnPageChanged` and the current page's `onPageSelected` when it ends, so a slide change raises both
// twice, in the frame the slides end.
class PageManager : public Engine::Component {
    ENGINE_COMPONENT(PageManager)
public:
    enum class PagePosition : std::int32_t { Left = 0, Center = 1, Right = 2 };

    std::vector<Engine::Ref<PageItem>> pageItems;
    std::int32_t startIndex = 0;
    bool isLooped = false;
    bool instantChange = false;
    float pageChangeDuration = 0.3f;
    bool initiatePageAtStart = false;
    // With the current page index.
    Engine::Event<std::int32_t> OnPageChanged;

    std::int32_t CurrentIndex() const { return currentIndex_; }
    bool IsChanging() const { return isChanging_; }

    // Shows that page at once; an index outside the pages is ignored.
    void InitiatePage(std::int32_t index);
    void NextPage();
    void PreviousPage();
    void GoToPage(std::int32_t index);
    void GoToPageInstant(std::int32_t index);

    static float PositionFactor(PagePosition position);

protected:
    void OnStart() override;

private:
    std::int32_t PageCount() const { return static_cast<std::int32_t>(pageItems.size()); }
    PageItem* PageAt(std::int32_t index) const;
    void HideOtherPages(std::int32_t keep);
    void PlacePage(std::int32_t index, PagePosition position);
    std::int32_t WrapIndex(std::int32_t index) const;
    void ChangePages(std::int32_t oldIndex, PagePosition leaveTo, PagePosition enterFrom);
    void SlidePage(std::int32_t index, PagePosition from, PagePosition to);
    void OnSlideComplete(std::int32_t index, PagePosition to);

    bool isChanging_ = false;
    std::int32_t currentIndex_ = 0;
};

}  // namespace Tarvel::TavUI
