// The list renderer's fonts: the faces of the list's fonts and the hulls of their glyphs.
// No module reset: the fonts are loaded once and the hulls measured once; neither changes with a run.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

Schriften& schriften() {
    static Schriften s;  // kept for the whole run: cairo may cache the faces
    return s;
}

namespace {

// The convex hull (counter-clockwise on a y-up grid, without repeated points) of a set of points.
std::vector<std::pair<double, double>> konvexeHuelle(std::vector<std::pair<double, double>> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    auto kreuz = [](const std::pair<double, double>& o, const std::pair<double, double>& a,
                    const std::pair<double, double>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {  // lower chain
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, unten = k + 1; i > 0; --i) {  // upper chain
        while (k >= unten && kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);  // the last point is the first
    return h;
}

}  // namespace

// The hull of a glyph's outline, from its outline at a large size flattened into lines (hinting
// off, so that the outline scales with the size).
const std::vector<std::pair<double, double>>& glyphHuelle(cairo_font_face_t* f, unsigned long index) {
    auto& cache = schriften().huellen;
    const auto key = std::make_pair(f, index);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    constexpr double kGroesse = 64;
    std::vector<std::pair<double, double>> punkte;
    cairo_surface_t* flaeche = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* c = cairo_create(flaeche);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(c, o);
    cairo_font_options_destroy(o);
    cairo_set_font_face(c, f);
    cairo_set_font_size(c, kGroesse);
    // Curves in chords that stay within 3/64 of the size of them: a round glyph gets some ten
    // points on its hull, and the wide stroke around it (0.11 of the size on each side) covers
    // more than twice what the chords cut.
    cairo_set_tolerance(c, 3.0);
    const cairo_glyph_t g{index, 0, 0};
    cairo_glyph_path(c, &g, 1);
    cairo_path_t* pfad = cairo_copy_path_flat(c);
    if (pfad->status == CAIRO_STATUS_SUCCESS)
        for (int i = 0; i < pfad->num_data; i += pfad->data[i].header.length) {
            const cairo_path_data_t& d = pfad->data[i];
            if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO)
                punkte.emplace_back(pfad->data[i + 1].point.x / kGroesse, pfad->data[i + 1].point.y / kGroesse);
        }
    cairo_path_destroy(pfad);
    cairo_destroy(c);
    cairo_surface_destroy(flaeche);
    return cache.emplace(key, konvexeHuelle(std::move(punkte))).first->second;
}

}  // namespace zavrender
