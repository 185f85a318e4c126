/*
 * Shows one or two clues in a single label and reports which half was tapped. UpdateClues lays the
 * text out first, because the separator's position comes from the measured lines. The tap handlers
 * share a countdown with OnUpdate: while it runs, further taps count as repeats, and when it runs
 * out the next tap is a first tap again.
 */
#include "game/play/ClueTile.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace Crossword {

void ClueTile::OnCreate() {
    if (topTapArea) topTap_ = topTapArea->OnTap.Add([this] { OnClickTop(); });
    if (bottomTapArea) bottomTap_ = bottomTapArea->OnTap.Add([this] { OnClickBottom(); });
}

void ClueTile::OnUpdate() {
    if (repeatTapTimeLeft <= 0.0f) return;
    repeatTapTimeLeft -= GetWorld()->DeltaTime();
    if (repeatTapTimeLeft <= 0.0f) isFirstTap = true;
}

void ClueTile::UpdateClues() {
    if (!clueText) return;
    Engine::Object& textObject = clueText->GetObject();
    if (clue1.empty()) {
        textObject.SetActive(false);
        return;
    }
    textObject.SetActive(true);
    clueText->SetText(clue2.empty() ? clue1 : clue1 + "\n\n" + clue2);
    clueText->ForceLayout();
    const float h = clueText->RectSize().y;
    const int n = clueText->LineCount();
    if (clue2.empty()) return;
    Engine::Object* lineObject = LineObject();
    if (!lineObject) return;
    lineObject->SetActive(true);
    const std::vector<int>& counts = clueText->LineCharCounts();
    // The blank line between the clues is recognised by its character count of 1; its index says
    // how many lines lie above it.
    const auto empty = std::find(counts.begin(), counts.end(), 1);
    const int i = static_cast<int>(empty - counts.begin());
    // Without laid-out lines there is no line height to place it by.
    if (n <= 0) return;
    const float lineHeight = h / static_cast<float>(n);
    // Aims at the middle of line i, counted down from a top edge at 0.5. With h = 1, n = 5 and i =
    // 2 the line height is 0.2, and 0.2 * -2.5 + 0.5 gives 0, the centre.
    lineObject->Transform().SetLocalPosition({0.0f, lineHeight * (-static_cast<float>(i) - 0.5f) + 0.5f, 0.0f});
}

Engine::Object* ClueTile::LineObject() {
    if (Engine::Object* existing = line.Get()) return existing;
    if (!parts) return nullptr;
    line = &parts->Make(TileParts::Part::ClueLine, GetObject());
    return line.Get();
}

void ClueTile::OnClickTop() {
    // Raised before the flags change, so listeners receive the state left by the previous tap. A
    // first tap here sends (true, topWordShownLast) and then sets topWordShownLast to true; a
    // second tap in time sends (false, true) and flips it to false.
    OnClueTileTopClicked.Raise(cellIndex, isFirstTap, topWordShownLast, false);
    repeatTapTimeLeft = repeatTapWindow;
    topWordShownLast = isFirstTap ? true : !topWordShownLast;
    isFirstTap = false;
}

void ClueTile::OnClickBottom() {
    OnClueTileBottomClicked.Raise(cellIndex, isFirstTap, topWordShownLast, false);
    repeatTapTimeLeft = repeatTapWindow;
    topWordShownLast = isFirstTap ? false : !topWordShownLast;
    isFirstTap = false;
}

}  // namespace Crossword
