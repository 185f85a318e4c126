#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/PixelRect.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace Render {

// Cairo drawing into a Bitmap: executes draw commands (rounded shapes anti-aliased, sprites in every image
// mode with tint and alpha, Pango text, rect clips, image masks and inverted masks, any affine transform).
// The bitmap must outlive the canvas.
class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Limits everything drawn after it, clears included, to these device rectangles (none: nothing).
    void ClipTo(const std::vector<PixelRect>& rects);
    void Clear(Engine::Color color);
    void Draw(const DrawCommand& command);
    // Ends open clips and masks (a list that forgot a Pop still leaves the canvas usable).
    void Finish();

    cairo_t* Cairo() const { return cr_; }

private:
    void DrawRect(const DrawCommand& c);
    void DrawImage(const DrawCommand& c, float alpha);
    void DrawText(const DrawCommand& c);
    void PushClip(const DrawCommand& c);
    void PushMask(const DrawCommand& c);
    void PopMask();

    Bitmap& target_;
    cairo_t* cr_ = nullptr;
    enum class Open { Clip, Mask };
    std::vector<Open> open_;
    std::vector<DrawCommand> masks_;
};

}  // namespace Render
