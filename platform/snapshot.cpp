// PNG snapshot of the framebuffer (through cairo).
#include <algorithm>

#include <cairo.h>

#include "platform/brovwin.h"
#include "platform/layer.h"

namespace scripted {

// Copies a rectangle of the framebuffer, each pixel looked up in the palette, into a cairo image
// and writes that as a PNG, holding the draw lock until it returns. Both corners belong to the
// rectangle and may come in either order.
bool savePng(const std::string& path, int x1, int y1, int x2, int y2) {
    layer::DrawGuard lock(layer::drawLock());
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, NPIXEL_X - 1);
    y2 = std::min(y2, NPIXEL_Y - 1);
    // Clipping leaves the corners crossed when the rectangle lies wholly off the screen.
    if (x1 > x2 || y1 > y2) return false;
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are found by cairo's stride, which may be larger than w * 4 bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const int p = layer::rawPixel(x1 + x, y1 + y);
            row[x] = p < 0 ? 0u : layer::paletteRGB(p);
        }
    }
    // cairo must be told of pixels written directly before it reads them.
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool savePng(const std::string& path) { return savePng(path, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }

}  // namespace scripted
