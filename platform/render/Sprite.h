#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Bitmap.h"

typedef struct _RsvgHandle RsvgHandle;

namespace Render {

// Edges of a sliced sprite that keep their size when it is stretched, in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// An image asset from SVG or PNG. It is rasterised on demand at the pixel size it is drawn at, with a
// colour tint multiplied in, and each raster is kept (a few sizes per sprite, least recently used go
// first), so an SVG is turned into pixels once per drawn size. Shared by whoever draws it.
class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // None, and a log line, when the data cannot be read.
    static std::shared_ptr<Sprite> FromSvg(std::string_view svg, std::string name = {});
    static std::shared_ptr<Sprite> FromPng(std::string_view png, std::string name = {});
    static std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, std::string name = {});
    // By extension: ".svg" or ".png".
    static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& path);

    const std::string& Name() const { return name_; }
    bool IsSvg() const { return svg_ != nullptr; }
    // Natural size in pixels.
    Engine::Vec2 Size() const { return size_; }
    void SetBorder(SpriteBorder border) { border_ = border; }
    SpriteBorder Border() const { return border_; }
    // Sprite pixels per world unit (and per canvas unit at a pixels-per-unit multiplier of 1).
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0.0f ? ppu : 100.0f; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // The sprite stretched to width x height pixels with its colours multiplied by the tint's red, green
    // and blue (the tint's alpha is left to the caller). The reference stays valid until the next call.
    const Bitmap& Raster(int width, int height, Engine::Color tint = Engine::Color::White()) const;
    // How many rasters were made (tests: an SVG drawn twice at one size is rasterised once).
    std::uint64_t RasterCount() const { return rasterCount_; }

    static constexpr std::size_t MaxCachedRasters = 12;

private:
    Sprite() = default;
    Bitmap Render(int width, int height) const;

    struct Entry {
        int width;
        int height;
        std::uint32_t tint;
        std::uint64_t lastUse;
        Bitmap bitmap;
    };

    std::string name_;
    RsvgHandle* svg_ = nullptr;
    Bitmap png_;
    Engine::Vec2 size_{};
    SpriteBorder border_{};
    float pixelsPerUnit_ = 100.0f;
    mutable std::vector<Entry> cache_;
    mutable std::uint64_t useClock_ = 0;
    mutable std::uint64_t rasterCount_ = 0;
};

}  // namespace Render
