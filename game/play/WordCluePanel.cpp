/*
 * Builds the clue panel as a template: a themed background, the clue text in the upper half and a
 * row of letter boxes in the lower half. Build adds the controller to the panel first, then stores
 * the canvas group, label, row and first box in it as they are made. BuildBox needs that
 * controller, because each cell points back to it.
 */
#include "game/play/WordCluePanel.h"

#include <string>

#include "game/play/WordCluePanelController.h"
#include "game/play/WordPanelCell.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "toolkit/theme/UIColorLink.h"

namespace Crossword {
namespace {

using TavTools::TavTheme::UIColorLink;

constexpr float kBoxWidth = 84.0f;
// Lower bound when a long word squeezes the row: ten boxes with nine gaps ask for 930 units and
// can go down to 450.
constexpr float kBoxMinWidth = 36.0f;
constexpr float kBoxHeight = 100.0f;
constexpr float kBoxSpacing = 10.0f;

// A key set here applies as soon as the link finds its target; no default key, which the link's start
// would put over the key the panel sets.
UIColorLink& LinkStyle(Engine::Object& o, std::string_view styleKey) {
    auto& link = o.AddComponent<UIColorLink>();
    link.useDefaultStyleKey = false;
    link.SetActiveStyleKey(styleKey);
    return link;
}

WordPanelCell& BuildBox(Engine::World& world, Engine::Object& row, WordCluePanelController& panel) {
    auto& box = world.CreateObject("Box", &row);
    box.Transform().SetSizeDelta({kBoxWidth, kBoxHeight});
    auto& back = box.AddComponent<UI::Image>();
    back.SetCornerRadius(14.0f);
    auto& size = box.AddComponent<UI::LayoutElement>();
    size.SetMinWidth(kBoxMinWidth);
    size.SetPreferredWidth(kBoxWidth);
    auto& cell = box.AddComponent<WordPanelCell>();
    cell.panelController = &panel;
    cell.colorLinkBg = &LinkStyle(box, "word_cells_cell_back_blank");

    auto& cursor = world.CreateObject("Cursor", &box);
    // Anchored to the box's width, with no extra width from the size delta, so the mark follows a
    // squeezed box: 50.4 units wide at 84 and 21.6 at 36.
    cursor.Transform().SetAnchors({0.2f, 0.0f}, {0.8f, 0.0f});
    cursor.Transform().SetPivot({0.5f, 0.0f});
    cursor.Transform().SetSizeDelta({0.0f, 8.0f});
    cursor.Transform().SetAnchoredPosition({0.0f, 10.0f});
    auto& mark = cursor.AddComponent<UI::Image>();
    mark.SetCornerRadius(4.0f);
    // The mark and the letter lie over the box; as raycast targets they would take clicks meant
    // for it.
    mark.SetRaycastTarget(false);
    LinkStyle(cursor, "word_cells_cursor");
    cursor.SetActive(false);
    cell.cursor = &cursor;

    auto& letter = world.CreateObject("Letter", &box);
    letter.Transform().SetStretch();
    auto& text = letter.AddComponent<UI::Label>();
    text.SetBold(true);
    text.SetWrapping(false);
    text.SetAutoSize(true);
    // A range instead of one size, because the box around the letter can itself become narrower.
    text.SetFontSizeRange(24.0f, 56.0f);
    text.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    text.SetRaycastTarget(false);
    cell.letterValueText = &text;
    cell.colorLinkText = &LinkStyle(letter, "word_cells_cell_text");
    return cell;
}

}  // namespace

void WordCluePanel::Build(Engine::Object& panel) {
    Engine::World& world = *panel.GetWorld();
    panel.AddComponent<UI::Image>();
    LinkStyle(panel, "word_clue_panel_back");
    auto& controller = panel.AddComponent<WordCluePanelController>();
    controller.wordCluePanelCanvasGroup = &panel.AddComponent<UI::CanvasGroup>();

    auto& clue = world.CreateObject("Clue", &panel);
    clue.Transform().SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    // Leaves 32 units free at both sides and 14 at the top; the lower edge stays on the panel's
    // middle line, where the word row begins.
    clue.Transform().SetOffsetMin({32.0f, 0.0f});
    clue.Transform().SetOffsetMax({-32.0f, -14.0f});
    auto& clueLabel = clue.AddComponent<UI::Label>();
    clueLabel.SetWrapping(true);
    clueLabel.SetAutoSize(true);
    clueLabel.SetFontSizeRange(28.0f, 46.0f);
    clueLabel.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    clueLabel.SetRaycastTarget(false);
    LinkStyle(clue, "word_clue_panel_text");
    controller.clueText = &clueLabel;

    auto& row = world.CreateObject("Word", &panel);
    row.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
    row.Transform().SetOffsetMin({16.0f, 14.0f});
    row.Transform().SetOffsetMax({-16.0f, 0.0f});
    auto& boxes = row.AddComponent<UI::HorizontalLayoutGroup>();
    boxes.SetChildAlignment(UI::TextAnchor::MiddleCenter);
    boxes.SetSpacing(kBoxSpacing);
    // The row sets the widths, within the minimum and preferred width of each box, but not the
    // heights, so the boxes keep the 100 from their size delta.
    boxes.SetChildControlWidth(true);
    boxes.SetChildControlHeight(false);
    // Without this a short word's boxes would be spread over the whole row instead of staying 84
    // wide and centred.
    boxes.SetChildForceExpandWidth(false);
    boxes.SetChildForceExpandHeight(false);
    controller.wordPanel = &row;
    // The list starts with one finished box, so it is not empty once the panel is built.
    controller.wordPanelCells.emplace_back(&BuildBox(world, row, controller));
}

void WordCluePanel::Register(Engine::World& world) { world.RegisterTemplate(std::string(Template), Build); }

}  // namespace Crossword
