/*
 * Builds the statistics screen as one flat list of header, item and footer entries and serves it
 * to the list view. The dynamic type of an entry decides both its height and its prefab, so a new
 * kind of entry needs a branch in GetCellViewSize and in GetCellView. The figures are turned into
 * text when the list is built; later changes to `stats` show only after another build.
 */
#include "menus/StatsScrollerController.h"

#include <string>
#include <utility>

#include "menus/StatFooterData.h"
#include "menus/StatHeaderData.h"
#include "menus/StatItemData.h"
#include "platform/log/Log.h"

namespace Crossword::UI {

namespace {

// Returns the base type so that headers, items and footers fit in one list.
std::shared_ptr<const StatCellData> Header(std::string title) {
    auto h = std::make_shared<StatHeaderData>();
    h->title = std::move(title);
    return h;
}

std::shared_ptr<const StatCellData> Item(std::shared_ptr<const Render::Sprite> icon, std::string title,
                                         std::string value) {
    auto item = std::make_shared<StatItemData>();
    item->icon = std::move(icon);
    item->title = std::move(title);
    item->value = std::move(value);
    return item;
}

}  // namespace

void StatsScrollerController::OnStart() {
    // The delegate is set before the build, because the build ends by reloading the list, which
    // needs it for counts and cells.
    if (scroller) scroller->SetDelegate(this);
    BuildStatList();
}

// Gives null past the end of the icon list, so the row is still built, only without a sprite.
std::shared_ptr<const Render::Sprite> StatsScrollerController::Icon(std::size_t index) const {
    return index < statIcons.size() ? statIcons[index] : nullptr;
}

void StatsScrollerController::BuildStatList() {
    if (!stats) {
        Engine::Log::Error("[StatsScrollerController] stats is null");
        // Leaves the entries and the list as they are.
        return;
    }
    // A short icon list is a scene fault; the figures still show, without the missing icons.
    if (statIcons.size() < 9)
        Engine::Log::Error("[StatsScrollerController] statIcons holds " + std::to_string(statIcons.size()) +
                           " sprites, 9 needed");
    const Stats& s = *stats;
    // The order here is the order on screen. Each row names a fixed icon slot, the highest being
    // 8, hence the nine sprites asked for above; moving a sprite in `statIcons` changes which row
    // shows it.
    entries_ = {
        Header("Bulmacalar"),
        Item(Icon(0), "Oynamaya başlanan", std::to_string(s.totalPlayed) + " adet"),
        Item(Icon(1), "Tamamlanan", std::to_string(s.totalCompleted) + " adet"),
        Item(Icon(2), "Tamamlama oranı", "% " + std::to_string(s.completeRatio)),
        std::make_shared<StatFooterData>(),
        Header("Süreler"),
        Item(Icon(6), "Ortalama bulmaca çözme süresi", s.averagePlayTime),
        Item(Icon(7), "En kısa süre", s.shortestCompleteTime),
        Item(Icon(8), "Toplam bulmaca çözme süresi", s.totalPlayTime),
        std::make_shared<StatFooterData>(),
    };
    if (scroller) scroller->ReloadData(0.0f);
}

// Null for an index outside the list; both callers rely on this as their range check.
const StatCellData* StatsScrollerController::Entry(int dataIndex) const {
    if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(dataIndex)].get();
}

int StatsScrollerController::GetNumberOfCells(::UI::ListView&) { return static_cast<int>(entries_.size()); }

// Footers take the final value, and so does an index out of range, since a dynamic cast of null
// yields null. One group of a header, three items and a footer comes to 100 + 600 + 50 = 750.
float StatsScrollerController::GetCellViewSize(::UI::ListView&, int dataIndex) {
    const StatCellData* entry = Entry(dataIndex);
    if (dynamic_cast<const StatHeaderData*>(entry)) return 100.0f;
    if (dynamic_cast<const StatItemData*>(entry)) return 200.0f;
    return 50.0f;
}

::UI::ListCellView* StatsScrollerController::GetCellView(::UI::ListView& view, int dataIndex, int) {
    const StatCellData* entry = Entry(dataIndex);
    if (!entry) return nullptr;
    // Starts as the footer and is replaced for the other two kinds, so an entry of an unknown kind
    // would be shown as a footer.
    const Engine::Ref<StatCellView>* prefab = &cellViewFooterPrefab;
    const char* name = "[Footer]";
    if (dynamic_cast<const StatHeaderData*>(entry)) {
        prefab = &cellViewHeaderPrefab;
        name = "[Header]";
    } else if (dynamic_cast<const StatItemData*>(entry)) {
        prefab = &cellViewItemPrefab;
        name = "[StatItem]";
    }
    // An unassigned prefab gives no cell; the test must come before the dereference in the next
    // step.
    if (!*prefab) return nullptr;
    auto* cell = dynamic_cast<StatCellView*>(view.GetCellView(**prefab));
    if (!cell) return nullptr;
    cell->GetObject().SetName(name);
    // Passes the shared pointer from the list, not the raw `entry`, so that the view shares
    // ownership. The index is in range, as Entry returned non-null for it.
    cell->SetData(entries_[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

}  // namespace Crossword::UI
