/*
 * Puts a retained text layout behind a UI graphic. Text properties live in the layout, and most
 * setters return early on an equal value, otherwise forward it and mark the graphic dirty. No
 * setter lays out text: measuring and drawing do so through ForceLayout, which first copies the
 * rect's current size into the layout.
 */
#include "platform/ui/Label.h"

#include "platform/engine/Object.h"
#include "platform/text/Utf8.h"

namespace UI {

Label::Label() {
    layout_.SetFontSize(36.0f);
    layout_.SetAutoSizeRange(18.0f, 72.0f);
}

void Label::Changed() { SetDirty(); }

void Label::SetText(std::string_view text) {
    if (layout_.Text() == text) return;
    layout_.SetText(text);
    Changed();
}

std::size_t Label::TextLength() const { return Text::Utf8::Length(layout_.Text()); }

void Label::SetRichText(bool markup) {
    if (layout_.Markup() == markup) return;
    layout_.SetMarkup(markup);
    Changed();
}

void Label::SetFontFamily(std::string_view family) {
    if (layout_.FontFamily() == family) return;
    layout_.SetFontFamily(family);
    Changed();
}

// The fitted size counts only while the layout is current; with a layout pending, the size that
// was set is returned instead.
float Label::FontSize() const {
    if (layout_.AutoSize() && !layout_.NeedsLayout()) return layout_.FittedFontSize();
    return layout_.FontSize();
}

void Label::SetFontSize(float size) {
    if (layout_.FontSize() == size) return;
    layout_.SetFontSize(size);
    Changed();
}

void Label::SetBold(bool bold) {
    if (layout_.Bold() == bold) return;
    layout_.SetBold(bold);
    Changed();
}

void Label::SetAlignment(Render::TextAlign horizontal, Render::TextVerticalAlign vertical) {
    if (layout_.Align() == horizontal && layout_.VerticalAlign() == vertical) return;
    layout_.SetAlign(horizontal);
    layout_.SetVerticalAlign(vertical);
    Changed();
}

void Label::SetWrapping(bool wrap) {
    if (layout_.Wrap() == wrap) return;
    layout_.SetWrap(wrap);
    Changed();
}

void Label::SetOverflow(Render::TextOverflow overflow) {
    if (layout_.Overflow() == overflow) return;
    layout_.SetOverflow(overflow);
    Changed();
}

void Label::SetLineSpacing(float factor) {
    if (layout_.LineSpacing() == factor) return;
    layout_.SetLineSpacing(factor);
    Changed();
}

void Label::SetAutoSize(bool enabled) {
    if (layout_.AutoSize() == enabled) return;
    layout_.SetAutoSize(enabled);
    Changed();
}

// Unlike the other setters this one does not compare, so each call marks the label dirty.
void Label::SetFontSizeRange(float minSize, float maxSize) {
    layout_.SetAutoSizeRange(minSize, maxSize);
    Changed();
}

// The box is copied each time because the layout does not follow the transform by itself; skipping
// this would wrap the text to an old width.
void Label::ForceLayout() {
    layout_.SetBox(Transform().Size());
    layout_.Layout();
}

Engine::Vec2 Label::RectSize() const { return Transform().Size(); }

void Label::SetRectSize(Engine::Vec2 size) { Transform().SetSize(size); }

// The height depends on the rect's present width, so the width must be final before the height is
// used.
Engine::Vec2 Label::PreferredSize() {
    ForceLayout();
    return layout_.PreferredSize();
}

void Label::AppendCommands(Render::DisplayList& list, const Render::Transform2D& m, float alpha) {
    ForceLayout();
    // The line count is only current after the layout above, so this test cannot move ahead of it.
    if (layout_.LineCount() == 0) return;
    const Engine::Color col = Color();
    if (col.a * alpha <= 0.0f) return;
    Render::DrawCommand c;
    c.kind = Render::CommandKind::Text;
    c.transform = m;
    c.rect = Transform().LocalRect();
    c.color = col.WithAlpha(col.a * alpha);
    // The command points at this label's layout and does not copy it, so the label must outlive
    // the command. The version records the layout's state at this moment.
    c.text = &layout_;
    c.textVersion = layout_.Version();
    // The layout measures from the box's top-left downward; the command's units grow upward.
    const Engine::Rect ink = layout_.InkBox();
    // An empty ink box leaves inkRect unset. With a rect from y -50 to 50 and ink from 10 to 30
    // below its top, the ink rect starts at 50 - 30 = 20 and is 20 high.
    if (ink.width > 0.0f && ink.height > 0.0f)
        c.inkRect = {c.rect.x + ink.x, c.rect.YMax() - ink.YMax(), ink.width, ink.height};
    list.Add(std::move(c));
}

}  // namespace UI
