/*
 * Executes draw commands with Cairo in the order they arrive. MakeFrame turns a command's rect and
 * transform into an area with its own matrix, and the methods that draw or clip install that
 * matrix before adding a path, so none depends on the matrix left by the command before. An open
 * clip is a saved Cairo state and an open mask is a pushed group; open_ records how the two nest,
 * because Cairo needs them ended innermost first. A mask's image is drawn only when the mask is
 * popped, once its content is complete.
 */
#include "platform/render/Canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/FontSystem.h"
#include "platform/render/RoundedRectPath.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

namespace Render {

namespace {

// A command's drawing area: (u, v) in [0, w] x [0, h], v downward, mapped to device pixels by `m`. When the
// command's transform is an unrotated, unmirrored scale, the area is snapped to whole device pixels and
// its units are device pixels, so sprites are copied pixel for pixel.
struct DrawArea {
    double w = 0;
    double h = 0;
    double sx = 1;  // frame units per local unit
    double sy = 1;
    cairo_matrix_t m{};
    // Only a snapped area may use ShapeCache, whose rasters are made for whole pixel sizes.
    bool snapped = false;  // units are whole device pixels
    bool Empty() const { return w <= 0 || h <= 0; }
};

DrawArea MakeFrame(const DrawCommand& c, bool snap);

// The factor may exceed 1 so that a caller can cancel the colour's own alpha: with c.a = 0.5 a
// factor of 2 gives an opaque source.
void SetColor(cairo_t* cr, Engine::Color c, float alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f));
}

// Clips to the filled part of a Filled image; false when nothing of it shows.
bool ApplyFillClip(cairo_t* cr, const ImageStyle& s, double w, double h) {
    if (s.mode != ImageMode::Filled) return true;
    const double a = std::clamp(double(s.fillAmount), 0.0, 1.0);
    if (a <= 0.0) return false;
    if (a >= 1.0) return true;
    switch (s.fillMethod) {
        case FillMethod::Horizontal:
            if (s.fillOrigin == 1) {
                // Origin 1 grows from the right edge: with w = 200 and a = 0.25 the clip covers
                // 150 to 200.
                cairo_rectangle(cr, w * (1 - a), 0, w * a, h);
            } else {
                cairo_rectangle(cr, 0, 0, w * a, h);
            }
            break;
        case FillMethod::Vertical:
            if (s.fillOrigin == 1) {
                cairo_rectangle(cr, 0, 0, w, h * a);
            } else {
                // Since v runs downward, filling from the bottom means starting lower: with h = 80
                // and a = 0.25 the clip covers 60 to 80.
                cairo_rectangle(cr, 0, h * (1 - a), w, h * a);
            }
            break;
        case FillMethod::Radial360: {
            constexpr double pi = std::numbers::pi;
            const double starts[4] = {pi / 2, 0, -pi / 2, pi};  // bottom, right, top, left (v downward)
            const double start = starts[std::clamp(s.fillOrigin, 0, 3)];
            // The radius is the full diagonal, twice the distance from the centre to a corner, so
            // the arc lies outside the area and only the two straight edges of the wedge cut the
            // image.
            const double cx = w / 2, cy = h / 2, r = std::hypot(w, h);
            cairo_move_to(cr, cx, cy);
            if (s.fillClockwise) {
                // With v downward, growing angles turn clockwise. From the top (-pi/2) with a =
                // 0.25 the wedge ends at angle 0 and leaves the top right quarter.
                cairo_arc(cr, cx, cy, r, start, start + a * 2 * pi);
            } else {
                cairo_arc_negative(cr, cx, cy, r, start, start - a * 2 * pi);
            }
            cairo_close_path(cr);
            break;
        }
    }
    // The clip stays until the Cairo state is restored, so the caller must save before calling;
    // DrawImage does, and restores on each of its ways out.
    cairo_clip(cr);
    return true;
}

