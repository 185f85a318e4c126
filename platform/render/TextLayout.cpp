#include "platform/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/render/FontSystem.h"

namespace Render {

namespace {

// Binary-search steps of the auto-size: the fitted size is within (max - min) / 2^steps of the best one.
constexpr int kFitSteps = 10;

// Versions are unique across all layouts, so a (layout, version) pair never repeats even when a layout is
// freed and another one takes its address.
std::uint64_t NextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

template <typename T>
void SetIfChanged(T& field, const T& value, bool& dirty) {
    if (field == value) return;
    field = value;
    dirty = true;
}

}  // namespace

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

TextLayout::TextLayout(const TextLayout& other)
    : text_(other.text_),
      markup_(other.markup_),
      family_(other.family_),
      fontSize_(other.fontSize_),
      bold_(other.bold_),
      box_(other.box_),
      wrap_(other.wrap_),
      align_(other.align_),
      valign_(other.valign_),
      overflow_(other.overflow_),
      lineSpacing_(other.lineSpacing_),
      autoSize_(other.autoSize_),
      autoMin_(other.autoMin_),
      autoMax_(other.autoMax_),
      fitted_(other.fitted_) {}

TextLayout& TextLayout::operator=(const TextLayout& other) {
    if (this == &other) return *this;
    TextLayout copy(other);
    std::swap(text_, copy.text_);
    markup_ = copy.markup_;
    std::swap(family_, copy.family_);
    fontSize_ = copy.fontSize_;
    bold_ = copy.bold_;
    box_ = copy.box_;
    wrap_ = copy.wrap_;
    align_ = copy.align_;
    valign_ = copy.valign_;
    overflow_ = copy.overflow_;
    lineSpacing_ = copy.lineSpacing_;
    autoSize_ = copy.autoSize_;
    autoMin_ = copy.autoMin_;
    autoMax_ = copy.autoMax_;
    dirty_ = true;
    return *this;
}

void TextLayout::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    MarkChanged();
}
void TextLayout::SetMarkup(bool markup) { SetIfChanged(markup_, markup, dirty_); }
void TextLayout::SetFontFamily(std::string_view family) {
    if (family_ == family) return;
    family_.assign(family);
    MarkChanged();
}
void TextLayout::SetFontSize(float size) { SetIfChanged(fontSize_, std::max(size, 0.0f), dirty_); }
void TextLayout::SetBold(bool bold) { SetIfChanged(bold_, bold, dirty_); }
void TextLayout::SetBox(Engine::Vec2 size) {
    SetIfChanged(box_, Engine::Vec2{std::max(size.x, 0.0f), std::max(size.y, 0.0f)}, dirty_);
}
void TextLayout::SetWrap(bool wrap) { SetIfChanged(wrap_, wrap, dirty_); }
void TextLayout::SetAlign(TextAlign align) { SetIfChanged(align_, align, dirty_); }
void TextLayout::SetVerticalAlign(TextVerticalAlign align) { SetIfChanged(valign_, align, dirty_); }
void TextLayout::SetOverflow(TextOverflow overflow) { SetIfChanged(overflow_, overflow, dirty_); }
void TextLayout::SetLineSpacing(float factor) { SetIfChanged(lineSpacing_, factor, dirty_); }
void TextLayout::SetAutoSize(bool enabled) { SetIfChanged(autoSize_, enabled, dirty_); }
void TextLayout::SetAutoSizeRange(float minSize, float maxSize) {
    minSize = std::max(minSize, 0.0f);
    maxSize = std::max(maxSize, minSize);
    SetIfChanged(autoMin_, minSize, dirty_);
    SetIfChanged(autoMax_, maxSize, dirty_);
}

bool TextLayout::NeedsLayout() const { return dirty_ || fontGeneration_ != FontSystem::Generation() || !layout_; }

void TextLayout::Configure(float size, bool wrap) {
    scale_ = std::max(size, 1e-4f) / ReferenceSize;
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family_.empty() ? FontSystem::DefaultFamily.data() : family_.c_str());
    pango_font_description_set_absolute_size(desc, double(ReferenceSize) * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);

    const int width = static_cast<int>(std::lround(double(box_.x) / scale_ * PANGO_SCALE));
    pango_layout_set_width(layout_, wrap ? std::max(width, 1) : -1);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout_, align_ == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                        : align_ == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
    pango_layout_set_line_spacing(layout_, lineSpacing_ == 1.0f ? 0.0f : lineSpacing_);
    if (overflow_ == TextOverflow::Ellipsis && wrap) {
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout_, static_cast<int>(std::lround(double(box_.y) / scale_ * PANGO_SCALE)));
    } else {
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_NONE);
        pango_layout_set_height(layout_, -1);
    }
}

