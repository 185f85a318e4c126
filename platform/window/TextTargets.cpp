/*
 * Finds labels by the text they show and works out where a tap on them would land. Find gathers
 * the labels in drawing order, compares their plain text and keeps those with a visible part left
 * after clipping. TapTarget goes through that result from the top down and confirms each candidate
 * with a raycast, so a covered label is not reported as tappable. Nothing is stored between calls;
 * each one walks the world afresh.
 */
#include "platform/window/TextTargets.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/engine/World.h"
#include "platform/input/PointerDispatch.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/Label.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/ui/WorldLabel.h"

namespace Window {

namespace {

// Used for the label and for the raycast hit alike, so that the two handlers found can be
// compared.
constexpr std::uint32_t TapEvents = UI::PointerDown | UI::PointerUp | UI::PointerClick;

std::optional<Engine::Rect> Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Rects that merely touch do not overlap: spans 0 to 10 and 10 to 20 give x0 = x1 = 10, hence
    // none.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The object's rect on the screen (screen points, y up), as the box around its mapped corners.
std::optional<Engine::Rect> ScreenRect(const Engine::Object& o) {
    const auto m = UI::ScreenGeometry::DeviceMatrix(o);
    if (!m) return std::nullopt;
    const Engine::Rect r = o.Transform().LocalRect();
    // Starts inside out, so that the first corner replaces all four values.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are needed because the matrix may rotate: for a unit square turned by 45
    // degrees, two opposite corners alone would give a box of no width.
    for (const Engine::Vec2 corner : {Engine::Vec2{r.x, r.y}, Engine::Vec2{r.XMax(), r.y}, Engine::Vec2{r.x, r.YMax()},
                                      Engine::Vec2{r.XMax(), r.YMax()}}) {
        const Engine::Vec2 p = UI::ScreenGeometry::DeviceToScreen(m->Apply(corner));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Starts from the label's full rect and narrows it by the screen or camera view and then by each
// mask above; none as soon as nothing is left.
std::optional<Engine::Rect> VisiblePart(const UI::Label& label) {
    if (!label.Enabled() || label.Color().a <= 0.0f) return std::nullopt;
    const Engine::Object& o = label.GetObject();
    if (!o.ActiveInHierarchy()) return std::nullopt;
    auto rect = ScreenRect(o);
    if (!rect) return std::nullopt;
    const bool world = dynamic_cast<const UI::WorldLabel*>(&label) != nullptr;
    Engine::Rect bounds{0, 0, static_cast<float>(UI::Screen::Width()), static_cast<float>(UI::Screen::Height())};
    if (world) {
        const UI::Camera* cam = UI::Camera::Main();
        if (!cam) return std::nullopt;
        bounds = cam->PixelRect();
    }
    std::optional<Engine::Rect> visible = Intersect(*rect, bounds);
    // Begins at the label's own object, so a canvas group there counts as well. One group with
    // zero alpha anywhere up the chain hides the label.
    for (const Engine::Object* p = &o; p && visible; p = p->Parent()) {
        if (const auto* g = p->GetComponent<UI::CanvasGroup>(); g && g->Enabled() && g->Alpha() <= 0.0f)
            return std::nullopt;
        // A mask on the label's own object does not clip it here, and world labels skip masks
        // altogether.
        if (p == &o || world) continue;
        const auto* rectMask = p->GetComponent<UI::RectMask>();
        const auto* imageMask = p->GetComponent<UI::ImageMask>();
        if ((rectMask && rectMask->Enabled()) || (imageMask && imageMask->Enabled())) {
            const auto clip = ScreenRect(*p);
            visible = clip ? Intersect(*visible, *clip) : std::nullopt;
        }
    }
    return visible;
}

// Labels in drawing order: the world first, then the canvases by sorting order, each depth first.
void Collect(Engine::Object& o, bool inCanvas, std::vector<UI::Label*>& out) {
    // Checking the object's own flag is enough below the starting object, since an inactive parent
    // ends the walk before its children.
    if (!o.ActiveSelf()) return;
    // The world pass stops at a canvas, whose labels come in the later pass; without this they
    // would be listed twice. In the canvas pass nested canvases are walked in place, as part of
    // their root canvas.
    if (!inCanvas && o.GetComponent<UI::Canvas>()) return;
    for (UI::Label* l : o.GetComponents<UI::Label>()) out.push_back(l);
    for (const auto& child : o.Children()) Collect(*child, inCanvas, out);
}

std::vector<UI::Label*> LabelsInDrawingOrder(Engine::World& world) {
    std::vector<UI::Label*> labels;
    for (Engine::Object* root : world.Roots()) Collect(*root, false, labels);
    std::vector<UI::Canvas*> canvases;
    // Labels under a disabled root canvas end up in neither pass and so are never found.
    for (Engine::Object* root : world.Roots())
        for (UI::Canvas* c : root->GetComponentsInChildren<UI::Canvas>(false))
            if (c->Enabled() && c->IsRootCanvas()) canvases.push_back(c);
    // The stable sort keeps canvases of equal order in the sequence in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](UI::Canvas* a, UI::Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (UI::Canvas* c : canvases) Collect(c->GetObject(), true, labels);
    return labels;
}

// Takes the name between & and ;. Both "#65" and "#x41" give "A"; a name it does not know comes
// back as it was written.
std::string Decode(std::string_view entity) {
    if (entity == "amp") return "&";
    if (entity == "lt") return "<";
    if (entity == "gt") return ">";
    if (entity == "quot") return "\"";
    if (entity == "apos") return "'";
    if (entity.size() > 1 && entity[0] == '#') {
        const bool hex = entity[1] == 'x' || entity[1] == 'X';
        const std::string_view digits = entity.substr(hex ? 2 : 1);
        unsigned value = 0;
        const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // Rejects trailing characters, numbers too large for the type, and values above the last
        // Unicode code point.
        if (ec == std::errc() && p == digits.data() + digits.size() && !digits.empty() && value <= 0x10FFFF)
            return Text::Utf8::Encode(static_cast<char32_t>(value));
    }
    return "&" + std::string(entity) + ";";
}

}  // namespace

// Works in one pass, so decoded characters are not read as markup again: "&lt;b&gt;" gives "<b>".
// An unclosed tag drops the rest of the text, while an unclosed entity keeps it as it is.
std::string TextTargets::StripMarkup(std::string_view markup) {
    std::string out;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i);
            if (end == std::string_view::npos) break;
            i = end + 1;
        } else if (markup[i] == '&') {
            const std::size_t end = markup.find(';', i);
            if (end == std::string_view::npos) {
                out += markup.substr(i);
                break;
            }
            out += Decode(markup.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out += markup[i++];
        }
    }
    return out;
}

std::string TextTargets::PlainText(const UI::Label& label) {
    return label.RichText() ? StripMarkup(label.Text()) : label.Text();
}

std::vector<TextTargets::Shown> TextTargets::Find(Engine::World& world, std::string_view text) {
    std::vector<Shown> out;
    for (UI::Label* label : LabelsInDrawingOrder(world)) {
        if (PlainText(*label) != text) continue;
        if (auto visible = VisiblePart(*label)) out.push_back({label, *visible});
    }
    return out;
}

std::variant<TextTargets::Tap, std::string> TextTargets::TapTarget(Engine::World& world, std::string_view text) {
    const std::vector<Shown> shown = Find(world, text);
    if (shown.empty()) return std::string("no visible label shows that text");
    std::optional<std::string> firstError;
    // Backwards, because the last label drawn is on top.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        Engine::Object* target = Input::PointerDispatch::FindHandler(&it->label->GetObject(), TapEvents);
        // Leaves firstError unset, so the closing message is used only if no shown label had a
        // handler.
        if (!target) continue;
        const Engine::Vec2 point = it->visible.Center();
        const UI::Raycaster::Hit hit = UI::Raycaster::Raycast(world, point);
        Engine::Object* taker = hit.object ? Input::PointerDispatch::FindHandler(hit.object, TapEvents) : nullptr;
        // Compares the handlers rather than the objects hit: the ray may meet a button's
        // background instead of its label, and both lead to the same button.
        if (taker == target && hit.interactable) return Tap{target, point};
        // Keeps the reason for the topmost candidate; a lower label with the same text may still
        // succeed.
        if (!firstError) {
            if (taker == target) {
                firstError = target->Path() + " is not interactable";
            } else if (hit.object) {
                firstError = "the tap would go to " + hit.object->Path() + ", not " + target->Path();
            } else {
                firstError = "nothing takes a tap at the centre of " + it->label->GetObject().Path();
            }
        }
    }
    return firstError ? *firstError : std::string("the label shows but neither it nor an ancestor takes taps");
}

}  // namespace Window