// Paints `raster` (of exactly dw x dh pixels) at (x, y) of the current frame.
void PaintRaster(cairo_t* cr, const Bitmap& raster, double x, double y, double dw, double dh, float alpha) {
    cairo_set_source_surface(cr, raster.Surface(), 0, 0);
    cairo_matrix_t pm;
    // A pattern matrix maps the area to the raster, not the other way round. With x = 10, dw = 50
    // and a raster 100 wide, the scale is 2 and the offset -20, so 10 reads pixel 0 and 60 reads
    // pixel 100.
    cairo_matrix_init(&pm, raster.Width() / dw, 0, 0, raster.Height() / dh, -x * raster.Width() / dw,
                      -y * raster.Height() / dh);
    cairo_pattern_set_matrix(cairo_get_source(cr), &pm);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    if (alpha >= 1.0f) {
        cairo_rectangle(cr, x, y, dw, dh);
        cairo_fill(cr);
    } else {
        // cairo_paint_with_alpha covers the whole current clip, so it is narrowed to the
        // destination first and the save keeps that narrowing local.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, dw, dh);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
}

// Gives an empty area for a rect without size, so callers test Empty before drawing. Local y runs
// upward and device y downward, which is why an unmirrored transform has a negative d.
DrawArea MakeFrame(const DrawCommand& c, bool snap) {
    DrawArea f;
    const Transform2D& t = c.transform;
    const Engine::Rect& r = c.rect;
    if (r.width <= 0 || r.height <= 0) return f;
    if (snap && t.b == 0 && t.c == 0 && t.a > 0 && t.d < 0) {
        // Edges are rounded rather than sizes, so rects that share an edge still meet: 0 to 10.4
        // and 10.4 to 20.8 become 0 to 10 and 10 to 21. A rect whose two edges round to the same
        // pixel comes out empty.
        const double x0 = std::round(t.a * r.x + t.tx);
        const double x1 = std::round(t.a * (r.x + r.width) + t.tx);
        const double y0 = std::round(t.d * (r.y + r.height) + t.ty);
        const double y1 = std::round(t.d * r.y + t.ty);
        f.w = x1 - x0;
        f.h = y1 - y0;
        f.sx = f.w / r.width;
        f.sy = f.h / r.height;
        f.snapped = true;
        cairo_matrix_init_translate(&f.m, x0, y0);
        return f;
    }
    // Without snapping only the unit count is rounded, and kept at 1 or more. Dividing by sx and
    // sy in the matrix below undoes the rounding, so the area keeps its exact size and position on
    // the device.
    f.w = std::max(1.0, std::round(double(r.width) * t.ScaleX()));
    f.h = std::max(1.0, std::round(double(r.height) * t.ScaleY()));
    f.sx = f.w / r.width;
    f.sy = f.h / r.height;
    // Read from the right: area units shrink to local units, v is flipped, the origin moves to the
    // rect's upper edge (r.y + r.height), then the command's transform applies.
    const Transform2D local = t * Transform2D::Translation(r.x, r.y + r.height) * Transform2D::Scaling(1, -1) *
                              Transform2D::Scaling(static_cast<float>(1 / f.sx), static_cast<float>(1 / f.sy));
    cairo_matrix_init(&f.m, local.a, local.b, local.c, local.d, local.tx, local.ty);
    return f;
}

// Rounds to a pixel count of at least 1, so no raster is requested with a zero side and the tile
// height can be divided by.
int Px(double v) { return std::max(1, static_cast<int>(std::lround(v))); }

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(target), cr_(cairo_create(target.Surface())) {
    cairo_set_font_options(cr_, FontSystem::FontOptions());
}

Canvas::~Canvas() {
    // Must come before the context is destroyed: the content of a mask still open sits in its
    // group and reaches the target only through PopMask.
    Finish();
    cairo_destroy(cr_);
    target_.MarkDirty();
}

// All rectangles go into one path, so the clip is their union, overlaps included, and an empty
// list leaves an empty path that lets nothing through. Nothing is saved here, so the clip lasts as
// long as the canvas and a second call can only narrow it.
void Canvas::ClipTo(const std::vector<PixelRect>& rects) {
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    for (const PixelRect& r : rects) cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
    cairo_clip(cr_);
}

void Canvas::Clear(Engine::Color color) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    // SOURCE replaces the pixels, alpha included; the default operator would blend a translucent
    // clear over the old frame.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetColor(cr_, color, 1.0f);
    cairo_rectangle(cr_, 0, 0, target_.Width(), target_.Height());  // a rectangle fill is faster than a paint
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::Draw(const DrawCommand& c) {
    switch (c.kind) {
        case CommandKind::Rect: DrawRect(c); break;
        case CommandKind::Image: DrawImage(c, c.color.a); break;
        case CommandKind::Text: DrawText(c); break;
        case CommandKind::PushClip: PushClip(c); break;
        case CommandKind::PopClip:
            // A Pop that does not match the innermost open scope is ignored, so a stray one cannot
            // unbalance Cairo's state stack. In the order PushClip, PushMask, PopClip the clip
            // stays open until a later PopClip or Finish.
            if (!open_.empty() && open_.back() == Open::Clip) {
                cairo_restore(cr_);
                open_.pop_back();
            }
            break;
        case CommandKind::PushMask: PushMask(c); break;
        case CommandKind::PopMask:
            if (!open_.empty() && open_.back() == Open::Mask) PopMask();
            break;
    }
}

void Canvas::Finish() {
    while (!open_.empty()) {
        if (open_.back() == Open::Clip) {
            cairo_restore(cr_);
            open_.pop_back();
        } else {
            PopMask();
        }
    }
}

void Canvas::DrawRect(const DrawCommand& c) {
    if (c.color.a <= 0.0f) return;
    const DrawArea f = MakeFrame(c, true);
    if (f.Empty()) return;
    cairo_set_matrix(cr_, &f.m);
    const double radius = c.cornerRadius * std::min(f.sx, f.sy);
    // Rounded or stroked shapes come from the cache when the area is snapped, where the casts to
    // int lose nothing. Plain filled rects go straight to Cairo.
    if (f.snapped && (radius > 0.0 || c.strokeWidth > 0.0f)) {
        const double lw = c.strokeWidth * std::min(f.sx, f.sy);
        const Bitmap& shape = ShapeCache::RoundedRect(static_cast<int>(f.w), static_cast<int>(f.h), radius, lw, c.color);
        PaintRaster(cr_, shape, 0, 0, f.w, f.h, 1.0f);
        return;
    }
    SetColor(cr_, c.color, 1.0f);
    if (c.strokeWidth > 0.0f) {
        const double lw = c.strokeWidth * std::min(f.sx, f.sy);
        // Cairo centres a stroke on its path, so the path is inset by half the line to keep the
        // line inside the rect: with f.w = 100 and lw = 4 it runs from 2 to 98 and the ink covers
        // 0 to 100.
        RoundedRectPath(cr_, lw / 2, lw / 2, f.w - lw, f.h - lw, radius - lw / 2);
        cairo_set_line_width(cr_, lw);
        cairo_stroke(cr_);
    } else {
        RoundedRectPath(cr_, 0, 0, f.w, f.h, radius);
        cairo_fill(cr_);
    }
}

void Canvas::DrawImage(const DrawCommand& c, float alpha) {
    if (alpha <= 0.0f) return;
    const DrawArea f = MakeFrame(c, true);
    if (f.Empty()) return;
    cairo_set_matrix(cr_, &f.m);
    const ImageStyle& s = c.image;
    cairo_save(cr_);
    if (!ApplyFillClip(cr_, s, f.w, f.h)) {
        cairo_restore(cr_);
        return;
    }
    const Sprite* sprite = c.sprite.get();
    const double radius = c.cornerRadius * std::min(f.sx, f.sy);
    if (!sprite && f.snapped && radius > 0.0) {
        const Bitmap& shape = ShapeCache::RoundedRect(static_cast<int>(f.w), static_cast<int>(f.h), radius, 0,
                                                      c.color.WithAlpha(alpha));
        PaintRaster(cr_, shape, 0, 0, f.w, f.h, 1.0f);
        cairo_restore(cr_);
        return;
    }
    if (!sprite) {
        // SetColor multiplies by the colour's alpha again, so it is divided out here and the
        // result is just `alpha`. The floor avoids a division by zero.
        SetColor(cr_, c.color, alpha / std::max(c.color.a, 1e-6f));
        RoundedRectPath(cr_, 0, 0, f.w, f.h, c.cornerRadius * std::min(f.sx, f.sy));
        cairo_fill(cr_);
        cairo_restore(cr_);
        return;
    }
    const Engine::Vec2 size = sprite->Size();
    if (s.mode == ImageMode::Simple || s.mode == ImageMode::Filled) {
        double x = 0, y = 0, w = f.w, h = f.h;
        if (s.preserveAspect && size.x > 0 && size.y > 0) {
            // The smaller ratio fits the whole sprite inside the area: 64 x 32 in 100 x 100 gives
            // k = 1.5625, a size of 100 x 50 and y = 25. Rounding keeps the result on whole units.
            const double k = std::min(f.w / size.x, f.h / size.y);
            w = std::round(size.x * k);
            h = std::round(size.y * k);
            x = std::round((f.w - w) / 2);
            y = std::round((f.h - h) / 2);
        }
        PaintRaster(cr_, sprite->Raster(Px(w), Px(h), c.color), x, y, Px(w), Px(h), alpha);
        cairo_restore(cr_);
        return;
    }

    // Sliced and tiled: the sprite's pixels keep their size (times the multiplier) in local units.
    const double k = std::min(f.sx, f.sy) * (100.0 / sprite->PixelsPerUnit()) /
                     std::max(1e-3, double(s.pixelsPerUnitMultiplier));
    const bool group = alpha < 1.0f;
    // The fills below take no alpha, so they are drawn at full strength into a group that is faded
    // once at the end.
    if (group) cairo_push_group(cr_);
    if (s.mode == ImageMode::Tiled) {
        const int tw = Px(size.x * k), th = Px(size.y * k);
        const Bitmap& tile = sprite->Raster(tw, th, c.color);
        cairo_set_source_surface(cr_, tile.Surface(), 0, 0);
        cairo_pattern_t* p = cairo_get_source(cr_);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t pm;
        const double ox = s.uvOffset.x * tw;
        // With f.h = 100 and th = 32 the remainder is 4 and oy is 28, so v = 100 reads tile row
        // 128, a multiple of 32: whole tiles stand on the bottom edge and the cut one is at the
        // top.
        const double oy = (th - std::fmod(f.h, th)) - s.uvOffset.y * th;  // tiles start at the bottom edge
        cairo_matrix_init_translate(&pm, ox, oy);
        cairo_pattern_set_matrix(p, &pm);
        cairo_rectangle(cr_, 0, 0, f.w, f.h);
        cairo_fill(cr_);
    } else {
        const int rw = Px(size.x * k), rh = Px(size.y * k);
        const Bitmap& raster = sprite->Raster(rw, rh, c.color);
        const SpriteBorder b = sprite->Border();
        // Taken from the raster's real size, since Px may have rounded it away from size * k; the
        // border cuts must match the pixels that exist.
        const double kx = rw / double(size.x), ky = rh / double(size.y);
        double sl = std::round(b.left * kx), sr = std::round(b.right * kx);
        double st = std::round(b.top * ky), sb = std::round(b.bottom * ky);
        double dl = sl, dr = sr, dt = st, db = sb;
        // Borders too wide for the area shrink in proportion, and the right one takes the
        // remainder so both add up exactly: 20 + 20 in a width of 31 gives 15 and 16. The middle
        // column is then empty and is skipped below.
        if (dl + dr > f.w) {
            const double q = f.w / (dl + dr);
            dl = std::floor(dl * q);
            dr = f.w - dl;
        }
        if (dt + db > f.h) {
            const double q = f.h / (dt + db);
            dt = std::floor(dt * q);
            db = f.h - dt;
        }
        const double sx[4] = {0, sl, rw - sr, double(rw)};
        const double sy[4] = {0, st, rh - sb, double(rh)};
        const double dx[4] = {0, dl, f.w - dr, f.w};
        const double dy[4] = {0, dt, f.h - db, f.h};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const double sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
                const double dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
                // Also keeps the divisions by dw and dh below away from zero.
                if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
                cairo_set_source_surface(cr_, raster.Surface(), 0, 0);
                cairo_pattern_t* p = cairo_get_source(cr_);
                // PAD repeats the border pixels, so filtering at the raster's outer edge does not
                // blend with transparency.
                cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
                cairo_matrix_t pm;
                // Maps the start of the destination piece to the start of its source piece. For a
                // source of 10 to 30 stretched over 10 to 90 the scale is 0.25 and the offset 7.5,
                // so 90 reads 30.
                cairo_matrix_init(&pm, sw / dw, 0, 0, sh / dh, sx[col] - dx[col] * sw / dw, sy[row] - dy[row] * sh / dh);
                cairo_pattern_set_matrix(p, &pm);
                cairo_rectangle(cr_, dx[col], dy[row], dw, dh);
                cairo_fill(cr_);
            }
        }
    }
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_restore(cr_);
}

