#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

typedef struct _PangoLayout PangoLayout;

namespace Render {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };
// Visible: lines below the box are drawn; Truncate: clipped at the box; Ellipsis: the last line that fits
// ends in an ellipsis.
enum class TextOverflow : std::uint8_t { Visible, Truncate, Ellipsis };

// A retained Pango layout of one text in a box. Sizes are in the caller's units (canvas units for interface
// labels, tiles for world labels). Setting a property to the value it has changes nothing; `Layout`
// re-lays out (and re-fits the font size) only after the text, the markup flag, the font, the size range,
// the box or the wrapping changed.
//
// Pango always lays out at one reference size, and a font size is a scale of that layout with the box
// scaled inversely: with unhinted metrics the result is the same, and only one font instance per face
// exists however many sizes an auto-size search tries. The auto-size search lays out only where its
// earlier layouts leave the answer open, and its results are remembered for the same text and box.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout& other);
    TextLayout& operator=(const TextLayout& other);

    // Plain text is never read as markup; with `SetMarkup(true)` it is Pango markup (colour, bold, size).
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    void SetMarkup(bool markup);
    bool Markup() const { return markup_; }

    void SetFontFamily(std::string_view family);
    const std::string& FontFamily() const { return family_; }
    void SetFontSize(float size);
    float FontSize() const { return fontSize_; }
    void SetBold(bool bold);
    bool Bold() const { return bold_; }

    void SetBox(Engine::Vec2 size);
    Engine::Vec2 Box() const { return box_; }
    void SetWrap(bool wrap);
    bool Wrap() const { return wrap_; }
    void SetAlign(TextAlign align);
    TextAlign Align() const { return align_; }
    void SetVerticalAlign(TextVerticalAlign align);
    TextVerticalAlign VerticalAlign() const { return valign_; }
    void SetOverflow(TextOverflow overflow);
    TextOverflow Overflow() const { return overflow_; }
    // Line height as a multiple of the font's own.
    void SetLineSpacing(float factor);
    float LineSpacing() const { return lineSpacing_; }

    // When on, the font size is the largest between min and max at which the (wrapped) text fits the box
    // without breaking inside a word; the text is laid out at min when even that does not fit.
    void SetAutoSize(bool enabled);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSizeRange(float minSize, float maxSize);
    float AutoSizeMin() const { return autoMin_; }
    float AutoSizeMax() const { return autoMax_; }

    // Lays out now when anything changed since the last layout; cheap otherwise.
    void Layout();
    bool NeedsLayout() const;

    // Results of the last layout (call Layout first).
    // The size the text was laid out at: the fitted size with auto-size, else FontSize.
    float FittedFontSize() const { return fitted_; }
    int LineCount() const { return static_cast<int>(lineChars_.size()); }
    // Code points of each line, its break included: in "A\n\nB" the lines count 2, 1 and 1.
    const std::vector<int>& LineCharCounts() const { return lineChars_; }
    // Extent of the laid-out text (logical), in units.
    Engine::Vec2 TextSize() const { return textSize_; }
    // Offset of the text's top-left inside the box (vertical alignment), in units, y downward.
    Engine::Vec2 DrawOffset() const;
    // What drawing the text may cover, in units from the box's top-left (y downward): the glyphs' ink and
    // the lines' logical extent, cut to the box unless the overflow is visible. No size when nothing is laid
    // out. Remembered until the next layout.
    Engine::Rect InkBox() const;
    // Width of the text on one line without wrapping, and the height of the wrapped text, in units.
    Engine::Vec2 PreferredSize();

    // Grows with every layout that changed the result; how often the text was laid out (tests).
    std::uint64_t Version() const { return version_; }
    std::uint64_t LayoutPasses() const { return passes_; }

    // Laid out at the fitted size; a layout that took its results from an earlier fit of the same text
    // and box makes its Pango layout here, on first use.
    PangoLayout* Pango() const;
    // Units per Pango pixel of the last layout: draw the Pango layout scaled by this.
    float Scale() const { return scale_; }
    static constexpr float ReferenceSize = 64.0f;

    // Auto-sized layouts remember their results by text, font, box and range across all layouts, so the
    // same text in the same box is fitted once. Forgets them all (benchmarks of a first fit).
    static void ClearFitCache();

private:
    // What one layout at a size tells about fitting: whether it fits, and the sizes up to which its
    // height and its widest line stay inside the box.
    struct Probe {
        bool wordsWhole = true;
        bool widthFits = true;
        bool heightFits = true;
        float heightLimit = 0.0f;
        float widthLimit = 0.0f;
        // The size up to which the wrapped lines keep their breaks.
        float breakLimit = 0.0f;
        // No break opportunity inside the widest line.
        bool widestUnbreakable = false;
        bool Fits() const { return wordsWhole && widthFits && heightFits; }
    };

    // Creates the Pango layout when needed and gives it the text; false when markup does not read.
    bool PrepareLayout() const;
    void Configure(float size, bool wrap);
    void ApplyConfiguration(float size, bool wrap) const;
    void Finish();
    Probe ProbeFit(float size);
    float FitFontSize();
    std::string FitKey() const;
    void ReadResults();
    void MarkChanged() { dirty_ = true; }

    std::string text_;
    bool markup_ = false;
    std::string family_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    Engine::Vec2 box_{100.0f, 100.0f};
    bool wrap_ = true;
    TextAlign align_ = TextAlign::Left;
    TextVerticalAlign valign_ = TextVerticalAlign::Top;
    TextOverflow overflow_ = TextOverflow::Visible;
    float lineSpacing_ = 1.0f;
    bool autoSize_ = false;
    float autoMin_ = 18.0f;
    float autoMax_ = 72.0f;

    bool dirty_ = true;
    // The Pango layout is made lazily after a remembered fit, from const readers.
    mutable unsigned fontGeneration_ = 0;
    mutable PangoLayout* layout_ = nullptr;
    mutable bool pangoPending_ = false;
    std::string plain_;  // the layout's text with any markup removed
    float fitted_ = 36.0f;
    float scale_ = 36.0f / ReferenceSize;
    std::vector<int> lineChars_;
    Engine::Vec2 textSize_{};
    float preferredWidth_ = -1.0f;
    std::uint64_t version_ = 0;
    std::uint64_t passes_ = 0;
    mutable std::uint64_t inkVersion_ = 0;
    mutable Engine::Rect ink_{};
};

}  // namespace Render