bool TextLayout::Fits() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const double tolerance = PANGO_SCALE * 0.05;
    if (logical.width > box_.x / scale_ * PANGO_SCALE + tolerance) return false;
    if (logical.height > box_.y / scale_ * PANGO_SCALE + tolerance) return false;
    // A wrapped line must start at a break opportunity; a forced break inside a word means a smaller size.
    int nAttrs = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout_, &nAttrs);
    const char* base = pango_layout_get_text(layout_);
    for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        if (line->start_index <= 0) continue;
        const long offset = g_utf8_pointer_to_offset(base, base + line->start_index);
        if (offset < nAttrs && !attrs[offset].is_line_break && !attrs[offset].is_mandatory_break) return false;
    }
    return true;
}

void TextLayout::ReadResults() {
    lineChars_.clear();
    const char* base = pango_layout_get_text(layout_);
    plain_.assign(base ? base : "");
    if (!plain_.empty()) {
        std::vector<int> starts;
        for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next)
            starts.push_back(static_cast<PangoLayoutLine*>(l->data)->start_index);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(plain_.size());
            const int begin = std::clamp(starts[i], 0, end);
            lineChars_.push_back(static_cast<int>(g_utf8_strlen(plain_.data() + begin, end - begin)));
        }
    }
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    textSize_ = {static_cast<float>(logical.width) / PANGO_SCALE * scale_,
                 static_cast<float>(logical.height) / PANGO_SCALE * scale_};
}

void TextLayout::Layout() {
    if (!NeedsLayout()) return;
    if (!layout_ || fontGeneration_ != FontSystem::Generation()) {
        if (layout_) g_object_unref(layout_);
        layout_ = pango_layout_new(FontSystem::Context());
        fontGeneration_ = FontSystem::Generation();
    }
    bool asMarkup = markup_;
    if (asMarkup && !pango_parse_markup(text_.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
        Engine::Log::Warning("Text markup cannot be read, shown as plain text: " + text_);
        asMarkup = false;
    }
    if (asMarkup) {
        pango_layout_set_markup(layout_, text_.c_str(), -1);
    } else {
        pango_layout_set_attributes(layout_, nullptr);
        pango_layout_set_text(layout_, text_.c_str(), -1);
    }

    if (autoSize_) {
        Configure(autoMax_, wrap_);
        if (Fits()) {
            fitted_ = autoMax_;
        } else {
            Configure(autoMin_, wrap_);
            if (!Fits()) {
                fitted_ = autoMin_;
            } else {
                float lo = autoMin_;
                float hi = autoMax_;
                for (int i = 0; i < kFitSteps; ++i) {
                    const float mid = (lo + hi) * 0.5f;
                    Configure(mid, wrap_);
                    (Fits() ? lo : hi) = mid;
                }
                fitted_ = lo;
            }
            Configure(fitted_, wrap_);
        }
    } else {
        fitted_ = fontSize_;
        Configure(fitted_, wrap_);
    }
    ReadResults();
    preferredWidth_ = -1.0f;
    dirty_ = false;
    version_ = NextVersion();
    ++passes_;
}

Engine::Vec2 TextLayout::DrawOffset() const {
    const float factorY = valign_ == TextVerticalAlign::Top ? 0.0f : valign_ == TextVerticalAlign::Middle ? 0.5f : 1.0f;
    float x = 0.0f;
    if (!wrap_) {
        const float factorX = align_ == TextAlign::Left ? 0.0f : align_ == TextAlign::Center ? 0.5f : 1.0f;
        x = (box_.x - textSize_.x) * factorX;
    }
    return {x, (box_.y - textSize_.y) * factorY};
}

Engine::Vec2 TextLayout::PreferredSize() {
    Layout();
    if (preferredWidth_ < 0.0f) {
        PangoLayout* copy = pango_layout_copy(layout_);
        pango_layout_set_width(copy, -1);
        pango_layout_set_ellipsize(copy, PANGO_ELLIPSIZE_NONE);
        pango_layout_set_height(copy, -1);
        PangoRectangle logical;
        pango_layout_get_extents(copy, nullptr, &logical);
        g_object_unref(copy);
        preferredWidth_ = static_cast<float>(logical.width) / PANGO_SCALE * scale_;
    }
    return {preferredWidth_, textSize_.y};
}

}  // namespace Render
