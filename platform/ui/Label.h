#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace UI {

// A text in its rect, laid out by Pango: UTF-8, word wrapping, alignment, overflow, auto-size between a
// minimum and a maximum font size, Pango markup only when `RichText` is on (game code sets plain text).
// The layout is retained: it is redone only when the text, the font or the rect's size changes.
// Sizes are in the units of the label's space: canvas units in an interface, world units for world labels.
class Label : public Graphic {
    ENGINE_COMPONENT(Label)
public:
    Label();

    void SetText(std::string_view text);
    const std::string& Text() const { return layout_.Text(); }
    // Characters of the text in code points.
    std::size_t TextLength() const;
    void SetRichText(bool markup);
    bool RichText() const { return layout_.Markup(); }

    void SetFontFamily(std::string_view family);
    const std::string& FontFamily() const { return layout_.FontFamily(); }
    // With auto-size on, reading gives the fitted size once the label has been laid out.
    float FontSize() const;
    void SetFontSize(float size);
    void SetBold(bool bold);
    bool Bold() const { return layout_.Bold(); }
    void SetAlignment(Render::TextAlign horizontal, Render::TextVerticalAlign vertical);
    Render::TextAlign HorizontalAlignment() const { return layout_.Align(); }
    Render::TextVerticalAlign VerticalAlignment() const { return layout_.VerticalAlign(); }
    void SetWrapping(bool wrap);
    bool Wrapping() const { return layout_.Wrap(); }
    void SetOverflow(Render::TextOverflow overflow);
    Render::TextOverflow Overflow() const { return layout_.Overflow(); }
    void SetLineSpacing(float factor);

    void SetAutoSize(bool enabled);
    bool AutoSize() const { return layout_.AutoSize(); }
    void SetFontSizeRange(float minSize, float maxSize);
    float FontSizeMin() const { return layout_.AutoSizeMin(); }
    float FontSizeMax() const { return layout_.AutoSizeMax(); }

    // Lays the text out now in the current rect, so the line information below is current.
    void ForceLayout();
    int LineCount() const { return layout_.LineCount(); }
    // Code points per laid-out line, counting each line's break: the empty line between two clues counts 1.
    const std::vector<int>& LineCharCounts() const { return layout_.LineCharCounts(); }
    // Extent of the laid-out text; the label's own rect is its transform's.
    Engine::Vec2 TextSize() const { return layout_.TextSize(); }
    Engine::Vec2 RectSize() const;
    void SetRectSize(Engine::Vec2 size);
    // Unwrapped width and wrapped height at the current rect width (layout groups, size fitters).
    Engine::Vec2 PreferredSize();

    Render::TextLayout& Layout() { return layout_; }
    const Render::TextLayout& Layout() const { return layout_; }

    void AppendCommands(Render::DisplayList& list, const Render::Transform2D& m, float alpha) override;

private:
    void Changed();
    Render::TextLayout layout_;
};

}  // namespace UI
