/*
 * Turns SVG or PNG data into sprites and serves them as pixels at the size and tint asked for.
 * Loading ends in either an SVG handle or a bitmap, together with a natural size. Raster looks in
 * the sprite's own small cache first; on a miss it draws the source through Render, or copies an
 * untinted raster, and multiplies the tint in. The cache and its counters are mutable, so even
 * const calls change the sprite and must not overlap on two threads.
 */
#include "platform/render/Sprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace Render {

namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Alpha is left out, so tints that differ only in alpha share one raster. White packs to 0xffffff,
// which the code below treats as no tint.
std::uint32_t PackTint(Engine::Color c) {
    return (std::uint32_t{ToByte(c.r)} << 16) | (std::uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

// Changes the pixels in place and keeps their alpha. A tint channel is at most 255, so no colour
// channel grows and premultiplied pixels stay valid.
void MultiplyTint(Bitmap& bmp, std::uint32_t tint) {
    if (tint == 0xffffffu) return;
    const std::uint32_t tr = (tint >> 16) & 0xff, tg = (tint >> 8) & 0xff, tb = tint & 0xff;
    auto* base = reinterpret_cast<unsigned char*>(bmp.Pixels());
    for (int y = 0; y < bmp.Height(); ++y) {
        // Rows are stepped by the stride in bytes, since a row may be longer in memory than its
        // pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * bmp.Stride());
        for (int x = 0; x < bmp.Width(); ++x) {
            const std::uint32_t p = row[x];
            // Adding 127 rounds to nearest: 200 under a tint of 127 gives 25527 / 255 = 100, where
            // plain division of 25400 would give 99.
            const std::uint32_t r = (((p >> 16) & 0xff) * tr + 127) / 255;
            const std::uint32_t g = (((p >> 8) & 0xff) * tg + 127) / 255;
            const std::uint32_t b = ((p & 0xff) * tb + 127) / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    bmp.MarkDirty();
}

}  // namespace

Sprite::~Sprite() {
    if (svg_) g_object_unref(svg_);
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string_view svg, std::string name) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        Engine::Log::Warning("Cannot read SVG sprite " + name + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    gdouble w = 0, h = 0;
    // An SVG sized only in percentages has no pixel size of its own; the logical rectangle of the
    // whole document (a null element id) is used then.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        RsvgRectangle ink{}, logical{};
        if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
            w = logical.width;
            h = logical.height;
        }
    }
    if (w <= 0 || h <= 0) {
        Engine::Log::Warning("SVG sprite " + name + " has no size");
        g_object_unref(handle);
        return nullptr;
    }
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::move(name);
    // The sprite takes over the handle's reference, which its destructor releases.
    s->svg_ = handle;
    s->size_ = {static_cast<float>(w), static_cast<float>(h)};
    return s;
}

std::shared_ptr<Sprite> Sprite::FromPng(std::string_view png, std::string name) {
    auto bmp = Bitmap::LoadPngData(png);
    if (!bmp) return nullptr;
    return FromBitmap(std::move(*bmp), std::move(name));
}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    if (bitmap.IsEmpty()) return nullptr;
    std::shared_ptr<Sprite> s(new Sprite());
    s->name_ = std::move(name);
    // The size has to be read before the bitmap is moved into the sprite.
    s->size_ = {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
    s->png_ = std::move(bitmap);
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Warning("Sprite file not found: " + path.string());
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string data = buffer.str();
    std::string ext = path.extension().string();
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF. Lower case makes ".PNG" match ".png".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".svg") return FromSvg(data, path.stem().string());
    if (ext == ".png") return FromPng(data, path.stem().string());
    Engine::Log::Warning("Unknown sprite type: " + path.string());
    return nullptr;
}

Bitmap Sprite::Render(int width, int height) const {
    Bitmap out(width, height);
    cairo_t* cr = cairo_create(out.Surface());
    if (svg_) {
        // Maps the natural size to the requested pixels, so the viewport stays in natural units: a
        // sprite 50 wide asked for at 200 is scaled by 4.
        cairo_scale(cr, width / double(size_.x), height / double(size_.y));
        const RsvgRectangle viewport{0, 0, size_.x, size_.y};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(svg_, cr, &viewport, &error)) {
            Engine::Log::Warning("Cannot draw SVG sprite " + name_ + ": " + (error ? error->message : "unknown error"));
            if (error) g_error_free(error);
        }
    } else if (!png_.IsEmpty()) {
        cairo_scale(cr, width / double(size_.x), height / double(size_.y));
        cairo_set_source_surface(cr, png_.Surface(), 0, 0);
        // Samples past the bitmap's edge repeat its outermost pixels, so a scaled sprite does not
        // fade out along its border.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    return out;
}

const Bitmap& Sprite::Raster(int width, int height, Engine::Color tint) const {
    // Clamped before the lookup, so widths 0 and 1 share an entry and no raster exceeds 8192
    // pixels a side.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    const std::uint32_t packed = PackTint(tint);
    ++useClock_;
    for (Entry& e : cache_) {
        if (e.width == width && e.height == height && e.tint == packed) {
            e.lastUse = useClock_;
            return e.bitmap;
        }
    }
    Bitmap bmp;
    // A tinted raster starts from the untinted one of the same size when that is cached.
    auto plain = std::find_if(cache_.begin(), cache_.end(),
                              [&](const Entry& e) { return e.width == width && e.height == height && e.tint == 0xffffffu; });
    if (plain != cache_.end() && packed != 0xffffffu) {
        // A copy leaves the cached untinted raster as it was, and is not counted as a raster
        // because the source is not drawn again.
        bmp = plain->bitmap.Copy();
    } else {
        bmp = Render(width, height);
        ++rasterCount_;
    }
    MultiplyTint(bmp, packed);
    if (cache_.size() >= MaxCachedRasters) {
        // Eviction waits until the new bitmap is finished, because that bitmap may have been
        // copied from the very entry dropped here.
        auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        cache_.erase(oldest);
    }
    cache_.push_back({width, height, packed, useClock_, std::move(bmp)});
    return cache_.back().bitmap;
}

}  // namespace Render
