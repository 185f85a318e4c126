#pragma once

#include <cairo.h>

namespace Render {

// Adds a closed rounded rectangle to the current path; the radius is clamped to half the shorter side,
// and a radius of zero or less gives a plain rectangle.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace Render
