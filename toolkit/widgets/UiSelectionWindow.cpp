/*
 * Builds option boxes by copying a template into horizontal rows. A rebuild clears the old boxes
 * and rows first, then adds the initial list one by one. Placement follows from the number of
 * boxes already listed, so boxes and rows have to be cleared together.
 */
#include "toolkit/widgets/UiSelectionWindow.h"

#include "platform/engine/World.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace Tarvel::OrinUI {

void UiSelectionWindow::OnStart() {
    if (titleObj) titleObj->SetText(title);
    if (!optionBoxInitList.empty()) InitOptionBoxes();
}

void UiSelectionWindow::InitOptionBoxes() {
    ClearOptionBoxes();
    for (const UiOptionBoxData& data : optionBoxInitList) AddOptionBox(data);
}

void UiSelectionWindow::ClearOptionBoxes() {
    Engine::World& world = Engine::World::Require();
    while (!optionBoxList.empty()) {
        if (UiOptionBox* box = optionBoxList.back().Get()) world.Destroy(box->GetObject());
        optionBoxList.pop_back();
    }
    // Emptied rows would stay as blank bands above the next boxes. Hidden at once, so this frame's
    // layout already leaves them out; the destroy lands at the end of the frame.
    for (const auto& line : lines_) {
        if (!line) continue;
        line->SetActive(false);
        world.Destroy(*line);
    }
    lines_.clear();
    // An empty list counts as even, so a row kept here would take the next box and be destroyed
    // with it at the end of the frame.
    currentLine_.Reset();
}

void UiSelectionWindow::AddOptionBox(const UiOptionBoxData& data) {
    // The first box finds no row and makes one. Counts of 1 and 3 start a new row, 2 and 4 fill
    // the current one, so five boxes give rows of 1, 2 and 2.
    if (optionBoxList.size() % 2 == 1 || !currentLine_) NewLine();
    if (!uiOptionBox || !currentLine_) return;
    Engine::Object* copy = Engine::World::Require().Instantiate(*uiOptionBox, currentLine_.Get());
    UiOptionBox* box = copy ? copy->GetComponent<UiOptionBox>() : nullptr;
    if (!box) return;
    // The data has to be in place first, since UpdateData reads it from the box.
    box->uiOptionBoxData = data;
    box->UpdateData();
    optionBoxList.emplace_back(box);
}

void UiSelectionWindow::NewLine() {
    if (!optionBoxHolder) return;
    Engine::Object& line = Engine::World::Require().CreateObject("OptionLine", optionBoxHolder.Get());
    auto& group = line.AddComponent<UI::HorizontalLayoutGroup>();
    group.SetChildAlignment(UI::TextAnchor::UpperLeft);
    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(true);
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(false);
    group.SetSpacing(20.0f);
    currentLine_ = &line;
    // Listed here so that ClearOptionBoxes can find the row and destroy it.
    lines_.emplace_back(&line);
}

}  // namespace Tarvel::OrinUI
