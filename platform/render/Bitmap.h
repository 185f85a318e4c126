#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/math/Color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Render {

// A CPU image in Cairo's ARGB32 format (native-endian 32-bit words, premultiplied alpha). Owns its pixels
// unless made over a caller's buffer with Wrap, which must then outlive it. Move-only.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static Bitmap Wrap(std::uint32_t* pixels, int width, int height, int strideBytes);
    // A PNG file or PNG bytes; none (and a log line) when it cannot be read.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& path);
    static std::optional<Bitmap> LoadPngData(std::string_view bytes);

    bool SavePng(const std::filesystem::path& path) const;

    bool IsEmpty() const { return surface_ == nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const;  // bytes per row
    std::uint32_t* Pixels();
    const std::uint32_t* Pixels() const;

    // Premultiplied ARGB word at (x, y) from the top-left; 0 outside.
    std::uint32_t PixelAt(int x, int y) const;
    // The pixel as a straight (not premultiplied) colour.
    Engine::Color ColorAt(int x, int y) const;
    void Fill(Engine::Color color);
    Bitmap Copy() const;

    cairo_surface_t* Surface() const { return surface_; }
    // Call after writing pixels directly, before Cairo draws with them again.
    void MarkDirty();

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace Render
