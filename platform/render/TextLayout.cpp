#include "platform/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/render/FontSystem.h"

namespace Render {

namespace {

// Binary-search steps of the auto-size: the fitted size is within (max - min) / 2^steps of the best one.
constexpr int kFitSteps = 10;
// Sizes this close to a threshold derived from a probe are probed for real.
constexpr float kBoundSlack = 1e-4f;
// Fitted sizes remembered across layouts; the whole cache is dropped when it is full.
constexpr std::size_t kFitCacheSize = 4096;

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

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The results of fitted layouts by everything that decides them, so a text fitted once (a grid built
// again) needs no search and no layout until it is drawn. Layout runs on the main thread only.
struct Fitted {
    float size = 0.0f;
    std::vector<int> lineChars;
    Engine::Vec2 textSize{};
};

struct FitCache {
    unsigned generation = 0;
    std::unordered_map<std::string, Fitted> entries;
};

FitCache& TheFitCache() {
    static FitCache cache;
    if (cache.generation != FontSystem::Generation()) {
        cache.entries.clear();
        cache.generation = FontSystem::Generation();
    }
    return cache;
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
    pangoPending_ = false;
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

bool TextLayout::NeedsLayout() const {
    return dirty_ || fontGeneration_ != FontSystem::Generation() || (!layout_ && !pangoPending_);
}

void TextLayout::ClearFitCache() { TheFitCache().entries.clear(); }

void TextLayout::Configure(float size, bool wrap) {
    scale_ = std::max(size, 1e-4f) / ReferenceSize;
    ApplyConfiguration(size, wrap);
}

void TextLayout::ApplyConfiguration(float size, bool wrap) const {
    const float scale = std::max(size, 1e-4f) / ReferenceSize;
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family_.empty() ? FontSystem::DefaultFamily.data() : family_.c_str());
    pango_font_description_set_absolute_size(desc, double(ReferenceSize) * PANGO_SCALE);
    pango_font_description_set_weight(desc, bold_ ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);

    const int width = static_cast<int>(std::lround(double(box_.x) / scale * PANGO_SCALE));
    pango_layout_set_width(layout_, wrap ? std::max(width, 1) : -1);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout_, align_ == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                        : align_ == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_LEFT);
    pango_layout_set_line_spacing(layout_, lineSpacing_ == 1.0f ? 0.0f : lineSpacing_);
    if (overflow_ == TextOverflow::Ellipsis && wrap) {
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout_, static_cast<int>(std::lround(double(box_.y) / scale * PANGO_SCALE)));
    } else {
        pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_NONE);
        pango_layout_set_height(layout_, -1);
    }
}

bool TextLayout::PrepareLayout() const {
    if (!layout_ || fontGeneration_ != FontSystem::Generation()) {
        if (layout_) g_object_unref(layout_);
        layout_ = pango_layout_new(FontSystem::Context());
        fontGeneration_ = FontSystem::Generation();
    }
    bool asMarkup = markup_;
    const bool readable = !asMarkup || pango_parse_markup(text_.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr);
    if (!readable) {
        Engine::Log::Warning("Text markup cannot be read, shown as plain text: " + text_);
        asMarkup = false;
    }
    if (asMarkup) {
        pango_layout_set_markup(layout_, text_.c_str(), -1);
    } else {
        pango_layout_set_attributes(layout_, nullptr);
        pango_layout_set_text(layout_, text_.c_str(), -1);
    }
    return readable;
}

PangoLayout* TextLayout::Pango() const {
    if (pangoPending_ && fontGeneration_ == FontSystem::Generation()) {
        PrepareLayout();
        ApplyConfiguration(fitted_, wrap_);
        pangoPending_ = false;
    }
    return layout_;
}