void Canvas::DrawText(const DrawCommand& c) {
    const TextLayout* text = c.text;
    if (!text || !text->Pango() || c.color.a <= 0.0f) return;
    // Text is not snapped, so it keeps its fractional position.
    const DrawArea f = MakeFrame(c, false);
    if (f.Empty()) return;
    cairo_save(cr_);
    cairo_set_matrix(cr_, &f.m);
    if (text->Overflow() != TextOverflow::Visible) {
        cairo_rectangle(cr_, 0, 0, f.w, f.h);
        cairo_clip(cr_);
    }
    const Engine::Vec2 offset = text->DrawOffset();
    cairo_translate(cr_, offset.x * f.sx, offset.y * f.sy);
    cairo_scale(cr_, f.sx * text->Scale(), f.sy * text->Scale());
    // Colours given in markup carry no alpha of their own: fade the whole text as one.
    const bool group = text->Markup() && c.color.a < 1.0f;
    if (group) cairo_push_group(cr_);
    // Inside the group the colour's alpha is cancelled, because the group is painted with it
    // afterwards; otherwise it would count twice.
    SetColor(cr_, c.color, group ? 1.0f / std::max(c.color.a, 1e-6f) : 1.0f);
    pango_cairo_show_layout(cr_, text->Pango());
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, c.color.a);
    }
    cairo_restore(cr_);
}

