/*
 * Finds the font size that fits both clues together and sets each clue in that size as its own
 * block. UpdateClues takes size, width and line height from the measuring label; the height
 * PlaceBlock returns puts the second block under the first.
 */
#include "game/play/TileClue.h"

#include "platform/log/Log.h"
#include "platform/text/Numbers.h"

void TileClue::UpdateValues() {
    if (valueText) valueText->SetText(value);
}

float TileClue::PlaceBlock(UI::WorldLabel& text, Engine::Object* background, const std::string& clue, float fontSize,
                           float width, float lineHeight, float top) {
    text.SetFontSize(fontSize);
    text.SetText(clue);
    // LineCount below needs the layout of the new text and size.
    text.ForceLayout();
    const float height = lineHeight * 0.5f + lineHeight * static_cast<float>(text.LineCount());
    text.SetRectSize({width, height});
    const Engine::Vec3 position{0.0f, top - height * 0.5f, 0.0f};
    text.Transform().SetLocalPosition(position);
    if (background) {
        background->Transform().SetLocalPosition(position);
        background->Transform().SetLocalScale(Engine::Vec3{1.0f, height, 0.0f});
    }
    return height;
}

void TileClue::UpdateClues() {
    if (!measureText || !clue1Text || !clue2Text) return;
    measureText->GetObject().SetActive(true);
    // The blank line pays for the half line each block adds: clues of 2 and 1 lines measure 4, and
    // at line height 0.25 the blocks are 0.625 and 0.375, together 1.
    measureText->SetText(clue1 + "\n\n" + clue2);
    measureText->ForceLayout();
    const float fontSize = measureText->FontSize();
    Engine::Log::Info(Text::FormatFloat(fontSize));
    const Engine::Vec2 size = measureText->RectSize();
    const int lines = measureText->LineCount();
    if (lines > 0) {
        const float lineHeight = size.y / static_cast<float>(lines);
        const float top = 0.5f;
        const float first = PlaceBlock(*clue1Text, clue1Background.Get(), clue1, fontSize, size.x, lineHeight, top);
        PlaceBlock(*clue2Text, clue2Background.Get(), clue2, fontSize, size.x, lineHeight, top - first);
    }
    measureText->GetObject().SetActive(false);
}