TextLayout::Probe TextLayout::ProbeFit(float size) {
    Configure(size, wrap_);
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    const double tolerance = PANGO_SCALE * 0.05;
    // Everything below is in Pango units of the reference size, where the box is `box_ / scale_`.
    const double units = double(ReferenceSize) * PANGO_SCALE;
    Probe probe;
    // The sizes up to which this text's height, and its widest line, stay inside the box.
    const double height = logical.height - tolerance;
    const double width = logical.width - tolerance;
    probe.heightLimit = height > 0.0 ? static_cast<float>(box_.y * units / height) : std::numeric_limits<float>::max();
    probe.widthLimit = width > 0.0 ? static_cast<float>(box_.x * units / width) : std::numeric_limits<float>::max();
    probe.widthFits = size <= probe.widthLimit;
    // Pango breaks a line where the next word would pass the layout's whole-unit width.
    probe.breakLimit = static_cast<float>(box_.x * units / (logical.width + 1.0));
    probe.heightFits = size <= probe.heightLimit;
    // A wrapped line must start at a break opportunity; a forced break inside a word means a smaller size.
    // The widest line matters too: when nothing in it may break, it stays that wide at every size.
    int nAttrs = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(layout_, &nAttrs);
    const char* base = pango_layout_get_text(layout_);
    int widest = -1;
    long widestStart = 0;
    long widestEnd = 0;
    long previousStart = 0;
    const PangoLayoutLine* previous = nullptr;
    const auto measure = [&](const PangoLayoutLine* line, long start, long end) {
        PangoRectangle extents;
        pango_layout_line_get_extents(const_cast<PangoLayoutLine*>(line), nullptr, &extents);
        if (extents.width <= widest) return;
        widest = extents.width;
        widestStart = start;
        widestEnd = end;
    };
    for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        const long offset = line->start_index > 0 ? g_utf8_pointer_to_offset(base, base + line->start_index) : 0;
        if (line->start_index > 0 && offset < nAttrs && !attrs[offset].is_line_break &&
            !attrs[offset].is_mandatory_break)
            probe.wordsWhole = false;
        if (previous) measure(previous, previousStart, offset);
        previous = line;
        previousStart = offset;
    }
    if (previous) measure(previous, previousStart, g_utf8_strlen(base, -1));
    probe.widestUnbreakable = widest >= 0;
    for (long i = widestStart + 1; i < widestEnd && i < nAttrs; ++i)
        if (attrs[i].is_line_break) probe.widestUnbreakable = false;
    return probe;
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

std::string TextLayout::FitKey() const {
    std::string key = text_;
    key.push_back('\0');
    key += family_;
    key.push_back('\0');
    const std::uint8_t flags = static_cast<std::uint8_t>((markup_ ? 1 : 0) | (bold_ ? 2 : 0) | (wrap_ ? 4 : 0));
    AppendBytes(key, flags);
    AppendBytes(key, align_);
    AppendBytes(key, overflow_);
    AppendBytes(key, box_.x);
    AppendBytes(key, box_.y);
    AppendBytes(key, lineSpacing_);
    AppendBytes(key, autoMin_);
    AppendBytes(key, autoMax_);
    return key;
}

// The largest size between min and max that fits, as a bisection of that range finds it, with fewer
// layouts: fitting is monotonic in the size, and each probe also tells the sizes around it that surely
// fit or surely do not. With whole words the lines only get fewer as the size shrinks (the box widens in
// reference units), so heights shrink with it; and while the widest line still fits, the line breaks
// stay as they are. Bisection steps that land in a known range need no layout.
float TextLayout::FitFontSize() {
    float knownFit = 0.0f;                                // every size up to this fits
    float knownMiss = std::numeric_limits<float>::max();  // every size from this on does not
    bool lastProbeFits = false;
    float lastProbe = -1.0f;
    const auto fits = [&](float size) {
        if (size <= knownFit) return true;
        if (size >= knownMiss) return false;
        const Probe p = ProbeFit(size);
        lastProbe = size;
        lastProbeFits = p.Fits();
        if (!p.wordsWhole) {
            knownMiss = std::min(knownMiss, size);
        } else if (!p.widthFits) {
            knownMiss = std::min(knownMiss, size);
            // A line that cannot break is too wide above its limit, and below it every line fits.
            if (p.widestUnbreakable || !wrap_) {
                knownMiss = std::min(knownMiss, p.widthLimit * (1.0f + kBoundSlack));
                if (p.heightFits)
                    knownFit = std::max(knownFit, std::min(p.widthLimit, p.heightLimit) * (1.0f - kBoundSlack));
            }
        } else if (p.heightFits) {
            knownFit = std::max(knownFit, size);
            // Unwrapped lines never change; wrapped ones keep their breaks up to the width limit.
            knownFit =
                std::max(knownFit, std::min(p.heightLimit, wrap_ ? p.breakLimit : p.widthLimit) * (1.0f - kBoundSlack));
            knownMiss = std::min(knownMiss, p.heightLimit * (1.0f + kBoundSlack));
            if (!wrap_) knownMiss = std::min(knownMiss, p.widthLimit * (1.0f + kBoundSlack));
        } else {
            knownMiss = std::min(knownMiss, size);
            knownFit = std::max(knownFit, p.heightLimit * (1.0f - kBoundSlack));
        }
        return lastProbeFits;
    };

    float fitted = autoMin_;
    if (fits(autoMax_)) {
        fitted = autoMax_;
    } else if (fits(autoMin_)) {
        float lo = autoMin_;
        float hi = autoMax_;
        for (int i = 0; i < kFitSteps; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (fits(mid) ? lo : hi) = mid;
        }
        fitted = lo;
    }
    if (lastProbe != fitted) Configure(fitted, wrap_);
    return fitted;
}

