// Sets two PNG pages side by side into one image, the first left, the second right, with a grey
// bar between them; a missing page is left white at the size of the other one.
//
//   pngpaar LINKS.png RECHTS.png ZIEL.png
//
// Exit code 0 when the image was written, 2 on a usage error, when neither page can be read or
// the image cannot be written.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Flaeche = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Flaeche lesen(const char* pfad) {
    Flaeche s(cairo_image_surface_create_from_png(pfad), &cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) s.reset();
    return s;
}

int breite(const Flaeche& s) { return s ? cairo_image_surface_get_width(s.get()) : 0; }
int hoehe(const Flaeche& s) { return s ? cairo_image_surface_get_height(s.get()) : 0; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: %s LINKS.png RECHTS.png ZIEL.png\n", argc > 0 ? argv[0] : "pngpaar");
        return 2;
    }
    const Flaeche links = lesen(argv[1]), rechts = lesen(argv[2]);
    if (!links && !rechts) {
        std::fprintf(stderr, "pngpaar: keine der Seiten kann gelesen werden: %s, %s\n", argv[1], argv[2]);
        return 2;
    }
    const int b = std::max(breite(links), breite(rechts)), h = std::max(hoehe(links), hoehe(rechts));
    const int fuge = 12;
    Flaeche bild(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * b + fuge, h), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(bild.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_rectangle(cr, b, 0, fuge, h);
    cairo_fill(cr);
    if (links) {
        cairo_set_source_surface(cr, links.get(), 0, 0);
        cairo_paint(cr);
    }
    if (rechts) {
        cairo_set_source_surface(cr, rechts.get(), b + fuge, 0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(bild.get(), argv[3]) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "pngpaar: das Bild kann nicht geschrieben werden: %s\n", argv[3]);
        return 2;
    }
    return 0;
}
