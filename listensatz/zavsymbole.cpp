// The list renderer's drawing helpers: the icons of symbol files, the hatches of filled areas
// and the colour scale of contour plots.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

// Whether the tree draws an icon for the symbol file (symbolZeichnen).
bool symbolBekannt(const std::string& name) {
    // Upper-casing a copy makes the match independent of case. The cast to unsigned char is needed
    // because std::toupper is undefined for the negative values that a signed char takes outside
    // ASCII.
    std::string n;
    for (char ch : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The keywords are those that symbolZeichnen branches on and must stay in step with it; a key
    // added only here would announce an icon that is then left blank. They match anywhere in the
    // name, so a path or an extension does no harm.
    for (const char* k : {"EINWIRKUNG", "FOLDER", "LOADCASE", "IMPERF"})
        if (n.find(k) != std::string::npos) return true;
    return false;
}

// Icons of the symbol files of the tree drawings and symbol records (drawn in place of the
// installation's pictures): a box of size g with its top left corner at (x, y).
void symbolZeichnen(cairo_t* c, const std::string& name, double x, double y, double g) {
    std::string n;
    for (char ch : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // The save keeps the caller's dash, width and colour out of reach of the changes below. It
    // does not cover cairo's current path, so the caller must not have an unfinished path when
    // calling this.
    cairo_save(c);
    cairo_set_dash(c, nullptr, 0, 0);
    cairo_set_line_width(c, g * 0.07);
    // The order of the tests decides for names that hold several keywords: EINWIRKUNG wins over
    // FOLDER, and FOLDER over LOADCASE and IMPERF.
    if (n.find("EINWIRKUNG") != std::string::npos) {
        cairo_rectangle(c, x, y, g, g);
        cairo_set_source_rgb(c, 0.16, 0.3, 0.55);
        cairo_fill(c);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_move_to(c, x + g * 0.5, y + g * 0.15);
        cairo_line_to(c, x + g * 0.5, y + g * 0.62);
        cairo_stroke(c);
        // The arrow head starts at 0.5 g, above the end of the shaft at 0.62 g, so the two overlap
        // without a gap.
        cairo_move_to(c, x + g * 0.28, y + g * 0.5);
        cairo_line_to(c, x + g * 0.5, y + g * 0.85);
        cairo_line_to(c, x + g * 0.72, y + g * 0.5);
        cairo_close_path(c);
        cairo_fill(c);
    } else if (n.find("FOLDER") != std::string::npos) {
        // This only tints the folder. "IMPERF" does not contain "IMPR", so a folder name with
        // IMPERF alone keeps the yellow fill.
        const bool imp = n.find("IMPR") != std::string::npos;
        cairo_move_to(c, x, y + g * 0.2);
        cairo_line_to(c, x + g * 0.4, y + g * 0.2);
        cairo_line_to(c, x + g * 0.5, y + g * 0.32);
        cairo_line_to(c, x + g, y + g * 0.32);
        cairo_line_to(c, x + g, y + g * 0.9);
        cairo_line_to(c, x, y + g * 0.9);
        cairo_close_path(c);
        if (imp)
            cairo_set_source_rgb(c, 0.95, 0.85, 0.85);
        else
            cairo_set_source_rgb(c, 0.98, 0.88, 0.55);
        // The path must survive the fill because the outline is stroked along it next.
        cairo_fill_preserve(c);
        cairo_set_source_rgb(c, 0.35, 0.3, 0.1);
        cairo_stroke(c);
    } else if (n.find("LOADCASE") != std::string::npos || n.find("IMPERF") != std::string::npos) {
        cairo_move_to(c, x + g * 0.15, y + g * 0.05);
        cairo_line_to(c, x + g * 0.65, y + g * 0.05);
        cairo_line_to(c, x + g * 0.85, y + g * 0.25);
        cairo_line_to(c, x + g * 0.85, y + g * 0.95);
        cairo_line_to(c, x + g * 0.15, y + g * 0.95);
        cairo_close_path(c);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill_preserve(c);
        cairo_set_source_rgb(c, 0.2, 0.2, 0.2);
        cairo_stroke(c);
        // The three text lines lie at 0.42, 0.58 and 0.74 of the height. They form one path, and
        // cairo reads the line width only when stroking, so the thinner width set after the loop
        // applies to all three.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(c, x + g * 0.28, y + g * (0.42 + 0.16 * k));
            cairo_line_to(c, x + g * 0.72, y + g * (0.42 + 0.16 * k));
        }
        cairo_set_line_width(c, g * 0.05);
        cairo_stroke(c);
        if (n.find("IMPERF") != std::string::npos) {
            cairo_move_to(c, x + g * 0.2, y + g * 0.9);
            cairo_line_to(c, x + g * 0.8, y + g * 0.3);
            cairo_set_source_rgb(c, 0.7, 0.1, 0.1);
            cairo_stroke(c);
        }
    }
    // Pictures of other symbol files are not held by the tree: they stay blank.
    cairo_restore(c);
}

// Maps a pattern number to a hatch. The numbers with a hatch of their own come first, since 55, 59
// and 64 would otherwise fall to the grey range, and 4, 14, 24 and 34 to Senkrecht.
Schraffur schraffurVon(int muster) {
    switch (muster) {
    case 55:
    case 64:
        return Schraffur::Schwarz;
    case 59:
        return Schraffur::Beton;
    case 4:
        return Schraffur::Sand;
    case 14:
        return Schraffur::Ton;
    case 24:
        return Schraffur::Kies;
    case 34:
        return Schraffur::Fels;
    default:
        break;
    }
    if (muster < 4 || muster >= 40) return Schraffur::Grau;  // the plain fills
    static const Schraffur reihe[] = {Schraffur::Diagonal, Schraffur::Gegen, Schraffur::Kreuz, Schraffur::Waagrecht,
                                      Schraffur::Senkrecht};
    // Only 4 to 39 get here, so the cast is harmless. The order of the table is the assignment: 5
    // gives Diagonal, 6 Gegen, 8 Waagrecht, 9 Senkrecht, and 10 Diagonal again.
    return reihe[static_cast<unsigned>(muster) % 5u];
}

// Builds a repeating tile for the hatch; grau, from 0 to 1, matters only for Schraffur::Grau. The
// caller owns the returned pattern and must release it with cairo_pattern_destroy.
cairo_pattern_t* schraffurMuster(Schraffur s, double grau) {
    const double t = 0.3;  // tile size in cm
    // A recording surface holds whole units: the tile is drawn ten times as large (3 units) and
    // the pattern's matrix scales it back, so that it repeats every 0.3 cm.
    constexpr double kFein = 10.0;
    cairo_rectangle_t r{0, 0, t * kFein, t * kFein};
    cairo_surface_t* flaeche = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &r);
    cairo_t* c = cairo_create(flaeche);
    // From here on coordinates, radii and line widths are in cm.
    cairo_scale(c, kFein, kFein);
    // The white ground makes the tile opaque; the plain line hatches below rely on it, while the
    // others paint their own ground over it.
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    cairo_set_source_rgb(c, 0.2, 0.2, 0.2);
    cairo_set_line_width(c, 0.016);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    auto linie = [&](double a, double b, double cc, double d) {
        cairo_move_to(c, a, b);
        cairo_line_to(c, cc, d);
    };
    auto punkt = [&](double x, double y, double rad) {
        // Without a new sub-path cairo_arc would draw a straight line from the end of the previous
        // circle to the start of this one.
        cairo_new_sub_path(c);
        cairo_arc(c, x, y, rad, 0, 2 * std::numbers::pi);
    };
    switch (s) {
    case Schraffur::Grau:
        cairo_set_source_rgb(c, grau, grau, grau);
        cairo_paint(c);
        break;
    case Schraffur::Schwarz:
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_paint(c);
        break;
    case Schraffur::Sand:  // dots
        cairo_set_source_rgb(c, 0.99, 0.96, 0.86);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.3, 0.25, 0.15);
        // Each dot lies wholly inside the tile, so none is cut at a seam.
        punkt(0.05, 0.07, 0.018);
        punkt(0.2, 0.04, 0.018);
        punkt(0.12, 0.18, 0.018);
        punkt(0.26, 0.22, 0.018);
        punkt(0.04, 0.26, 0.018);
        cairo_fill(c);
        break;
    case Schraffur::Kies:  // small circles
        cairo_set_source_rgb(c, 0.97, 0.95, 0.88);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.3, 0.25, 0.15);
        punkt(0.08, 0.08, 0.04);
        punkt(0.23, 0.21, 0.035);
        cairo_stroke(c);
        break;
    case Schraffur::Ton:  // short horizontal dashes in rows
        cairo_set_source_rgb(c, 0.93, 0.9, 0.84);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.3, 0.25, 0.2);
        linie(0.02, 0.07, 0.13, 0.07);
        linie(0.17, 0.07, 0.28, 0.07);
        // The first and last dash of this row are the same one seen from both sides of the seam:
        // -0.06 + 0.3 = 0.24. Changing one means changing the other.
        linie(-0.06, 0.22, 0.05, 0.22);
        linie(0.09, 0.22, 0.2, 0.22);
        linie(0.24, 0.22, 0.35, 0.22);
        cairo_stroke(c);
        break;
    case Schraffur::Fels:
        cairo_set_source_rgb(c, 0.9, 0.9, 0.9);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.25, 0.25, 0.25);
        // Strokes join the midpoints of the tile's edges, so they meet those of the neighbouring
        // tiles.
        linie(0, 0.15, 0.15, 0);
        linie(0.15, 0.3, 0.3, 0.15);
        linie(0.15, 0, 0.3, 0.15);
        cairo_stroke(c);
        break;
    case Schraffur::Beton:  // light grey with diagonal lines
        cairo_set_source_rgb(c, 0.86, 0.86, 0.86);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.35, 0.35, 0.35);
        linie(0, t, t, 0);
        // The two short strokes run through the corners (0, 0) and (t, t), where the diagonals of
        // neighbouring tiles pass. They supply the part of the line width that reaches into this
        // tile; without them the lines would be notched at the corners.
        linie(-0.1, 0.1, 0.1, -0.1);
        linie(t - 0.1, t + 0.1, t + 0.1, t - 0.1);
        cairo_stroke(c);
        break;
    case Schraffur::Diagonal:
        linie(0, t, t, 0);
        linie(-0.1, 0.1, 0.1, -0.1);
        linie(t - 0.1, t + 0.1, t + 0.1, t - 0.1);
        cairo_stroke(c);
        break;
    case Schraffur::Gegen:
        // The mirror image of Diagonal, with the short strokes at the other two corners.
        linie(0, 0, t, t);
        linie(-0.1, t - 0.1, 0.1, t + 0.1);
        linie(t - 0.1, -0.1, t + 0.1, 0.1);
        cairo_stroke(c);
        break;
    case Schraffur::Kreuz:
        linie(0, t, t, 0);
        linie(0, 0, t, t);
        cairo_stroke(c);
        break;
    case Schraffur::Waagrecht:
        linie(0, t / 2, t, t / 2);
        cairo_stroke(c);
        break;
    case Schraffur::Senkrecht:
        linie(t / 2, 0, t / 2, t);
        cairo_stroke(c);
        break;
    }
    cairo_destroy(c);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(flaeche);
    // The pattern holds its own reference to the surface, so this drops only the local one.
    cairo_surface_destroy(flaeche);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // A pattern matrix maps user space to pattern space, hence kFein and not its inverse: 0.3 cm
    // on the page becomes 3 units of the tile.
    cairo_matrix_init_scale(&m, kFein, kFein);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

// Colour of a value between the bounds of a contour plot (blue, cyan, green, yellow, red).
void farbskala(double t, double rgb[3]) {
    // t is the position between the bounds, not the value itself. NaN and both infinities become
    // 0, thus blue, which also keeps the cast to int below defined.
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    static const double stufen[5][3] = {
        {0.15, 0.25, 0.85}, {0.1, 0.75, 0.9}, {0.2, 0.8, 0.25}, {0.98, 0.9, 0.15}, {0.9, 0.15, 0.1}};
    const double f = t * 4;
    // The cap at 3 keeps stufen[i + 1] inside the table: t = 1 gives f = 4, i = 3 and u = 1,
    // exactly the last colour. For t = 0.3, f = 1.2 gives i = 1 and u = 0.2, so the result is
    // about (0.12, 0.76, 0.77).
    const int i = std::min(3, static_cast<int>(f));
    const double u = f - i;
    for (int k = 0; k < 3; ++k) rgb[k] = stufen[i][k] * (1 - u) + stufen[i + 1][k] * u;
}

}  // namespace zavrender