void Canvas::PushClip(const DrawCommand& c) {
    // Saved before the matrix and clip change, so that the matching restore removes both.
    cairo_save(cr_);
    open_.push_back(Open::Clip);
    const DrawArea f = MakeFrame(c, true);
    cairo_set_matrix(cr_, &f.m);
    if (f.Empty()) {
        cairo_rectangle(cr_, 0, 0, 0, 0);
    } else {
        RoundedRectPath(cr_, 0, 0, f.w, f.h, c.cornerRadius * std::min(f.sx, f.sy));
    }
    cairo_clip(cr_);
}

// Groups are pushed and painted under the identity matrix, so a group's pattern lines up with the device.
void Canvas::PushMask(const DrawCommand& c) {
    cairo_identity_matrix(cr_);
    cairo_push_group(cr_);
    open_.push_back(Open::Mask);
    // Kept by value until the Pop; masks_ holds one entry for each Open::Mask in open_, in the
    // same order.
    masks_.push_back(c);
}

void Canvas::PopMask() {
    open_.pop_back();
    DrawCommand mask = std::move(masks_.back());
    masks_.pop_back();
    mask.color.a = 1.0f;  // the mask's shape counts, not its tint's opacity
    cairo_pattern_t* content = cairo_pop_group(cr_);
    cairo_identity_matrix(cr_);
    if (!mask.inverted) {
        // The mask image is drawn into a group of its own, and its alpha there scales the content.
        // A mask rect without size draws nothing, so the content vanishes.
        cairo_push_group(cr_);
        DrawImage(mask, 1.0f);
        cairo_pattern_t* shape = cairo_pop_group(cr_);
        cairo_set_source(cr_, content);
        cairo_mask(cr_, shape);
        cairo_pattern_destroy(shape);
    } else {
        // The content is copied into a fresh group first, so DEST_OUT erases only from it and not
        // from what already lies on the target.
        cairo_push_group(cr_);
        cairo_set_source(cr_, content);
        cairo_paint(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
        DrawImage(mask, 1.0f);
        cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr_);
        cairo_paint(cr_);
    }
    // cairo_pop_group hands over a reference, and setting a source takes a separate one, so this
    // one must be released here.
    cairo_pattern_destroy(content);
}

}  // namespace Render
