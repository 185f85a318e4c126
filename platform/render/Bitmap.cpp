/*
 * Wraps a Cairo image surface as a movable pixel buffer, with PNG reading and writing and direct
 * access to its words. Both loaders pass Cairo's surface to one helper, which repaints it into a
 * fresh bitmap so that callers always get the same pixel format. Code that touches memory directly
 * goes through Pixels, which flushes Cairo's pending drawing first, and must call MarkDirty after
 * writing. A default-made or moved-from bitmap has no surface, and the methods check for that
 * before using it.
 */
#include "platform/render/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/log/Log.h"

namespace Render {

namespace {

struct PngReadState {
    std::string_view bytes;
    std::size_t offset = 0;
};

// Cairo calls this repeatedly for the next piece of the stream. The remaining size is compared,
// not offset + length, so the check cannot overflow, and a short remainder is an error, not a
// partial read.
cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* st = static_cast<PngReadState*>(closure);
    if (st->bytes.size() - st->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, st->bytes.data() + st->offset, length);
    st->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Takes over the surface and releases it on both paths. Cairo reports failure through the
// surface's status and not by a null pointer, so a failed one is destroyed as well.
std::optional<Bitmap> FromPngSurface(cairo_surface_t* loaded, std::string_view what) {
    if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
        Engine::Log::Warning("Cannot read PNG image: " + std::string(what));
        cairo_surface_destroy(loaded);
        return std::nullopt;
    }
    const int w = cairo_image_surface_get_width(loaded);
    const int h = cairo_image_surface_get_height(loaded);
    Bitmap bmp(w, h);
    cairo_t* cr = cairo_create(bmp.Surface());
    // SOURCE copies alpha as it is, where the default operator would blend with what is already
    // there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return bmp;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Sizes below 1 are raised to 1, so Bitmap(0, 5) is 1 by 5 and not empty. The new pixels start
// fully transparent.
Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)) {}

Bitmap::~Bitmap() {
    if (surface_) cairo_surface_destroy(surface_);
}

Bitmap::Bitmap(Bitmap&& other) noexcept : surface_(other.surface_), width_(other.width_), height_(other.height_) {
    // Without this both objects would destroy the same surface.
    other.surface_ = nullptr;
    other.width_ = other.height_ = 0;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = other.surface_;
        width_ = other.width_;
        height_ = other.height_;
        other.surface_ = nullptr;
        other.width_ = other.height_ = 0;
    }
    return *this;
}

Bitmap Bitmap::Wrap(std::uint32_t* pixels, int width, int height, int strideBytes) {
    Bitmap bmp;
    // Cairo draws straight into the caller's memory. Destroying the surface later leaves that
    // buffer allocated, so the caller still has to free it.
    bmp.surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                       width, height, strideBytes);
    bmp.width_ = width;
    bmp.height_ = height;
    return bmp;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
    return FromPngSurface(cairo_image_surface_create_from_png(path.c_str()), path.string());
}

std::optional<Bitmap> Bitmap::LoadPngData(std::string_view bytes) {
    // The state can live on the stack because Cairo reads the whole stream before returning.
    PngReadState st{bytes, 0};
    return FromPngSurface(cairo_image_surface_create_from_png_stream(&ReadPngBytes, &st), "(data)");
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    if (!surface_) return false;
    cairo_surface_flush(surface_);
    const cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        Engine::Log::Error("Cannot write PNG image " + path.string() + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

int Bitmap::Stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) : 0; }

std::uint32_t* Bitmap::Pixels() {
    if (!surface_) return nullptr;
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

const std::uint32_t* Bitmap::Pixels() const {
    if (!surface_) return nullptr;
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

std::uint32_t Bitmap::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are stepped in bytes, since a stride may be wider than four bytes per pixel.
    const auto* row = reinterpret_cast<const unsigned char*>(Pixels()) + static_cast<std::ptrdiff_t>(y) * Stride();
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

Engine::Color Bitmap::ColorAt(int x, int y) const {
    const std::uint32_t p = PixelAt(x, y);
    const float a = static_cast<float>((p >> 24) & 0xff) / 255.0f;
    // Colour cannot be recovered at zero alpha, and the division below would be by zero.
    if (a <= 0.0f) return Engine::Color::Clear();
    // Undoes the premultiplication: the word 0x80402000 has alpha 128 and red 64, giving red 0.5.
    // The cap catches a channel stored higher than its alpha.
    auto ch = [&](int shift) { return std::min(1.0f, static_cast<float>((p >> shift) & 0xff) / 255.0f / a); };
    return {ch(16), ch(8), ch(0), a};
}

void Bitmap::Fill(Engine::Color color) {
    if (!surface_) return;
    const std::uint32_t a = ToByte(color.a);
    // Multiplies before rounding, so precision is lost once only. Colour (1, 0.5, 0, 0.5) gives
    // bytes 128, 128, 64, 0, the word 0x80804000.
    const auto pm = [&](float v) { return static_cast<std::uint32_t>(ToByte(v * color.a)); };
    const std::uint32_t word = (a << 24) | (pm(color.r) << 16) | (pm(color.g) << 8) | pm(color.b);
    auto* base = reinterpret_cast<unsigned char*>(Pixels());
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * Stride());
        std::fill(row, row + width_, word);
    }
    MarkDirty();
}

Bitmap Bitmap::Copy() const {
    if (!surface_) return {};
    // The copy has its own pixels even when this bitmap was made by Wrap, and its stride may
    // differ.
    Bitmap out(width_, height_);
    cairo_t* cr = cairo_create(out.surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

void Bitmap::MarkDirty() {
    if (surface_) cairo_surface_mark_dirty(surface_);
}

}  // namespace Render