void TextLayout::Layout() {
    if (!NeedsLayout()) return;
    pangoPending_ = false;
    std::string key;
    if (autoSize_) {
        key = FitKey();
        FitCache& cache = TheFitCache();
        if (const auto hit = cache.entries.find(key); hit != cache.entries.end()) {
            // The Pango layout waits until the text is drawn.
            fitted_ = hit->second.size;
            scale_ = std::max(fitted_, 1e-4f) / ReferenceSize;
            lineChars_ = hit->second.lineChars;
            textSize_ = hit->second.textSize;
            fontGeneration_ = FontSystem::Generation();
            pangoPending_ = true;
            Finish();
            return;
        }
    }
    const bool readable = PrepareLayout();
    if (autoSize_) {
        fitted_ = FitFontSize();
    } else {
        fitted_ = fontSize_;
        Configure(fitted_, wrap_);
    }
    ReadResults();
    if (autoSize_ && readable) {
        FitCache& cache = TheFitCache();
        if (cache.entries.size() >= kFitCacheSize) cache.entries.clear();
        cache.entries.emplace(std::move(key), Fitted{fitted_, lineChars_, textSize_});
    }
    Finish();
}

void TextLayout::Finish() {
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

Engine::Rect TextLayout::InkBox() const {
    if (inkVersion_ == version_) return ink_;
    inkVersion_ = version_;
    ink_ = {};
    PangoLayout* layout = Pango();
    if (!layout || lineChars_.empty()) return ink_;
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const auto units = [this](int pango) { return static_cast<float>(pango) / PANGO_SCALE * scale_; };
    const auto grow = [](PangoRectangle& r, const PangoRectangle& o) {
        if (o.width <= 0 || o.height <= 0) return;
        if (r.width <= 0 || r.height <= 0) {
            r = o;
            return;
        }
        const int x1 = std::max(r.x + r.width, o.x + o.width), y1 = std::max(r.y + r.height, o.y + o.height);
        r.x = std::min(r.x, o.x);
        r.y = std::min(r.y, o.y);
        r.width = x1 - r.x;
        r.height = y1 - r.y;
    };
    grow(logical, ink);
    const Engine::Vec2 offset = DrawOffset();
    float x0 = offset.x + units(logical.x), y0 = offset.y + units(logical.y);
    float x1 = x0 + units(logical.width), y1 = y0 + units(logical.height);
    if (overflow_ != TextOverflow::Visible) {
        x0 = std::max(x0, 0.0f);
        y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, box_.x);
        y1 = std::min(y1, box_.y);
    }
    if (x1 > x0 && y1 > y0) ink_ = {x0, y0, x1 - x0, y1 - y0};
    return ink_;
}

Engine::Vec2 TextLayout::PreferredSize() {
    Layout();
    if (preferredWidth_ < 0.0f && Pango()) {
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
