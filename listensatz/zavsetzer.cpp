// The list renderer's layout: the document set on A4 pages with head and foot (Setzer lays
// out and draws on cairo), the passes that count the pages, and the laid-out boxes and lines.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

namespace {

constexpr double kLinks = 2.0, kRechts = 19.5, kOben = 2.3, kUnten = 27.8;
// The factor by which a section picture codes its size (width times height in cm) in its head.
constexpr double kBildFaktor = 1710.0;
constexpr double kKopfLinie = 1.75, kFussLinie = 28.25;
// The text size of a strip graphic's rows and the gap a text keeps to the next one of its row.
// A text too long for its room by far is set in two lines of the smaller size.
constexpr double kStreifenSchrift = 0.27, kStreifenLuecke = 0.15, kStreifenZweizeilig = 0.2;
constexpr double kZeile = 0.42;
// The lines of lead-in texts that go along with a heading to the beginning of what follows them.
constexpr size_t kVorspannZeilen = 6;

void schriftOptionen(cairo_t* cr) {
    // Metrics do not depend on the resolution: PDF and PNG pages break at the same places.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// One character of valid UTF-8 at p (before ende) as a code point below U+D800 and not zero: its
// length in bytes, 0 for any other byte sequence (longer forms, surrogates and the planes above
// are left to cairo's own reading).
int utf8Zeichen(const char* p, const char* ende, char32_t& u) {
    const auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p[i]); };
    const std::ptrdiff_t rest = ende - p;
    const unsigned char c = b(0);
    if (c < 0x80) {
        u = c;
        return c != 0 ? 1 : 0;
    }
    if ((c >> 5) == 6 && rest >= 2 && (b(1) >> 6) == 2) {
        u = (static_cast<char32_t>(c & 0x1F) << 6) | (b(1) & 0x3F);
        return u >= 0x80 ? 2 : 0;
    }
    if ((c >> 4) == 14 && rest >= 3 && (b(1) >> 6) == 2 && (b(2) >> 6) == 2) {
        u = (static_cast<char32_t>(c & 0x0F) << 12) | (static_cast<char32_t>(b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        return u >= 0x800 && u < 0xD800 ? 3 : 0;
    }
    return 0;
}

// Where cairo_move_to puts a point of the page, read back as cairo_get_current_point gives it: to
// device space by the page's matrix, onto cairo's fixed-point grid (24.8 bits, rounded to the
// nearest by its magic-number addition) and back by the matrix's inverse, worked out here for a
// page whose matrix is a plain scale and whose surface has no device transform (gilt false
// otherwise: the caller asks cairo).
struct Punktraster {
    explicit Punktraster(cairo_t* c) {
        cairo_matrix_t m;
        cairo_get_matrix(c, &m);
        cairo_surface_t* ziel = cairo_get_target(c);
        double ox = 1, oy = 1, sx = 0, sy = 0;
        cairo_surface_get_device_offset(ziel, &ox, &oy);
        cairo_surface_get_device_scale(ziel, &sx, &sy);
        // The inverse as cairo keeps it (built up with the matrix, not inverted here).
        double ixx = 1, iyx = 0, ixy = 0, iyy = 1, ix0 = 0, iy0 = 0;
        cairo_device_to_user_distance(c, &ixx, &iyx);
        cairo_device_to_user_distance(c, &ixy, &iyy);
        cairo_device_to_user(c, &ix0, &iy0);
        gilt = cairo_status(c) == CAIRO_STATUS_SUCCESS && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0 && ox == 0 &&
               oy == 0 && sx == 1 && sy == 1 && ixy == 0 && iyx == 0 && ix0 == 0 && iy0 == 0 && std::isfinite(m.xx) &&
               std::isfinite(m.yy) && std::isfinite(ixx) && std::isfinite(iyy);
        xx = m.xx;
        yy = m.yy;
        inv_xx = ixx;
        inv_yy = iyy;
    }
    // The glyph at (x, y) appended to lauf at the point cairo keeps; false (nothing appended)
    // for a point far off the page, which the caller leaves to cairo.
    bool auf(double x, double y, std::vector<cairo_glyph_t>& lauf) const {
        const double dx = xx * x, dy = yy * y;
        if (!(std::fabs(dx) < 1e6 && std::fabs(dy) < 1e6)) return false;
        lauf.push_back(cairo_glyph_t{0, inv_xx * (static_cast<double>(fest(dx)) / 256.0),
                                     inv_yy * (static_cast<double>(fest(dy)) / 256.0)});
        return true;
    }
    bool gilt = false;

private:
    // cairo's conversion to its fixed point: the low word of d + 1.5 · 2^44.
    static int32_t fest(double d) {
        const double t = d + 26388279066624.0;
        uint64_t bits;
        std::memcpy(&bits, &t, sizeof bits);
        return static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFFu));
    }
    double xx = 1, yy = 1, inv_xx = 1, inv_yy = 1;
};

// The glyph and the advance of each character in one scaled font, as
// cairo_scaled_font_text_to_glyphs gives them (user space).
class GlyphTafel {
public:
    struct Mass {
        unsigned long index = 0;
        double dx = 0, dy = 0;
        bool bekannt = false;  // looked up
        bool gilt = false;     // one glyph with one cluster
    };
    // The character u (the n bytes at p) in the scaled font sf; nullptr when it is no single glyph.
    const Mass* mass(cairo_scaled_font_t* sf, char32_t u, const char* p, int n) {
        Mass& m = u < latein_.size() ? latein_[u] : weitere_[u];
        if (!m.bekannt) m = nachschlagen(sf, p, n);
        return m.gilt ? &m : nullptr;
    }
    // The characters of a text (UTF-8) in the scaled font sf, one after the other: f(entry, its
    // length in bytes) for each. False at the first character that is no single glyph here (or
    // bytes utf8Zeichen does not take), where the caller leaves the text to cairo.
    template <typename F>
    bool zeichenweise(cairo_scaled_font_t* sf, const std::string& utf8, F&& f) {
        const char* p = utf8.data();
        const char* const ende = p + utf8.size();
        while (p < ende) {
            char32_t u = 0;
            const int n = utf8Zeichen(p, ende, u);
            if (n == 0) return false;
            const Mass* m = mass(sf, u, p, n);
            if (!m) return false;
            f(*m, n);
            p += n;
        }
        return true;
    }

private:
    static Mass nachschlagen(cairo_scaled_font_t* sf, const char* p, int n) {
        Mass m;
        m.bekannt = true;
        cairo_glyph_t* g = nullptr;
        int ng = 0, nc = 0;
        cairo_text_cluster_t* cl = nullptr;
        cairo_text_cluster_flags_t flags{};
        if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, p, n, &g, &ng, &cl, &nc, &flags) == CAIRO_STATUS_SUCCESS &&
            ng == 1 && nc == 1 && cl[0].num_bytes == n && cl[0].num_glyphs == 1 && flags == 0 && g[0].x == 0 &&
            g[0].y == 0) {
            // The advance of a glyph set at the origin is its metrics' advance as it stands.
            cairo_text_extents_t e;
            cairo_scaled_font_glyph_extents(sf, g, 1, &e);
            if (cairo_scaled_font_status(sf) == CAIRO_STATUS_SUCCESS) {
                m.index = g[0].index;
                m.dx = e.x_advance;
                m.dy = e.y_advance;
                m.gilt = true;
            }
        }
        cairo_glyph_free(g);
        cairo_text_cluster_free(cl);
        return m;
    }
    std::array<Mass, 256> latein_{};
    std::unordered_map<char32_t, Mass> weitere_;
};

// The glyph tables of the scaled fonts a pass shows texts in; each scaled font is held while its
// table lives, so that its address names it.
class GlyphTafeln {
public:
    GlyphTafeln() = default;
    GlyphTafeln(const GlyphTafeln&) = delete;
    GlyphTafeln& operator=(const GlyphTafeln&) = delete;
    ~GlyphTafeln() { leeren(); }
    // The scaled font of cr's font face and size on its page, when the font and page matrices are
    // plain scales (nullptr otherwise, or for a font in error). Found by the face, the two scales
    // and the kind of surface, which fix the scaled font with the font options every page sets.
    cairo_scaled_font_t* schriftVon(cairo_t* cr) {
        cairo_matrix_t m, seite;
        cairo_get_font_matrix(cr, &m);
        cairo_get_matrix(cr, &seite);
        if (m.xy != 0 || m.yx != 0 || m.xx != m.yy || seite.xy != 0 || seite.yx != 0 || seite.xx != seite.yy)
            return nullptr;
        const Schluessel k{cairo_get_font_face(cr), m.xx, seite.xx,
                           static_cast<int>(cairo_surface_get_type(cairo_get_target(cr)))};
        for (const auto& [a, sf] : schriften_)
            if (a.schrift == k.schrift && a.groesse == k.groesse && a.seite == k.seite && a.art == k.art) return sf;
        cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
        if (!von(sf)) return nullptr;  // (holds sf)
        schriften_.emplace_back(k, sf);
        return sf;
    }
    // The table of sf; nullptr for a font in error.
    GlyphTafel* von(cairo_scaled_font_t* sf) {
        if (!sf || cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) return nullptr;
        if (letzte_ < tafeln_.size() && tafeln_[letzte_].first == sf) return tafeln_[letzte_].second.get();
        for (size_t i = 0; i < tafeln_.size(); ++i)
            if (tafeln_[i].first == sf) {
                letzte_ = i;
                return tafeln_[i].second.get();
            }
        if (tafeln_.size() >= 64) leeren();  // bounded: a pass uses a few faces and sizes
        tafeln_.emplace_back(cairo_scaled_font_reference(sf), std::make_unique<GlyphTafel>());
        letzte_ = tafeln_.size() - 1;
        return tafeln_.back().second.get();
    }

private:
    void leeren() {
        for (auto& t : tafeln_) cairo_scaled_font_destroy(t.first);
        tafeln_.clear();
        schriften_.clear();
        letzte_ = 0;
    }
    struct Schluessel {
        cairo_font_face_t* schrift;
        double groesse, seite;
        int art;
    };
    std::vector<std::pair<cairo_scaled_font_t*, std::unique_ptr<GlyphTafel>>> tafeln_;
    std::vector<std::pair<Schluessel, cairo_scaled_font_t*>> schriften_;  // each held in tafeln_
    size_t letzte_ = 0;
};

class Setzer {
public:
    explicit Setzer(Seiten& s) : s_(s) {}

    void setzen(const Dokument& doc) {
        if (s_.layout) {
            s_.layout->left = kLinks;
            s_.layout->right = kRechts;
            s_.layout->top = kOben;
            s_.layout->bottom = kUnten;
        }
        // The first contents entry names the first page.
        for (const Element& e : doc.elemente)
            if (e.art == Art::Inhalt) {
                seitenKopf_ = e.zeilen.front();
                break;
            }
        breiteBis_ = nebenBloecke(doc);
        neueSeite();
        for (size_t i = 0; i < doc.elemente.size(); ++i) {
            rechtsBis_ = breiteBis_[i];
            const Element& e = doc.elemente[i];
            const bool inhalt = e.art != Art::Satz && e.art != Art::Inhalt;
            // A short text right after a heading (a note, a line that leads into a table) goes
            // with the heading, and so does the beginning of the table or drawing after it; after
            // such a text another heading or text begins a block of its own. The lines of a lead-in
            // are paragraphs of their own: up to kVorspannZeilen of them in a row go along together
            // ("s_1 = Σ(...)" and "tan α = ..." over their table).
            // (So do the layout records before that text: a room the writer reserves for the next
            // heading does not leave the first heading alone, as its short text went with it.)
            const Element* folgt = inhalt ? &e : naechstesInhaltElement(doc, i);
            const bool weiterVorspann =
                folgt && istVorspann(*folgt) && vorspannZeilen_ + folgt->zeilen.size() <= kVorspannZeilen;
            // A heading whose lead-in leads into its first sub-section ("5.4. Setzungen", its
            // lines, "5.4.1. ...") goes along with that sub-section as with a table: where the
            // sub-section moves to the next page, the heading and its lead-in go with it.
            const bool unterabschnitt = gehalten_ && folgt && kopf_ >= 0 && istUeberschrift(*folgt) &&
                                        istUnterabschnitt(doc.elemente[static_cast<size_t>(kopf_)], *folgt);
            if (gehalten_ && folgt && folgt->art == Art::Absatz && !weiterVorspann && !unterabschnitt) {
                kopf_ = -1;
                ersterPlatz_ = false;
            }
            if (inhalt) gehalten_ = false;
            if (inhalt) {
                // (A heading that follows headings which begin the page stays with them.)
                const auto umbruch = s_.kopfUmbruch.find(i);
                if (umbruch != s_.kopfUmbruch.end() && y_ > kOben + 0.01 && !nurKoepfe_ &&
                    y_ + umbruch->second > kUnten) {
                    // A heading right before it goes along (a chapter heading before a section's).
                    if (kopf_ >= 0) verwaistMerken(y_ - kopfY_ + umbruch->second);
                    neueSeite();
                }
                imInhalt_ = true;
            }
            legendeDanach_ = e.art == Art::Tabelle  ? legendeNach(doc, i)
                             : e.art == Art::Grafik ? legendeNachBild(doc, i)
                                                    : 0;
            abschlussDanach_ = e.art == Art::Absatz ? abschlussNach(doc, i) : 0.0;
            vorBild_ = e.art == Art::Satz && naechsterInhalt(doc, i) == Art::Grafik;
            halten_ = inhalt && kopf_ >= 0 && ersterPlatz_ && istVorspann(e) &&
                      vorspannZeilen_ + e.zeilen.size() <= kVorspannZeilen;
            const double anfangY = y_;
            element_ = static_cast<int>(i);
            rolle_ = istUeberschrift(e) ? "heading" : istAbschluss(e) ? "verdict" : istLegende(e) ? "legend" : "";
            element(e);
            rolle_ = "";
            element_ = -1;
            legendeDanach_ = 0;
            abschlussDanach_ = 0;
            if (inhalt && !istUeberschrift(e)) nurKoepfe_ = false;
            if (inhalt && halten_) {
                imInhalt_ = false;
                halten_ = false;
                gehalten_ = true;
                vorspannZeilen_ += e.zeilen.size();
            } else if (inhalt) {
                imInhalt_ = false;
                vorspannZeilen_ = 0;
                kopf_ = istUeberschrift(e) ? static_cast<long>(i) : -1;
                if (kopf_ >= 0) kopfY_ = std::max(anfangY, kOben);
                // Until something is drawn after the heading, a page break leaves it alone at the
                // foot of its page (see platz); layout records in between draw nothing.
                ersterPlatz_ = kopf_ >= 0;
            }
        }
        rechtsBis_ = 0;
        marken(links(), y_);
        seiteAbschliessen();
    }

private:
    // The lines that close element i and go with its end (in lines of a table): the result
    // lines and verdicts right after it (each with the room around it) and the legend after
    // them (layout records in between draw nothing), else 0.
    static size_t legendeNach(const Dokument& doc, size_t i) {
        size_t n = 0;
        for (size_t j = i + 1; j < doc.elemente.size(); ++j) {
            const Element& e = doc.elemente[j];
            if (e.art == Art::Satz) continue;
            if (istAbschluss(e)) {
                n += e.zeilen.size() * 2;
                continue;
            }
            if (istLegende(e)) n += e.titel.size();
            break;
        }
        return n;
    }

    // The room of the verdicts and comparisons right after paragraph i (layout records in
    // between draw nothing), which its last line takes along to the next page; 0 where there
    // are none or they would take more than a third of a page.
    static double abschlussNach(const Dokument& doc, size_t i) {
        double raum = 0;
        for (size_t j = i + 1; j < doc.elemente.size(); ++j) {
            const Element& e = doc.elemente[j];
            if (e.art == Art::Satz) continue;
            if (!istAbschluss(e)) break;
            raum += static_cast<double>(e.zeilen.size()) * kZeile + std::max(0.0, e.abstandVor) +
                    std::max(0.0, e.abstandNach);
        }
        return raum <= (kUnten - kOben) / 3 ? raum : 0.0;
    }

    // The first element after i that is not a layout record, or none.
    static const Element* naechstesInhaltElement(const Dokument& doc, size_t i) {
        for (size_t j = i + 1; j < doc.elemente.size(); ++j)
            if (doc.elemente[j].art != Art::Satz && doc.elemente[j].art != Art::Inhalt) return &doc.elemente[j];
        return nullptr;
    }

    // The number a heading begins with ("5.4." of "5.4. Setzungen"), or none.
    static std::string kopfNummer(const Element& e) {
        if (e.zeilen.empty()) return {};
        const std::string t = trim(klartext(e.zeilen.front()));
        const size_t ende = t.find_first_not_of("0123456789.");
        const std::string n = t.substr(0, ende);
        return !n.empty() && n.back() == '.' && n.front() != '.' ? n : std::string();
    }

    // Whether heading b heads a sub-section of heading a: its number goes on from a's.
    static bool istUnterabschnitt(const Element& a, const Element& b) {
        const std::string na = kopfNummer(a), nb = kopfNummer(b);
        return !na.empty() && nb.size() > na.size() && nb.compare(0, na.size(), na) == 0;
    }

    // A short text that may lead from a heading into what follows it: a paragraph of two lines
    // at most that is neither a heading nor a verdict.
    static bool istVorspann(const Element& e) {
        return e.art == Art::Absatz && !e.zeilen.empty() && e.zeilen.size() <= 2 && !istUeberschrift(e) &&
               !istAbschluss(e);
    }

    // The kind of the first element after i that is not a layout record (Satz at the end).
    static Art naechsterInhalt(const Dokument& doc, size_t i) {
        for (size_t j = i + 1; j < doc.elemente.size(); ++j)
            if (doc.elemente[j].art != Art::Satz) return doc.elemente[j].art;
        return Art::Satz;
    }

    // The lines of the legend that closes a picture with the tables set beside it (and their
    // result lines), else 0: the picture begins on a page that holds that legend below it.
    static size_t legendeNachBild(const Dokument& doc, size_t i) {
        int tabellen = 0;
        for (size_t j = i + 1; j < doc.elemente.size(); ++j) {
            const Element& e = doc.elemente[j];
            if (e.art == Art::Satz || istAbschluss(e)) continue;
            if (istLegende(e)) return tabellen > 0 ? e.titel.size() : 0;
            if (e.art != Art::Tabelle || e.zeilen.empty() || ++tabellen > 2) return 0;
        }
        return 0;
    }

    size_t legendeDanach_ = 0;    // the lines of the legend after the table or picture being set
    double abschlussDanach_ = 0;  // the room of the verdicts after the paragraph being set
    bool vorBild_ = false;        // the layout record being set comes right before a drawing
    int element_ = -1;            // the element being set (for the layout's boxes)
    const char* rolle_ = "";      // its part in the list: "heading", "verdict", "legend" or none
    long kopf_ = -1;              // the element number of a heading just set, else -1
    bool ersterPlatz_ = false;    // nothing has been drawn after that heading yet
    bool imInhalt_ = false;       // an element that draws is being set (not a layout record)
    bool halten_ = false;         // it is a short text that goes with the heading before it
    bool nurKoepfe_ = true;       // nothing but headings since the top of the page
    bool gehalten_ = false;       // the element before was such a short text
    size_t vorspannZeilen_ = 0;   // the lines of the short texts that go with the heading kopf_
    double kopfY_ = 0;            // where the heading kopf_ begins on its page

    cairo_t* cr() { return s_.cr; }

    // The font schrift set last (for the line breaks kept across passes).
    cairo_font_face_t* letzteSchrift_ = nullptr;
    double letzteGroesse_ = 0;
    std::vector<std::vector<Stueck>> eigenerUmbruch_;  // a break without a store of breaks
    std::pair<size_t, std::vector<double>> eigeneTabellenMasse_;
    std::vector<Stueck> eigeneStuecke_;

    // Blocks that a later block is set beside: after a block the writer goes back up (RESTOREY)
    // and sets the next one at a larger left margin (MARGINS). The lines of such a block are
    // wrapped before that margin, so that the two stand side by side. Per element: the right end
    // of its lines, 0 where the page's margin holds.
    static std::vector<double> nebenBloecke(const Dokument& doc) {
        std::vector<double> bis(doc.elemente.size(), 0.0);
        double rand = 0;
        for (size_t i = 0; i < doc.elemente.size(); ++i) {
            const Element& e = doc.elemente[i];
            if (e.art == Art::Satz && e.satz.kind == zav::RecordKind::Margins && std::isfinite(e.satz.left))
                rand = std::clamp(e.satz.left, 0.0, 15.0);
            if (e.art != Art::Tabelle && e.art != Art::Absatz) continue;
            bool zurueck = false;
            for (size_t j = i + 1; j < doc.elemente.size() && doc.elemente[j].art == Art::Satz; ++j) {
                const zav::Record& r = doc.elemente[j].satz;
                if (r.kind == zav::RecordKind::RestoreY) zurueck = true;
                if (zurueck && r.kind == zav::RecordKind::Margins && std::isfinite(r.left) &&
                    std::clamp(r.left, 0.0, 15.0) > rand + 2.0) {
                    bis[i] = kLinks + std::clamp(r.left, 0.0, 15.0) - 0.3;
                    break;
                }
            }
        }
        return bis;
    }

    // The right end of the lines of the block being set. Beside a drawing set further right (at
    // a larger left margin, the writer then went back up to its top) the lines end before it.
    double zeilenEnde() const {
        double ende = rechtsBis_ > links() + 2.0 ? std::min(rechts(), rechtsBis_) : rechts();
        if (nebenBildRechts()) ende = std::min(ende, bildRechts_.x0 - 0.3);
        return ende;
    }
    // Whether what begins at y_ stands beside that drawing (a line that only touches the foot of
    // the drawing's window keeps its room).
    bool nebenBildRechts() const {
        return bildRechts_.seite == s_.seite && y_ + 0.3 < bildRechts_.y1 && y_ + kZeile > bildRechts_.y0 &&
               bildRechts_.x0 - 0.3 > links() + 2.0;
    }

    // A block is not set over the block before it: when the writer moved up (by more than the
    // room that block kept below) and the new block stands in the columns of the one before, it
    // begins below the last line of that one. A block set beside another (a larger left
    // margin, as for the marks at the right margin) keeps its place.
    void blockBeginnen() {
        if (letzter_.seite == s_.seite && y_ < letzter_.y1 && links() < letzter_.x1 - 0.05 &&
            zeilenEnde() > letzter_.x0 + 0.05)
            y_ = letzter_.y1 + 0.08;
        block_ = Blockrand{};
    }
    void blockBeenden() {
        block_.seite = s_.seite;
        letzter_ = block_.x1 > block_.x0 ? block_ : Blockrand{};
    }

    double links() const { return kLinks + randLinks_; }
    double rechts() const { return std::max(links() + 2.0, kRechts - randRechts_); }

    void box(double x0, double y0, double x1, double y1, const std::string& text, const char* kind, int block = -1) {
        if (!offeneMarken_.empty() && std::strcmp(kind, "head") != 0 && std::strcmp(kind, "foot") != 0)
            marken(links(), y0);
        if (std::strcmp(kind, "table") == 0) ausdehnung_ = std::max(ausdehnung_, x1);
        if (std::strcmp(kind, "table") == 0 || std::strcmp(kind, "caption") == 0 || std::strcmp(kind, "text") == 0) {
            block_.x0 = std::min(block_.x0, x0);
            block_.x1 = std::max(block_.x1, x1);
            block_.y1 = std::max(block_.y1, y1);
        }
        if (!s_.layout) return;
        Box b;
        b.page = s_.seite;
        b.x0 = x0;
        b.y0 = y0;
        b.x1 = x1;
        b.y1 = y1;
        b.text = text;
        b.kind = kind;
        b.block = block;
        b.element = element_;
        b.role = rolle_;
        s_.layout->boxes.push_back(std::move(b));
    }

    // A line of the page as the layout records it (the checks of the layout: which texts it
    // runs through).
    void linie(double x0, double y0, double x1, double y1, const char* kind, int block = -1) {
        if (!s_.layout) return;
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        if (klipp_.aktiv) {
            // Only the part inside the drawing's clip is on the page.
            double t0 = 0, t1 = 1;
            if (!strecke::imKasten(x0, y0, x1, y1, klipp_.x0, klipp_.y0, klipp_.x1, klipp_.y1,
                                   strecke::Rand::Geschlossen, t0, t1))
                return;
            const double dx = x1 - x0, dy = y1 - y0;
            x1 = x0 + t1 * dx;
            y1 = y0 + t1 * dy;
            x0 += t0 * dx;
            y0 += t0 * dy;
        }
        Line l;
        l.page = s_.seite;
        l.x0 = x0;
        l.y0 = y0;
        l.x1 = x1;
        l.y1 = y1;
        l.kind = kind;
        l.block = block;
        s_.layout->lines.push_back(std::move(l));
    }

    // A pass that only counts the pages: its pages are clipped away whole and nothing records
    // their layout, so it shows no text (cairo would only turn it into glyphs to drop them) and
    // draws no drawing.
    bool nurZaehlen() const { return s_.zaehlen && !s_.layout; }
    // A text shown at the current point, as cairo_show_text shows it: its characters as glyphs one
    // advance after the other from the current point (the PDF keeps the text and its clusters),
    // and the current point after the last glyph. The glyph and advance of each character are
    // looked up once per scaled font. A raised full stop is the multiplication dot (malpunkt):
    // the page shows the raised stop, the PDF's text gives it as U+00B7.
    void zeigen(const std::string& utf8, bool malpunkt = false) {
        if (nurZaehlen()) return;
        if (!glyphenZeigen(utf8, malpunkt)) cairo_show_text(cr(), gueltigesUtf8(utf8).c_str());
    }
    static bool istMalpunkt(const Stil& stil, const std::string& text) { return stil.hoch && trim(text) == "."; }
    // False when the text is left to cairo_show_text: a character beyond the plain planes' first
    // part (or bytes that are no UTF-8), or a font in error.
    bool glyphenZeigen(const std::string& utf8, bool malpunkt) {
        if (utf8.empty()) return true;  // no glyph: nothing is drawn and the point stays
        cairo_t* c = cr();
        cairo_scaled_font_t* sf = cairo_get_scaled_font(c);
        GlyphTafel* tafel = glyphTafeln_.von(sf);
        if (!tafel) return false;
        double x, y;
        cairo_get_current_point(c, &x, &y);
        glyphen_.clear();
        cluster_.clear();
        textschicht_.clear();
        size_t stelle = 0;                    // the character's first byte in utf8
        const GlyphTafel::Mass* m = nullptr;  // the last character's
        if (!tafel->zeichenweise(sf, utf8, [&](const GlyphTafel::Mass& z, int n) {
                glyphen_.push_back(cairo_glyph_t{z.index, x, y});
                if (malpunkt && n == 1 && utf8[stelle] == '.') {
                    textschicht_ += "\xC2\xB7";  // the middle dot in UTF-8
                    cluster_.push_back(cairo_text_cluster_t{2, 1});
                } else {
                    textschicht_.append(utf8, stelle, static_cast<size_t>(n));
                    cluster_.push_back(cairo_text_cluster_t{n, 1});
                }
                stelle += static_cast<size_t>(n);
                x += z.dx;
                y += z.dy;
                m = &z;
            }))
            return false;
        if (cairo_surface_has_show_text_glyphs(cairo_get_target(c)))
            cairo_show_text_glyphs(c, textschicht_.data(), static_cast<int>(textschicht_.size()), glyphen_.data(),
                                   static_cast<int>(glyphen_.size()), cluster_.data(),
                                   static_cast<int>(cluster_.size()), static_cast<cairo_text_cluster_flags_t>(0));
        else
            cairo_show_glyphs(c, glyphen_.data(), static_cast<int>(glyphen_.size()));
        // Where cairo_show_text leaves the point: the last glyph's origin plus its advance as its
        // extents give it (measured from that origin).
        const cairo_glyph_t& letzte = glyphen_.back();
        const double ax = (letzte.x + m->dx) - letzte.x, ay = (letzte.y + m->dy) - letzte.y;
        cairo_move_to(c, letzte.x + ax, letzte.y + ay);
        return true;
    }
    // The glyph cairo_show_text sets for one character in the current font, or -1 when the
    // character does not come out as one glyph at the current point.
    long glyphVon(cairo_font_face_t* f, char32_t c) {
        const auto key = std::make_pair(f, c);
        auto& cache = schriften().glyphen;
        if (const auto it = cache.find(key); it != cache.end()) return it->second;
        std::string ch;
        cp850::appendUtf8(ch, c);
        ch = gueltigesUtf8(ch);
        cairo_glyph_t* g = nullptr;
        int n = 0;
        long index = -1;
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr()), 0, 0, ch.data(), static_cast<int>(ch.size()),
                                             &g, &n, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
            n == 1 && g[0].x == 0 && g[0].y == 0)
            index = static_cast<long>(g[0].index);
        cairo_glyph_free(g);
        cache.emplace(key, index);
        return index;
    }
    // The extents of a text (valid UTF-8) in the current font, measured from the origin (not
    // from the current point, so that the same text measures the same wherever it stands).
    // The scaled font (which cairo looks up per call) is fetched only when a text is measured
    // afresh: a text measured before in the same face, size and page scale is taken as stored.
    cairo_text_extents_t ausmessen(const std::string& text) {
        cairo_matrix_t m, seite;
        cairo_get_font_matrix(cr(), &m);
        cairo_get_matrix(cr(), &seite);
        cairo_text_extents_t ext;
        if (m.xy != 0 || m.yx != 0 || m.xx != m.yy || seite.xy != 0 || seite.yx != 0 || seite.xx != seite.yy) {
            cairo_scaled_font_text_extents(cairo_get_scaled_font(cr()), text.c_str(), &ext);
            return ext;
        }
        auto& masse = schriften().masse;
        const Schriften::MassSicht sicht{cairo_get_font_face(cr()), m.xx, seite.xx,
                                         static_cast<int>(cairo_surface_get_type(cairo_get_target(cr()))), text};
        if (const auto it = masse.find(sicht); it != masse.end()) return it->second;
        cairo_scaled_font_text_extents(cairo_get_scaled_font(cr()), text.c_str(), &ext);
        if (masse.size() >= 100000) masse.clear();  // bounded over many lists in one run
        masse.emplace(Schriften::MassSchluessel{sicht.schrift, sicht.groesse, sicht.seite, sicht.art, text}, ext);
        return ext;
    }
    double vorschub(const std::string& utf8) {
        double v = 0;
        if (vorschubAusGlyphen(utf8, v)) return v;
        return (istGueltigesUtf8(utf8) ? ausmessen(utf8) : ausmessen(gueltigesUtf8(utf8))).x_advance;
    }
    // The advance of a text as cairo measures it (its glyphs set one advance after the other from
    // the origin: the sum of their advances, added in turn), from the glyph tables; false where
    // zeigen would leave the text to cairo.
    bool vorschubAusGlyphen(const std::string& utf8, double& v) {
        cairo_scaled_font_t* sf = glyphTafeln_.schriftVon(cr());
        GlyphTafel* tafel = sf ? glyphTafeln_.von(sf) : nullptr;
        if (!tafel) return false;
        double x = 0;
        if (!tafel->zeichenweise(sf, utf8, [&x](const GlyphTafel::Mass& z, int) { x += z.dx; })) return false;
        v = x;
        return true;
    }

    void neueSeite() {
        if (s_.seite > 0) seiteAbschliessen();
        nurKoepfe_ = true;
        for (int i = 0; i < 10; ++i)
            if (s_.seite > 0 && slots_[i].first == s_.seite &&
                (slotStand_[i] == gesetzt_ || (slotStand_[i] + 1 == gesetzt_ && y_ <= blockAnfangY_)))
                slots_[i] = {s_.seite + 1, kOben};
        ++s_.seite;
        if (!s_.pdf) {
            const int w = s_.zaehlen ? 1 : static_cast<int>(std::lround(kBreite / 2.54 * s_.dpi));
            const int h = s_.zaehlen ? 1 : static_cast<int>(std::lround(kHoehe / 2.54 * s_.dpi));
            s_.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
            s_.cr = cairo_create(s_.surface);
            // A counting page only measures: all of it lies outside an empty clip, so that strokes,
            // fills and glyphs are dropped before they are drawn (extents are measured all the same).
            if (s_.zaehlen) {
                cairo_rectangle(s_.cr, 0, 0, 0, 0);
                cairo_clip(s_.cr);
            }
            cairo_scale(s_.cr, s_.dpi / 2.54, s_.dpi / 2.54);
        } else {
            cairo_identity_matrix(s_.cr);
            // A counting pass of a PDF lays its pages out on a PDF surface of the same scale,
            // so that it measures as the real pass will (and the real pass finds the texts
            // measured); its pages lie outside an empty clip.
            if (s_.zaehlen) {
                cairo_reset_clip(s_.cr);
                cairo_new_path(s_.cr);
                cairo_rectangle(s_.cr, 0, 0, 0, 0);
                cairo_clip(s_.cr);
            }
            cairo_scale(s_.cr, kPt, kPt);
        }
        schriftOptionen(s_.cr);
        cairo_set_source_rgb(cr(), 1, 1, 1);
        cairo_paint(cr());
        y_ = kOben;
        maxY_ = y_;
        block_ = letzter_ = Blockrand{};
        kopfDieserSeite_ = seitenKopf_;
    }

    // A text of the page head or foot that ends at the right margin on the baseline y, its box
    // `hoehe` high.
    void rechtsbuendig(const std::string& text, double y, double hoehe, const char* kind) {
        const double w = vorschub(text);
        cairo_move_to(cr(), kRechts - w, y);
        zeigen(text);
        box(kRechts - w, y - hoehe, kRechts, y, text, kind);
    }
    // The rule of the page head or foot from margin to margin, `staerke` wide.
    void seitenLinie(double y, double staerke) {
        cairo_set_line_width(cr(), staerke);
        cairo_move_to(cr(), kLinks, y);
        cairo_line_to(cr(), kRechts, y);
        cairo_stroke(cr());
        linie(kLinks, y, kRechts, y, "page");
    }

    void seiteAbschliessen() {
        if (!s_.cr) return;
        cairo_save(cr());
        cairo_reset_clip(cr());
        cairo_set_dash(cr(), nullptr, 0, 0);
        // Page head: the position (with its title where the list gives one), the component's
        // name and the date of the list, each once.
        const auto [kopf, name] = kopfTexte(kopfDieserSeite_.empty() ? seitenKopf_ : kopfDieserSeite_);
        if (s_.pdf && !s_.zaehlen && s_.seite == 1) {
            const std::string titel = gueltigesUtf8(name.empty() ? kopf : kopf + " " + name);
            if (!titel.empty()) cairo_pdf_surface_set_metadata(s_.surface, CAIRO_PDF_METADATA_TITLE, titel.c_str());
        }
        cairo_set_source_rgb(cr(), 0.15, 0.15, 0.15);
        const double kopfY = kKopfLinie - 0.17;
        schrift(schriften().normal, 0.26);
        std::string rechts = u8(s_.datum);
        if (!name.empty()) rechts = name + "   " + rechts;
        const double rechtsBreite = vorschub(rechts);
        if (!kopf.empty()) {
            // The position keeps clear of the name and date at the right: a long one takes more
            // lines, upwards from the head's line.
            double groesse = 0.3;
            const std::vector<std::string> zeilen = kopfZeilen(kopf, kRechts - kLinks - rechtsBreite - 0.5, groesse);
            for (size_t z = 0; z < zeilen.size(); ++z) {
                const double y = kopfY - static_cast<double>(zeilen.size() - 1 - z) * groesse * 1.3;
                cairo_move_to(cr(), kLinks, y);
                zeigen(zeilen[z]);
                box(kLinks, y - groesse, kLinks + vorschub(zeilen[z]), y, zeilen[z], "head");
            }
        }
        schrift(schriften().normal, 0.26);
        rechtsbuendig(rechts, kopfY, 0.26, "head");
        seitenLinie(kKopfLinie, 0.02);
        // Page foot: "Seite n von m".
        char nr[64];
        if (s_.gesamt > 0)
            std::snprintf(nr, sizeof nr, "Seite %d von %d", s_.seite, s_.gesamt);
        else
            std::snprintf(nr, sizeof nr, "Seite %d", s_.seite);
        cairo_set_source_rgb(cr(), 0.3, 0.3, 0.3);
        schrift(schriften().normal, 0.26);
        rechtsbuendig(nr, kFussLinie + 0.45, 0.26, "foot");
        seitenLinie(kFussLinie, 0.01);
        cairo_restore(cr());
        if (s_.zaehlen && s_.pdf) {
            // The pages of a counting pass of a PDF are never shown: the next one is laid out
            // over it, and the pass drops the surface.
        } else if (s_.zaehlen) {
            cairo_destroy(s_.cr);
            cairo_surface_destroy(s_.surface);
            s_.cr = nullptr;
            s_.surface = nullptr;
        } else if (s_.pdf) {
            cairo_show_page(cr());
        } else {
            const std::string datei = s_.prefix + "-" + std::to_string(s_.seite) + ".png";
            if (s_.fehler.empty()) {
                cairo_surface_flush(s_.surface);
                SeitenDatei d(datei);
                const cairo_status_t st = cairo_surface_write_to_png_stream(s_.surface, inDatei, &d);
                if (st != CAIRO_STATUS_SUCCESS || !d.abschliessen()) {
                    s_.fehler = "PNG-Seite konnte nicht geschrieben werden: " + datei + " (" +
                                (d.grund().empty() ? std::string(cairo_status_to_string(st)) : d.grund()) + ")";
                } else {
                    s_.dateien.push_back(datei);
                }
            }
            cairo_destroy(s_.cr);
            cairo_surface_destroy(s_.surface);
            s_.cr = nullptr;
            s_.surface = nullptr;
        }
    }

    // The position text of the page head (UTF-8) in the lines it takes within `platz` cm, broken
    // between words (a word longer than a line between its characters), in the bold head font of
    // `groesse`, which is made smaller where the text would take more than three lines; the font
    // is left set.
    std::vector<std::string> kopfZeilen(const std::string& text, double platz, double& groesse) {
        platz = std::max(platz, 2.0);
        for (;;) {
            schrift(schriften().fett, groesse);
            std::vector<std::string> zeilen;
            std::string zeile;
            auto passt = [&](const std::string& t) { return vorschub(t) <= platz; };
            std::istringstream woerter(text);
            std::string wort;
            while (woerter >> wort) {
                const std::string mit = zeile.empty() ? wort : zeile + " " + wort;
                if (passt(mit)) {
                    zeile = mit;
                    continue;
                }
                if (!zeile.empty()) zeilen.push_back(zeile);
                zeile.clear();
                // A word longer than a line is broken between its characters (UTF-8 sequences whole).
                for (size_t i = 0; i < wort.size();) {
                    size_t n = 1;
                    while (i + n < wort.size() && (static_cast<unsigned char>(wort[i + n]) & 0xC0) == 0x80) ++n;
                    const std::string zeichen = wort.substr(i, n);
                    if (!zeile.empty() && !passt(zeile + zeichen)) {
                        zeilen.push_back(zeile);
                        zeile.clear();
                    }
                    zeile += zeichen;
                    i += n;
                }
            }
            if (!zeile.empty()) zeilen.push_back(zeile);
            if (zeilen.size() <= 3 || groesse <= 0.16) return zeilen;
            groesse *= 0.85;
        }
    }

    // The two names of the page head (UTF-8): the position the list names (its contents entry
    // in force; without one, the component), and the component's name where the position does
    // not already show it (else empty).
    std::pair<std::string, std::string> kopfTexte(const std::string& eintrag) const {
        std::string position = trim(lesbar(eintrag));
        std::string name = trim(u8(s_.optionen.component));
        if (position.empty()) return {name, ""};
        // The name counts as shown when it stands in the position as a word of its own.
        for (size_t p = position.find(name); !name.empty() && p != std::string::npos; p = position.find(name, p + 1)) {
            const size_t e = p + name.size();
            auto trenner = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; };
            if ((p == 0 || trenner(position[p - 1])) && (e == position.size() || trenner(position[e]))) {
                name.clear();
                break;
            }
        }
        return {position, name};
    }

    // The heading just set was left alone at the page foot: the room it needs from its top on.
    void verwaistMerken(double raum) {
        double& r = s_.verwaist[static_cast<size_t>(kopf_)];
        r = std::max(r, raum);
    }

    void platz(double h) {
        if (y_ + h > kUnten && y_ > kOben + 0.01) {
            if (ersterPlatz_ && kopf_ >= 0) verwaistMerken(y_ + h - kopfY_);
            ersterPlatz_ = false;
            neueSeite();
        }
        if (imInhalt_ && !halten_) ersterPlatz_ = false;
    }

    // A heading: a short paragraph in one of the bold styles, or a lead-in: one line of the text
    // style set bold as a whole ("Schnittgrößen"), however long, with no result in it.
    static bool istUeberschrift(const Element& e) {
        if (e.art != Art::Absatz || e.zeilen.empty()) return false;
        if (e.stil != 7 && e.stil != 3) return e.zeilen.size() <= 2;
        if (e.stil != 7 || e.zeilen.size() != 1) return false;
        // Bold to its end, indices and exponents ("im Abstand a_crit") with it; a unit in brackets
        // may follow in plain text ("Spannungsverteilung - σ_Pl,V [kN/cm²]").
        const std::string& z = e.zeilen.front();
        std::string einheit;
        for (const Stueck& s : zerlegen(z)) {
            if (s.tab) return false;
            if (!einheit.empty() || (!s.stil.fett && !trim(s.text).empty())) einheit += s.text;
        }
        einheit = trim(einheit);
        if (!einheit.empty() && (einheit.size() > 24 || einheit.front() != '[' || einheit.back() != ']' ||
                                 einheit.find(']') != einheit.size() - 1))
            return false;
        const std::string t = trim(klartext(z));
        return !t.empty() && t.find('=') == std::string::npos && !hatVergleich(t);
    }

    // A comparison or a verdict in a line's plain text (UTF-8, as klartext gives it): "<", ">",
    // or the list font's "⇒", "≥" and "≤" (bytes 0x88, 0xF2 and 0xF3 of the list).
    static bool hatVergleich(const std::string& t) {
        // The bytes of the list font's arrow, greater-or-equal and less-or-equal signs.
        const std::array<std::string, 3> zeichen{klartext("\x88"), klartext("\xF2"), klartext("\xF3")};
        if (t.find_first_of("<>") != std::string::npos) return true;
        return std::any_of(zeichen.begin(), zeichen.end(),
                           [&t](const std::string& z) { return t.find(z) != std::string::npos; });
    }

    // A line that closes the block before it with its result: a short text paragraph (two lines
    // at most) with a verdict ("⇒ ..."), a comparison or, set bold, a resulting value.
    static bool istAbschluss(const Element& e) {
        if (e.art != Art::Absatz || e.stil != 7 || e.zeilen.empty() || e.zeilen.size() > 2 || istUeberschrift(e))
            return false;
        bool fett = false, wert = false;
        for (const std::string& z : e.zeilen) {
            const std::string t = klartext(z);
            if (hatVergleich(t)) return true;
            wert = wert || t.find('=') != std::string::npos;
            fett = fett || z.find("╬b") != std::string::npos;
        }
        return fett && wert;
    }

    // A legend: a table of captions only.
    static bool istLegende(const Element& e) {
        return e.art == Art::Tabelle && e.zeilen.empty() && e.grenzen.empty() && !e.titel.empty();
    }

    void schrift(cairo_font_face_t* f, double groesse) {
        letzteSchrift_ = f;
        letzteGroesse_ = groesse;
        cairo_set_font_face(cr(), f);
        cairo_set_font_size(cr(), std::isfinite(groesse) ? std::clamp(groesse, 0.02, 20.0) : 0.3);
    }

    // What setting a line of text pieces carries from one piece to the next.
    struct Zeilenlauf {
        double x0, x, y, groesse;  // where the line and the next piece begin, the baseline, the size
        bool mono, fettImmer;
        const std::vector<double>& tabs;
        double raster, zelle;
        const char* art;
        int block;
        const std::vector<double>* luft;
        size_t zeichenNr = 0;  // the shown characters before the piece
        // After an index or exponent that ends inside its last cell, the text that follows it
        // without a blank ("f_lck/250)", "(b·d_cal)") closes up to it; from its first blank on it
        // is back on the grid.
        double nachlauf = 0;

        // The room at the column rules before the piece's character k.
        double raum(size_t k) const {
            if (!luft || luft->empty()) return 0.0;
            return (*luft)[std::min(zeichenNr + k, luft->size() - 1)];
        }
    };

    // A piece of text set on the grid of cells of a monospaced table.
    struct Zellenstueck {
        std::vector<char32_t> cps;
        bool klein;           // raised or lowered (an index or exponent)
        size_t ersteLuecke;   // the cells before the first blank of a plain piece
        double nachlaufHier;  // how far the piece closes up to the index or exponent before it
        double dy;            // the piece's baseline below the line's
        cairo_font_face_t* f;

        // How far character k stands left of its cell.
        double versatz(const Zeilenlauf& l, size_t k) const {
            return (klein ? (k == 0 ? nachlaufHier : 0.0) : k < ersteLuecke ? nachlaufHier : 0.0) - l.raum(k);
        }
    };

    // Draws a line of text pieces from x at the baseline y; returns the end x. In monospaced
    // tables (zelle > 0) every shown character takes one whole cell, whatever its style, so that
    // the columns stay on the character grid the writer counted.
    //
    // A table row passes the room its table keeps at its column rules (luft: per character of
    // the row, how far it stands right of its cell on the grid).
    double stuecke(const std::vector<Stueck>& teile, double x, double y, double groesse, bool mono, bool fettImmer,
                   const std::vector<double>& tabs, double raster, double zelle = 0, const char* art = "text",
                   int block = -1, const std::vector<double>* luft = nullptr) {
        Zeilenlauf l{x, x, y, groesse, mono, fettImmer, tabs, raster, zelle, art, block, luft};
        for (const Stueck& t : teile) {
            const double nachlaufHier = l.nachlauf;
            l.nachlauf = 0;
            if (t.tab) {
                zumTab(l);
                continue;
            }
            double dy = 0;
            cairo_font_face_t* f = stueckSchrift(t, l, dy);
            double weite = 0;
            double unterVon = l.x, unterBis = l.x;  // monospaced: where the piece's shown text begins and ends
            if (l.zelle > 0)
                weite = aufZellen(t, l, f, dy, nachlaufHier, unterVon, unterBis);
            else
                weite = freiSetzen(t, l, dy);
            if (t.stil.unter && !trim(t.text).empty()) unterstreichen(t, l, unterVon, unterBis);
            l.x += weite;
        }
        return l.x;
    }

    // A tab: on to the next tab stop right of x, else to the next step of the raster.
    static void zumTab(Zeilenlauf& l) {
        ++l.zeichenNr;
        double ziel = -1;
        for (double p : l.tabs)
            if (l.x0 + p > l.x + 0.05) {
                ziel = l.x0 + p;
                break;
            }
        if (ziel < 0) {
            const double r = l.raster > 0 ? l.raster : 1.25;
            ziel = l.x0 + (std::floor((l.x - l.x0) / r) + 1) * r;
        }
        l.x = ziel;
    }

    // Sets the font of a piece by its style (an index or exponent smaller, its baseline
    // shifted by dy) and black ink; returns the face.
    cairo_font_face_t* stueckSchrift(const Stueck& t, const Zeilenlauf& l, double& dy) {
        const bool fett = l.fettImmer || t.stil.fett;
        cairo_font_face_t* f =
            l.mono ? (fett ? schriften().monoFett : schriften().mono) : (fett ? schriften().fett : schriften().normal);
        double g = l.groesse;
        dy = 0;
        if (t.stil.hoch) {
            g *= 0.7;
            dy = -0.35 * l.groesse;
        } else if (t.stil.tief) {
            g *= 0.7;
            dy = 0.18 * l.groesse;
        }
        schrift(f, g);
        cairo_set_source_rgb(cr(), 0, 0, 0);
        return f;
    }

    // Sets a piece character by character on the grid, with the boxes of its words; returns
    // its width and where its shown text begins and ends.
    double aufZellen(const Stueck& t, Zeilenlauf& l, cairo_font_face_t* f, double dy, double nachlaufHier,
                     double& unterVon, double& unterBis) {
        Zellenstueck z{punkte(t.text), t.stil.hoch || t.stil.tief, 0, nachlaufHier, dy, f};
        while (!z.klein && z.ersteLuecke < z.cps.size() && z.cps[z.ersteLuecke] != U' ') ++z.ersteLuecke;
        if (!z.klein && z.ersteLuecke == z.cps.size()) l.nachlauf = nachlaufHier;  // no blank: the shift goes on
        if (z.klein) {
            kleinAufZellen(z, l, t.stil);
        } else if (nurZaehlen()) {
            // A pass that only counts the pages draws no characters: their cells are
            // known without them.
        } else if ((s_.pdf || s_.zaehlen) && s_.optionen.glyphRuns) {
            glyphenlaufAufZellen(z, l);
        } else {
            zeichenAufZellen(z, l);
        }
        const double weite = static_cast<double>(z.cps.size()) * l.zelle;
        {
            size_t a = 0, b = z.cps.size();
            while (a < b && z.cps[a] == U' ') ++a;
            while (b > a && z.cps[b - 1] == U' ') --b;
            if (b > a) {
                unterVon = l.x + static_cast<double>(a) * l.zelle - z.versatz(l, a);
                unterBis = l.x + static_cast<double>(b) * l.zelle - z.versatz(l, b - 1);
            }
        }
        wortBoxenAufZellen(z, l);
        l.zeichenNr += z.cps.size();
        return weite;
    }

    // Indices and exponents are set close, each phrase (words one blank apart) at the start
    // of the cells it owns: a raised or lowered run of several phrases keeps them on their
    // columns. A run that ends inside its last cell leaves the shift of the text after it.
    void kleinAufZellen(const Zellenstueck& z, Zeilenlauf& l, const Stil& stil) {
        const std::vector<char32_t>& cps = z.cps;
        // Where the last word ends; the run may begin left of x, closed up to the
        // text before it by more than its own width.
        double ende = -std::numeric_limits<double>::infinity();
        for (size_t a = 0; a < cps.size();) {
            while (a < cps.size() && cps[a] == U' ') ++a;
            size_t b = a;
            std::string wort;
            while (b < cps.size() && !(cps[b] == U' ' && (b + 1 >= cps.size() || cps[b + 1] == U' ')))
                cp850::appendUtf8(wort, cps[b++]);
            if (!wort.empty()) {
                const double xa = l.x + static_cast<double>(a) * l.zelle - (a == 0 ? z.nachlaufHier : 0.0) + l.raum(a);
                cairo_move_to(cr(), xa, l.y + z.dy);
                zeigen(wort, istMalpunkt(stil, wort));
                ende = std::max(ende, xa + vorschub(wort));
            }
            a = b;
        }
        const double gitter = l.x + static_cast<double>(cps.size()) * l.zelle;
        if (!std::isfinite(ende)) ende = l.x;
        if (!cps.empty() && cps.back() != U' ') l.nachlauf = std::max(0.0, gitter - ende);
    }

    // The characters of the piece go out as one run of glyphs, each at its cell, as if each
    // were shown at its own point (a character that is no single glyph is shown by itself, in
    // its turn). Image pages show them one by one, as the edges of neighbouring glyphs blend
    // there one after the other.
    void glyphenlaufAufZellen(const Zellenstueck& z, const Zeilenlauf& l) {
        const std::vector<char32_t>& cps = z.cps;
        std::vector<cairo_glyph_t> lauf;
        lauf.reserve(cps.size());
        auto ausgeben = [&] {
            if (!lauf.empty() && !nurZaehlen()) cairo_show_glyphs(cr(), lauf.data(), static_cast<int>(lauf.size()));
            lauf.clear();
        };
        const Punktraster raster(cr());
        bool punktOffen = false;  // the point of the last glyph is owed to the path
        double px = 0, py = 0;
        for (size_t k = 0; k < cps.size(); ++k) {
            if (cps[k] == U' ') continue;
            double gx = l.x + static_cast<double>(k) * l.zelle - z.versatz(l, k), gy = l.y + z.dy;
            const long index = glyphVon(z.f, cps[k]);
            // The point as cairo keeps it (on its fixed-point grid), where the glyph
            // would be shown from.
            if (index >= 0 && raster.gilt && raster.auf(gx, gy, lauf)) {
                lauf.back().index = static_cast<unsigned long>(index);
                punktOffen = true;
                px = gx;
                py = gy;
                continue;
            }
            cairo_move_to(cr(), gx, gy);
            punktOffen = false;
            if (index >= 0) {
                cairo_get_current_point(cr(), &gx, &gy);
                lauf.push_back(cairo_glyph_t{static_cast<unsigned long>(index), gx, gy});
                continue;
            }
            ausgeben();
            std::string ch;
            cp850::appendUtf8(ch, cps[k]);
            zeigen(ch);
        }
        // The path's current point as moving to each glyph would have left it.
        if (punktOffen) cairo_move_to(cr(), px, py);
        ausgeben();
    }

    // Each character of the piece shown by itself at its cell.
    void zeichenAufZellen(const Zellenstueck& z, const Zeilenlauf& l) {
        for (size_t k = 0; k < z.cps.size(); ++k) {
            std::string ch;
            cp850::appendUtf8(ch, z.cps[k]);
            if (z.cps[k] != U' ') {
                cairo_move_to(cr(), l.x + static_cast<double>(k) * l.zelle - z.versatz(l, k), l.y + z.dy);
                zeigen(ch);
            }
        }
    }

    // The words of the piece as boxes of whole cells (indices and exponents: up to where
    // their letters end).
    void wortBoxenAufZellen(const Zellenstueck& z, const Zeilenlauf& l) {
        const std::vector<char32_t>& cps = z.cps;
        size_t a = 0;
        while (a < cps.size()) {
            while (a < cps.size() && cps[a] == U' ') ++a;
            size_t b = a;
            while (b < cps.size() && cps[b] != U' ') ++b;
            if (b > a) {
                // (The word's text is wanted by the layout and by a raised or lowered
                // word's measure only.)
                std::string w;
                if (z.klein || s_.layout)
                    for (size_t k = a; k < b; ++k) cp850::appendUtf8(w, cps[k]);
                double x1 = l.x + static_cast<double>(b) * l.zelle - z.versatz(l, a) - l.raum(a) + l.raum(b - 1);
                if (z.klein) x1 = std::min(x1, l.x + static_cast<double>(a) * l.zelle - z.versatz(l, a) + vorschub(w));
                box(l.x + static_cast<double>(a) * l.zelle - z.versatz(l, a), l.y - l.groesse, x1,
                    l.y + 0.1 * l.groesse, w, l.art, l.block);
            }
            a = b;
        }
    }

    // Sets a piece in proportional text from x, with the box of its text up to its trailing
    // blanks; returns its advance.
    double freiSetzen(const Stueck& t, const Zeilenlauf& l, double dy) {
        cairo_move_to(cr(), l.x, l.y + dy);
        zeigen(t.text, istMalpunkt(t.stil, t.text));
        const double weite = vorschub(t.text);
        if (!trim(t.text).empty()) {
            std::string ohne = t.text;
            while (!ohne.empty() && ohne.back() == ' ') ohne.pop_back();
            box(l.x, l.y - l.groesse, l.x + vorschub(ohne), l.y + 0.1 * l.groesse, ohne, l.art, l.block);
        }
        return weite;
    }

    // Only the text itself is underlined, not the blanks around it: a writer that underlines
    // a padded cell would otherwise rule the gap to the next column. The line keeps close
    // under its own letters, clear of the row below.
    void unterstreichen(const Stueck& t, const Zeilenlauf& l, double u0, double u1) {
        if (l.zelle <= 0) {
            const std::vector<char32_t> cps = punkte(t.text);
            size_t a = 0, b = cps.size();
            while (a < b && cps[a] == U' ') ++a;
            while (b > a && cps[b - 1] == U' ') --b;
            std::string vor, bis;
            for (size_t k = 0; k < b; ++k) cp850::appendUtf8(k < a ? vor : bis, cps[k]);
            u0 = l.x + vorschub(vor);
            u1 = u0 + vorschub(bis);
        }
        const double uy = l.y + std::min(0.06, 0.17 * l.groesse);
        cairo_move_to(cr(), u0, uy);
        cairo_line_to(cr(), u1, uy);
        cairo_set_line_width(cr(), 0.012);
        cairo_stroke(cr());
        linie(u0, uy, u1, uy, "underline", l.block);
    }

    void element(const Element& e) {
        if (e.art != Art::Satz && e.art != Art::NeueSeite && e.art != Art::Inhalt) {
            ++gesetzt_;
            blockAnfangY_ = y_;
        }
        switch (e.art) {
        case Art::Absatz:
            absatz(e);
            break;
        case Art::Tabelle:
            tabelle(e);
            break;
        case Art::Grafik:
            grafik(e);
            letzter_ = Blockrand{};
            break;
        case Art::Streifen:
            streifen(e);
            letzter_ = Blockrand{};
            break;
        case Art::Kontur:
            kontur(e);
            letzter_ = Blockrand{};
            break;
        case Art::NeueSeite:
            neueSeite();
            break;
        case Art::Satz:
            satz(e.satz);
            break;
        case Art::Schaden:
            schaden(e.notiz);
            break;
        case Art::Inhalt:
            inhalt(e.zeilen.front());
            break;
        }
    }

    // The contents entries that wait for their heading, added at (x, y) of the current page.
    void marken(double x, double y) {
        for (const auto& [ebene, text] : offeneMarken_) {
            std::string t = lesbar(text);
            std::replace(t.begin(), t.end(), '\t', ' ');
            t = gueltigesUtf8(trim(t));
            if (s_.layout) s_.layout->bookmarks.push_back({s_.seite, y, t, ebene});
            if (!s_.pdf || s_.zaehlen) continue;
            char link[96];
            std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", s_.seite, x * kPt, y * kPt);
            int eltern = s_.outline[static_cast<size_t>(ebene - 1)];
            if (ebene == 3 && !eltern) eltern = s_.outline[1];
            s_.outline[static_cast<size_t>(ebene)] =
                cairo_pdf_surface_add_outline(s_.surface, eltern ? eltern : CAIRO_PDF_OUTLINE_ROOT, t.c_str(), link,
                                              static_cast<cairo_pdf_outline_flags_t>(0));
            if (ebene == 2) s_.outline[3] = 0;
        }
        offeneMarken_.clear();
    }

    void inhalt(const std::string& t) {
        marken(links(), y_);
        seitenKopf_ = t;
        // The head names the position in force at the top of the page: a position that starts
        // before anything else of the page (or on a page without one) names the page.
        if (kopfDieserSeite_.empty() || y_ <= kOben + 0.01) kopfDieserSeite_ = t;
        if (s_.pdf && !s_.zaehlen && !trim(t).empty()) {
            char link[96];
            std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", s_.seite, links() * kPt, y_ * kPt);
            std::string titel = gueltigesUtf8(lesbar(trim(t)));
            s_.outline[1] = cairo_pdf_surface_add_outline(s_.surface, CAIRO_PDF_OUTLINE_ROOT, titel.c_str(), link,
                                                          CAIRO_PDF_OUTLINE_FLAG_OPEN);
            s_.outline[2] = s_.outline[3] = 0;
        }
    }

    void schaden(const std::string& notiz) {
        platz(kZeile);
        schrift(schriften().fett, 0.26);
        cairo_set_source_rgb(cr(), 0.8, 0, 0);
        const std::string t = "[Listenfehler: " + notiz + "]";
        cairo_move_to(cr(), links(), y_ + 0.3);
        zeigen(t);
        box(links(), y_, links() + vorschub(t), y_ + 0.3, t, "damage");
        y_ += kZeile;
    }

    void absatz(const Element& e) {
        double groesse = 0.30, zeile = kZeile;
        bool fett = false;
        switch (e.stil) {
        case 7:
            break;
        case 3:
            groesse = 0.26;
            zeile = 0.36;
            break;
        case 5:
            groesse = 0.36;
            zeile = 0.52;
            fett = true;
            break;
        default:
            groesse = 0.32;
            zeile = 0.46;
            fett = true;
            break;
        }
        y_ += e.abstandVor;
        if (y_ < kOben) y_ = kOben;
        blockBeginnen();
        // A heading (a short bold paragraph) goes with what follows it: it begins on a page
        // that holds it and three lines after it, so that it never stands alone at a page foot.
        if (istUeberschrift(e)) {
            size_t n = 0;
            for (const std::string& z : e.zeilen) n += umbruch(z, groesse, fett, zeilenEnde() - links()).size();
            platz(static_cast<double>(n) * zeile + e.abstandNach + 3 * kZeile);
        }
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            // Long lines are wrapped at blanks; a line that still does not fit ends at the
            // right margin. The last line takes the verdicts after the paragraph along.
            const auto& zeilen = umbruch(e.zeilen[k], groesse, fett, zeilenEnde() - links());
            for (size_t m = 0; m < zeilen.size(); ++m) {
                const auto& u = zeilen[m];
                const bool letzte = k + 1 == e.zeilen.size() && m + 1 == zeilen.size();
                platz(zeile + (letzte ? abschlussDanach_ : 0.0));
                double w = 0;
                for (const Stueck& s : u) w += s.tab ? 0 : breite(s, groesse, fett);
                double x = links();
                if (x + w > rechts()) x = std::max(kLinks, rechts() - w);
                stuecke(u, x, y_ + zeile * 0.75, groesse, false, fett, e.tabs, e.tabRaster);
                y_ += zeile;
            }
        }
        blockBeenden();
        y_ += e.abstandNach;
        if (y_ < kOben) y_ = kOben;
        maxY_ = std::max(maxY_, y_);
    }

    double breite(const Stueck& t, double groesse, bool fett) {
        schrift(fett || t.stil.fett ? schriften().fett : schriften().normal,
                (t.stil.hoch || t.stil.tief) ? groesse * 0.7 : groesse);
        return vorschub(t.text);
    }

    // The lines the text line `zeile` (CP850 with its escapes) breaks into, as umbrechen breaks it,
    // broken once for all the passes of the list; the font is left as breaking it leaves it.
    const std::vector<std::vector<Stueck>>& umbruch(const std::string& zeile, double groesse, bool fett, double max) {
        if (!s_.umbrueche) {
            eigenerUmbruch_ = umbrechen(zerlegen(zeile), groesse, fett, max);
            return eigenerUmbruch_;
        }
        std::string schluessel = zeile;
        schluessel.push_back('\0');
        for (const double v : {groesse, max}) schluessel.append(reinterpret_cast<const char*>(&v), sizeof v);
        schluessel.push_back(fett ? '1' : '0');
        auto it = s_.umbrueche->find(schluessel);
        if (it == s_.umbrueche->end()) {
            Umbruch u;
            letzteSchrift_ = nullptr;
            u.zeilen = umbrechen(zerlegen(zeile), groesse, fett, max);
            u.schrift = letzteSchrift_;
            u.groesse = letzteGroesse_;
            if (s_.umbrueche->size() >= 100000) s_.umbrueche->clear();  // bounded for a huge list
            it = s_.umbrueche->emplace(std::move(schluessel), std::move(u)).first;
        } else if (it->second.schrift) {
            schrift(it->second.schrift, it->second.groesse);
        }
        return it->second.zeilen;
    }

    std::vector<std::vector<Stueck>> umbrechen(const std::vector<Stueck>& teile, double groesse, bool fett,
                                               double max) {
        // Words run up to a blank, across changes of style (an index stays with its letter).
        std::vector<std::vector<Stueck>> woerter(1);
        for (const Stueck& t : teile) {
            if (t.tab) {
                woerter.back().push_back(t);
                woerter.emplace_back();
                continue;
            }
            size_t a = 0;
            while (a < t.text.size()) {
                size_t b = t.text.find(' ', a);
                const bool ende = b != std::string::npos;
                b = ende ? b + 1 : t.text.size();
                Stueck w = t;
                w.text = t.text.substr(a, b - a);
                woerter.back().push_back(w);
                if (ende) woerter.emplace_back();
                a = b;
            }
        }
        // Entries set side by side (a legend: "b - Breite     h - Höhe") are parted by two or
        // more blanks, i.e. by a word of blanks only. An entry that fits a line is not broken:
        // the line breaks before it.
        std::vector<double> weite(woerter.size(), 0.0);
        std::vector<char> sichtbar(woerter.size(), 0);
        for (size_t i = 0; i < woerter.size(); ++i)
            for (const Stueck& w : woerter[i]) {
                weite[i] += w.tab ? 0.5 : breite(w, groesse, fett);
                if (w.tab || !trim(w.text).empty()) sichtbar[i] = 1;
            }
        // The blanks that open the line indent its continuation lines as well (a literature
        // entry " [4] Beton-Kalender ..." goes on under its own start).
        std::vector<Stueck> einzug;
        double einzugBreite = 0;
        for (size_t i = 0; i < woerter.size() && !sichtbar[i]; ++i) {
            for (const Stueck& w : woerter[i])
                if (!w.tab) einzug.push_back(w);
            einzugBreite += weite[i];
        }
        if (einzugBreite > max / 2) {
            einzug.clear();
            einzugBreite = 0;
        }
        std::vector<std::vector<Stueck>> out(1);
        double x = 0;
        auto neueZeile = [&] {
            out.emplace_back(einzug);
            x = einzugBreite;
        };
        for (size_t i = 0; i < woerter.size(); ++i) {
            const auto& wort = woerter[i];
            const double bw = weite[i];
            const bool zeileHatText = std::any_of(out.back().begin(), out.back().end(),
                                                  [](const Stueck& w) { return w.tab || !trim(w.text).empty(); });
            if (sichtbar[i] && i > 0 && !sichtbar[i - 1] && zeileHatText) {
                double eintrag = 0;
                for (size_t j = i; j < woerter.size() && sichtbar[j]; ++j) eintrag += weite[j];
                if (x + eintrag > max && eintrag <= max - einzugBreite) neueZeile();
            }
            if (x + bw > max && x > einzugBreite && sichtbar[i]) neueZeile();
            for (const Stueck& w : wort) out.back().push_back(w);
            x += bw;
        }
        return out;
    }

    void tabelle(const Element& e) {
        // A table character is 0.156 cm wide: the frames the writers draw around text blocks
        // (0.18 cm per character, the text 0.3 cm inside) hold their lines.
        const double groesse = 0.26;
        schrift(schriften().mono, groesse);
        double zeichen = vorschub("0");
        // Tables wider than the text column are set in a smaller size.
        // Room at the column rules, in cells: a rule that a row's text meets (the writer set a
        // value or a head up to the column's boundary) gets half a cell on that side, so that
        // the rule stands clear of the letters.
        const auto& [laengste, raumZellen] = tabellenMasse(e);
        const double zellenBreit = static_cast<double>(laengste) + raumSumme(raumZellen);
        double g = groesse;
        const double verfuegbar = rechts() - links();
        if (laengste > 0 && zeichen * zellenBreit > verfuegbar) {
            g = groesse * verfuegbar / (zeichen * zellenBreit);
            zeichen *= g / groesse;
        }
        raumSetzen(e, raumZellen, laengste, zeichen);
        const double tabellenBreite = zeichen * zellenBreit;
        const double zeile = std::max(0.34, g * 1.3);
        // Captions in the proportional font, wrapped within the margins (beside another block:
        // within the width of the tables above them).
        blockBeginnen();
        // A table too wide for the room beside a drawing at the right begins below the drawing.
        if (nebenBildRechts() && links() + tabellenBreite > bildRechts_.x0 - 0.3 + 1e-6)
            y_ = std::max(y_, bildRechts_.y1 + 0.1);
        double captionBreite = zeilenEnde() - links();
        if (nebeneinander_ && e.grenzen.empty() && ausdehnung_ > links() + 4.0)
            captionBreite = std::min(verfuegbar, ausdehnung_ - links());
        // The captions go with the table: they begin on a page that holds them, the head and
        // the first rows.
        {
            size_t titelZeilen = 0;
            for (const std::string& t : e.titel) titelZeilen += umbruch(t, g * 1.05, false, captionBreite).size();
            const size_t zeilen = std::min<size_t>(e.zeilen.size(), static_cast<size_t>(std::max(0, e.kopfZeilen)) + 3);
            // A legend (captions only) begins below the block it explains when it fits there
            // whole (a long one: when its first lines fit); where it does not, a table before
            // it has brought its last rows along to the next page (see legendeNach).
            if (titelZeilen > 0 && e.zeilen.empty()) {
                const double ganz = static_cast<double>(titelZeilen) * zeile;
                platz(ganz <= (kUnten - kOben) / 3 ? ganz : 2 * zeile);
            } else if (titelZeilen > 0)
                platz(std::min(static_cast<double>(titelZeilen + zeilen) * zeile, (kUnten - kOben) / 2));
        }
        for (const std::string& t : e.titel) {
            for (const auto& u : umbruch(t, g * 1.05, false, captionBreite)) {
                platz(zeile);
                stuecke(u, links(), y_ + zeile * 0.75, g * 1.05, false, false, {}, 0, 0, "caption", e.tabelle);
                y_ += zeile;
            }
        }
        // The rows up to the blank lines that close the table: a page break leaves at least two
        // of them on either side, so that a table of three rows or fewer is set whole.
        size_t inhaltBis = e.zeilen.size();
        while (inhaltBis > static_cast<size_t>(std::max(0, e.kopfZeilen)) &&
               trim(klartext(e.zeilen[inhaltBis - 1])).empty())
            --inhaltBis;
        // A table is not begun in the last lines of a page: its head and two rows go together.
        {
            const size_t kopf = std::min(e.zeilen.size(), static_cast<size_t>(std::max(0, e.kopfZeilen)));
            const size_t anfang = inhaltBis <= kopf + 3 ? e.zeilen.size() : std::min(e.zeilen.size(), kopf + 2);
            const double luft = kopf > 0 ? tabellenKopfLuft(g, zeile) : 0.0;
            // A short table goes whole with the lines that close it (its last rows could not
            // go along with them alone).
            const double ganz = static_cast<double>(e.zeilen.size()) * zeile + luft + nachTabelle(zeile);
            if (legendeDanach_ > 0 && ganz <= (kUnten - kOben) / 3)
                platz(ganz);
            else
                platz(static_cast<double>(std::max<size_t>(anfang, std::min<size_t>(3, e.zeilen.size()))) * zeile +
                      luft);
        }
        double blockOben = y_;
        const size_t kopfZeilen = std::min(e.zeilen.size(), static_cast<size_t>(std::max(0, e.kopfZeilen)));
        // A legend goes with the end of its table: when the last rows would end the page and the
        // legend not fit below them, the last rows begin the next page with it.
        const double legende = legendeDanach_ > 0 ? nachTabelle(zeile) - 0.65 : 0.0;
        const size_t schwanz = std::min<size_t>(3, e.zeilen.size() - kopfZeilen);
        size_t ersteHier = kopfZeilen;  // the first row of the body on this page
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            const size_t rest = e.zeilen.size() - k;
            const bool legendeAllein = legende > 0 && k > kopfZeilen && rest == schwanz &&
                                       y_ + static_cast<double>(rest) * zeile <= kUnten &&
                                       y_ + static_cast<double>(rest) * zeile + 0.65 + legende > kUnten &&
                                       legende + static_cast<double>(rest + kopfZeilen) * zeile < (kUnten - kOben) / 2;
            // The last row alone would go on: the two last rows go on together.
            const bool zeileAllein =
                k + 2 == inhaltBis && k >= ersteHier + 2 && y_ + zeile <= kUnten && y_ + 2 * zeile > kUnten;
            if ((y_ + zeile > kUnten || legendeAllein || zeileAllein) && y_ > kOben + 0.01) {
                spalten(e, blockOben, y_, zeichen);
                neueSeite();
                blockOben = y_;
                ersteHier = std::max(k, kopfZeilen);
                // A table that goes on on the next page repeats its head lines there.
                if (k >= kopfZeilen)
                    for (size_t h = 0; h < kopfZeilen; ++h)
                        tabellenZeile(e, h, g, zeile, zeichen, laengste, tabellenBreite);
            }
            const bool kopf = static_cast<int>(k) < e.kopfZeilen;
            if (!kopf && ueberAlleSpalten(e.zeilen[k])) {
                // A group head: a light band across the table, the rules broken around it.
                spalten(e, blockOben, y_ - 0.02, zeichen);
                cairo_set_source_rgb(cr(), 0.92, 0.92, 0.92);
                cairo_rectangle(cr(), links(), y_ + 0.02, tabellenBreite, zeile - 0.04);
                cairo_fill(cr());
                stuecke(zerlegen(e.zeilen[k]), links(), y_ + zeile * 0.75, g, true, false, {}, 0, zeichen, "table",
                        e.tabelle);
                y_ += zeile;
                blockOben = y_;
                continue;
            }
            tabellenZeile(e, k, g, zeile, zeichen, laengste, tabellenBreite);
        }
        // Blank lines that close a table keep their room but get no column rules.
        size_t leer = 0;
        for (size_t k = e.zeilen.size(); k > static_cast<size_t>(std::max(0, e.kopfZeilen)); --k) {
            if (!trim(klartext(e.zeilen[k - 1])).empty()) break;
            ++leer;
        }
        spalten(e, blockOben, std::max(blockOben, y_ - static_cast<double>(leer) * zeile), zeichen);
        blockBeenden();
        // The list writers move up by 0.4 cm after every table and another 0.19 cm before its
        // footnotes: the block keeps that room below.
        y_ += 0.65;
        maxY_ = std::max(maxY_, y_);
    }

    // Row k of a table (a head line or a body line) at the current place; the rule under the head
    // after its last line.
    void tabellenZeile(const Element& e, size_t k, double g, double zeile, double zeichen, size_t laengste,
                       double breite) {
        const bool kopf = static_cast<int>(k) < e.kopfZeilen;
        if (k < e.kopfSpalten.size() && !e.kopfSpalten[k].empty()) {
            for (size_t c = 0; c < e.kopfSpalten[k].size(); ++c) {
                const auto& [ausLinie, t] = e.kopfSpalten[k][c];
                const double mehr = 2 * c < raumZellen_.size() ? raumZellen_[2 * c] : 0.0;
                const KopfPlatz p = kopfPlatz(e.grenzen, c, ausLinie, zeichenZahl(klartext(t)), laengste, mehr);
                const double raum = luft_.empty() ? 0.0 : luft_[std::min<size_t>(p.start, luft_.size() - 1)];
                stuecke(zerlegen(t), links() + p.pos * zeichen + raum, y_ + zeile * 0.75,
                        g * std::min(1.0, p.faktor * 1.15), true, kopf, {}, 0, zeichen * p.faktor, "table", e.tabelle);
            }
        } else {
            stuecke(zeilenStuecke(e.zeilen[k]), links(), y_ + zeile * 0.75, g, true, kopf, {}, 0, zeichen, "table",
                    e.tabelle, &luft_);
        }
        y_ += zeile;
        if (kopf && static_cast<int>(k) + 1 == e.kopfZeilen) {
            const double regel = y_ + 0.03;
            cairo_set_source_rgb(cr(), 0, 0, 0);
            cairo_set_line_width(cr(), 0.015);
            cairo_move_to(cr(), links(), regel);
            cairo_line_to(cr(), links() + breite, regel);
            cairo_stroke(cr());
            linie(links(), regel, links() + breite, regel, "rule", e.tabelle);
            // The first row keeps the clearance below the rule that a row keeps below the one
            // above it (from the descenders of the one to the capitals of the next).
            y_ += tabellenKopfLuft(g, zeile);
        }
    }

    // The room below a table for the lines that close it (legendeDanach_ of its lines, the room
    // the writers keep after the table and around paragraphs and legends: two lines more).
    double nachTabelle(double zeile) const {
        return legendeDanach_ > 0 ? 0.65 + static_cast<double>(legendeDanach_ + 2) * zeile : 0.0;
    }

    // The longest row of table e in cells and the room at its column rules, worked out once for
    // all the passes of the list.
    const std::pair<size_t, std::vector<double>>& tabellenMasse(const Element& e) {
        auto messen = [&e] {
            size_t laengste = 0;
            for (const std::string& z : e.zeilen) laengste = std::max(laengste, zeichenZahl(klartext(z)));
            for (double g : e.grenzen) laengste = std::max(laengste, static_cast<size_t>(g + 1));
            return std::make_pair(laengste, raumAnRegeln(e));
        };
        if (!s_.tabellenMasse) return eigeneTabellenMasse_ = messen();
        auto it = s_.tabellenMasse->find(&e);
        if (it == s_.tabellenMasse->end()) it = s_.tabellenMasse->emplace(&e, messen()).first;
        return it->second;
    }

    // The pieces of a row of the document's text, taken apart once for all the passes.
    const std::vector<Stueck>& zeilenStuecke(const std::string& zeile) {
        if (!s_.zeilenStuecke) return eigeneStuecke_ = zerlegen(zeile);
        auto it = s_.zeilenStuecke->find(&zeile);
        if (it == s_.zeilenStuecke->end()) it = s_.zeilenStuecke->emplace(&zeile, zerlegen(zeile)).first;
        return it->second;
    }

    // The room a table's body moves down below the rule under its head (the rule lies 0.03 cm
    // below the head's last row): rule to capitals of the first row as wide as the clearance
    // between two rows. The capitals of the table font rise 0.73 of its size above the baseline,
    // its descenders reach 0.24 of it below.
    static double tabellenKopfLuft(double g, double zeile) {
        constexpr double kVersal = 0.73, kUnterlaenge = 0.24, kRegel = 0.03;
        const double zwischen = zeile - (kVersal + kUnterlaenge) * g;
        const double schon = zeile * 0.75 - kVersal * g - kRegel;
        return std::max(0.0, zwischen - schon);
    }

    // The room (in cells) that each column rule of the table gets: half a cell on each side
    // where a row's text meets it. Rows are read as the writer set them (head lines that are set
    // column by column keep their own distance to the rules); group heads run across the rules.
    // A head text longer than its column ("Bemessungssit." over a column of ten) widens the
    // column to hold it at the size of the table's letters.
    static std::vector<double> raumAnRegeln(const Element& e) {
        std::vector<double> raum(2 * e.grenzen.size(), 0.0);
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            if (k < e.kopfSpalten.size() && !e.kopfSpalten[k].empty()) {
                for (size_t c = 0; c < e.kopfSpalten[k].size() && c < e.grenzen.size(); ++c) {
                    const auto& [ausLinie, t] = e.kopfSpalten[k][c];
                    const size_t L = zeichenZahl(klartext(t));
                    const KopfPlatz p = kopfPlatz(e.grenzen, c, ausLinie, L, 0);
                    if (p.faktor < 1) raum[2 * c] = std::max(raum[2 * c], static_cast<double>(L) * (1 - p.faktor));
                }
                continue;
            }
            if (static_cast<int>(k) >= e.kopfZeilen && ueberAlleSpalten(e.zeilen[k])) continue;
            const std::vector<char32_t> z = punkte(klartext(e.zeilen[k]));
            auto belegt = [&](double i) {
                if (i < 0 || i >= static_cast<double>(z.size())) return false;
                const char32_t c = z[static_cast<size_t>(i)];
                return c != U' ' && c != U'\t';
            };
            for (size_t r = 0; r < e.grenzen.size(); ++r) {
                const double g = std::ceil(e.grenzen[r] - 1e-9);
                // A word that runs over the boundary (a head across the columns) is not torn
                // apart.
                if (belegt(g - 1) && belegt(g)) continue;
                if (belegt(g - 1)) raum[2 * r] = 0.5;
                if (belegt(g)) raum[2 * r + 1] = 0.5;
            }
        }
        return raum;
    }

    // The room of the rules in cm for the rows of the table being set: per shown character how
    // far it stands right of its cell on the grid, per rule how far it stands right of its
    // boundary.
    void raumSetzen(const Element& e, const std::vector<double>& raumZellen, size_t laengste, double zeichen) {
        raumZellen_ = raumZellen;
        luft_.assign(laengste + 1, 0.0);
        regelVersatz_.assign(e.grenzen.size(), 0.0);
        if (raumSumme(raumZellen) == 0) {
            luft_.clear();
            return;
        }
        double vorher = 0;
        for (size_t r = 0; r < e.grenzen.size(); ++r) {
            regelVersatz_[r] = (vorher + raumZellen[2 * r]) * zeichen;
            vorher += raumZellen[2 * r] + raumZellen[2 * r + 1];
            const double g = std::max(0.0, std::ceil(e.grenzen[r] - 1e-9));
            for (size_t i = static_cast<size_t>(std::min<double>(g, static_cast<double>(laengste))); i < luft_.size();
                 ++i)
                luft_[i] = vorher * zeichen;
        }
    }
    static double raumSumme(const std::vector<double>& r) {
        double s = 0;
        for (double x : r) s += x;
        return s;
    }

    void spalten(const Element& e, double von, double bis, double zeichen) {
        if (e.grenzen.empty() || bis <= von) return;
        cairo_set_source_rgb(cr(), 0.45, 0.45, 0.45);
        cairo_set_line_width(cr(), 0.008);
        TableRules r;
        r.page = s_.seite;
        r.block = e.tabelle;
        r.top = von;
        r.bottom = bis;
        for (size_t i = 0; i < e.grenzen.size(); ++i) {
            const double x = links() + e.grenzen[i] * zeichen + (i < regelVersatz_.size() ? regelVersatz_[i] : 0.0);
            cairo_move_to(cr(), x, von);
            cairo_line_to(cr(), x, bis);
            linie(x, von, x, bis, "rule", e.tabelle);
            r.x.push_back(x);
        }
        cairo_stroke(cr());
        if (s_.layout) s_.layout->rules.push_back(std::move(r));
    }

    void satz(const zav::Record& r) {
        auto laenge = [](double x) { return std::isfinite(x) ? x : 0.0; };
        switch (r.kind) {
        case zav::RecordKind::YPosition:
            if (r.mode == 1) {
                y_ += std::clamp(laenge(r.cm), -30.0, 30.0);
                if (y_ < kOben) y_ = kOben;
                if (y_ > kUnten) neueSeite();
            } else if (r.mode == 4) {
                y_ = std::max(y_, maxY_);
                nebeneinander_ = false;
            } else if (r.mode & (256 | 512 | 1024)) {
                // The bit form of the directive: 512 remembers the position (the top of a
                // picture that text is set beside), 1024 goes back to it on the same page, 256
                // then moves by the given centimetres.
                if (r.mode & 512) {
                    beiseite_ = {s_.seite, y_};
                    bildOben_ = true;
                }
                if ((r.mode & 1024) && beiseite_.first == s_.seite) {
                    maxY_ = std::max(maxY_, y_);
                    y_ = beiseite_.second;
                }
                if (r.mode & 256) {
                    y_ += std::clamp(laenge(r.cm), -30.0, 30.0);
                    if (y_ < kOben) y_ = kOben;
                    if (y_ > kUnten) neueSeite();
                }
            }
            maxY_ = std::max(maxY_, y_);
            break;
        case zav::RecordKind::ReserveSpace:
            // Before a drawing the drawing itself decides: it begins on a page that holds it
            // whole (see grafik), wherever the room the writer guessed for it would end.
            if (!vorBild_) platz(std::clamp(laenge(r.cm), 0.0, kUnten - kOben));
            break;
        case zav::RecordKind::StoreY:
            if (r.slot >= 0 && r.slot < 10) {
                slots_[r.slot] = {s_.seite, y_};
                slotStand_[r.slot] = gesetzt_;
            }
            break;
        case zav::RecordKind::RestoreY:
            if (r.slot >= 0 && r.slot < 10 && slots_[r.slot].first == s_.seite) {
                maxY_ = std::max(maxY_, y_);
                y_ = slots_[r.slot].second;
            }
            break;
        case zav::RecordKind::Margins:
            randLinks_ = std::clamp(laenge(r.left), 0.0, 15.0);
            randRechts_ = std::clamp(laenge(r.right), 0.0, 15.0);
            break;
        case zav::RecordKind::MarginsChar: {
            // Margins of side-by-side blocks: the left margin is the given number of table
            // characters; with flag 0x80000 it is counted from the right end of the tables
            // set since RESETMAXMARGIN, so that the next block stands beside them. Until the
            // blocks end (YPOS mode 4) the notes under a table are wrapped at its width.
            schrift(schriften().mono, 0.26);
            const double zeichen = vorschub("0");
            double l = std::clamp(r.chars, 0, 60) * zeichen;
            if (r.flags & 0x80000) l += std::max(0.0, ausdehnung_ - kLinks);
            randLinks_ = std::clamp(l, 0.0, 15.0);
            randRechts_ = 0;
            nebeneinander_ = true;
            break;
        }
        case zav::RecordKind::ResetMaxMargin:
            ausdehnung_ = links();
            break;
        case zav::RecordKind::Bookmark:
            // The entry points at the heading that follows it: it is added where that heading is
            // set (see marken), on the page a page break before the heading takes it to.
            if ((r.flags == 3 || r.flags == 0) && !trim(r.text).empty())
                offeneMarken_.push_back({r.flags == 3 ? 2 : 3, r.text});
            break;
        default:
            break;
        }
    }

    // ---- drawings ----

    struct Zeichen {
        double text = 0.3, winkel = 0, breite = 0.02;
        int muster = 1;
        double stift[3] = {0, 0, 0}, fuell[3] = {0.55, 0.55, 0.55};
        bool farbe = false;
        bool fuellEigen = false;  // a fill colour of its own was given; until then fills take the pen's
        std::vector<double> strich;
    };

    struct Text {
        std::string text;
        double x, y;
        int ausrichtung;
        double winkel, hoehe;
        double farbe[3];
    };

    // The extents of one drawing (cm of the page, origin at the window's top left, scale 1).
    struct Ausdehnung {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        // Filled areas count only within this box: a fill that stands for an unbounded region
        // (the soil below the last layer, drawn to a great depth) is cut there instead of
        // shrinking the drawing.
        double fx0 = -1e300, fy0 = -1e300, fx1 = 1e300, fy1 = 1e300;
        void flaeche(double a0, double b0, double a1, double b1) {
            a0 = std::max(a0, fx0);
            b0 = std::max(b0, fy0);
            a1 = std::min(a1, fx1);
            b1 = std::min(b1, fy1);
            if (a1 < a0 || b1 < b0) return;
            um(a0, b0);
            um(a1, b1);
        }
        void um(double x, double y) {
            if (!std::isfinite(x) || !std::isfinite(y)) return;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    };

    void grafik(const Element& e) {
        const double w = std::fabs(e.x2 - e.x1), h = std::fabs(e.y2 - e.y1);
        if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || w > 1e5 || h > 1e5) {
            schaden(u8("Grafik mit leerem Fenster"));
            return;
        }
        // First pass: the extents of everything the records draw, so that the drawing is scaled
        // into the column and nothing is cut off.
        auto px0 = [&](double x) { return (x - e.x1) / (e.x2 - e.x1) * w; };
        auto py0 = [&](double y) { return (y - e.y2) / (e.y1 - e.y2) * h; };
        Ausdehnung a;
        a.um(0, 0);
        a.um(w, h);
        a.fx0 = -0.5 * w;
        a.fy0 = -0.5 * h;
        a.fx1 = 1.5 * w;
        a.fy1 = 1.5 * h;
        cairo_matrix_t seite;
        cairo_get_matrix(cr(), &seite);
        const auto key =
            std::make_tuple(static_cast<const void*>(&e), seite.xx, static_cast<int>(cairo_get_line_join(cr())),
                            static_cast<int>(cairo_get_line_cap(cr())), cairo_get_miter_limit(cr()),
                            cairo_get_dash_count(cr()), cairo_get_tolerance(cr()));
        const std::array<double, 4>* gemessen = nullptr;
        if (s_.bildMasse)
            if (const auto it = s_.bildMasse->find(key); it != s_.bildMasse->end()) gemessen = &it->second;
        if (gemessen) {
            a.x0 = (*gemessen)[0];
            a.y0 = (*gemessen)[1];
            a.x1 = (*gemessen)[2];
            a.y1 = (*gemessen)[3];
        } else {
            cairo_save(cr());
            Zeichen z;
            std::vector<Text> texte;
            std::vector<Zeichen> gruppen;
            for (const Zeichensatz& satz : e.gelesen) zeichne(satz, z, gruppen, px0, py0, 1.0, &a, texte);
            linienZiehen(z, 1.0, &a);
            cairo_restore(cr());
            // Kept when the measure left no path behind (the drawing then begins as it would
            // after measuring).
            cairo_path_t* rest = cairo_copy_path(cr());
            if (s_.bildMasse && rest->status == CAIRO_STATUS_SUCCESS && rest->num_data == 0 &&
                s_.bildMasse->size() < 100000)
                s_.bildMasse->emplace(key, std::array<double, 4>{a.x0, a.y0, a.x1, a.y1});
            cairo_path_destroy(rest);
        }
        const double bw = a.x1 - a.x0, bh = a.y1 - a.y0;
        const double titelH = 0.42 * static_cast<double>(e.titel.size());
        const double verfuegbarB = rechts() - links(), verfuegbarH = kUnten - kOben - 0.4 - titelH;
        // A picture that gives its size is set at that size (its window is in drawing units,
        // not cm); its line widths, marks and texts keep their sizes on the page.
        double groesse = 1.0;
        if (e.flaeche > 0) groesse = std::sqrt(e.flaeche / kBildFaktor * w / h) / w;
        const double k = std::min({groesse, verfuegbarB / bw, verfuegbarH / bh});
        const double kZeichen = e.flaeche > 0 ? 1.0 : k;
        // A legend that closes the picture and the tables beside it goes on its page too.
        const double legende = legendeDanach_ > 0 ? 0.65 + 0.37 * static_cast<double>(legendeDanach_) : 0.0;
        platz(bh * k + titelH + 0.25 + (bh * k + titelH + 0.25 + legende < (kUnten - kOben) / 2 ? legende : 0.0));
        for (const std::string& t : e.titel) {
            stuecke(zerlegen(t), links(), y_ + 0.3, 0.28, false, true, {}, 0, 0, "caption");
            y_ += 0.42;
        }
        y_ += 0.05;
        if (!offeneMarken_.empty()) marken(links(), y_);  // a heading drawn in the picture
        // Text set beside the first picture after the remembered position begins beside the
        // drawing, below the picture's captions.
        if (bildOben_ && beiseite_.first == s_.seite) beiseite_.second = y_;
        bildOben_ = false;
        // A drawing at the right: what the writer sets beside it keeps clear of it.
        if (links() > kLinks + 2.0) bildRechts_ = {s_.seite, links() - 0.1, y_, y_ + bh * k};
        const double ox = links() - a.x0 * k, oy = y_ - a.y0 * k;
        auto px = [&](double x) { return ox + px0(x) * k; };
        auto py = [&](double y) { return oy + py0(y) * k; };
        // A pass that only counts the pages takes the drawing's room and draws nothing.
        if (nurZaehlen()) {
            y_ += bh * k + 0.25;
            maxY_ = std::max(maxY_, y_);
            return;
        }
        cairo_save(cr());
        cairo_rectangle(cr(), links() - 0.1, y_ - 0.1, bw * k + 0.2, bh * k + 0.2);
        cairo_clip(cr());
        klipp_ = {true, links() - 0.1, y_ - 0.1, links() + bw * k + 0.1, y_ + bh * k + 0.1};
        Zeichen z;
        std::vector<Text> texte;
        std::vector<Zeichen> gruppen;
        for (const Zeichensatz& satz : e.gelesen) zeichne(satz, z, gruppen, px, py, kZeichen, nullptr, texte);
        linienZiehen(z, kZeichen, nullptr);
        // Texts last, each on a white ground, so that no line runs through a label.
        for (const Text& t : texte) schriftzug(t, nullptr);
        bildPlatzhalter(e, px(e.x1), py(e.y1), px(e.x2), py(e.y2));
        cairo_restore(cr());
        klipp_ = {};
        y_ += bh * k + 0.25;
        maxY_ = std::max(maxY_, y_);
    }

    // A block that only shows a picture of the installation (" 27 x y %FONT%\\NAME") that the
    // tree does not hold keeps its room with a light frame and the picture's name, so that the
    // reader sees that a picture belongs there.
    void bildPlatzhalter(const Element& e, double xa, double ya, double xb, double yb) {
        std::string name;
        for (const std::string_view z : e.saetze) {
            std::istringstream ss{std::string(z)};
            double code = 0, a = 0, b = 0;
            std::string n;
            if (!(ss >> code)) continue;
            if (code != 27) {
                if (code == 1 || code == 2 || code == 3 || code == 4 || code == 9 || code == 10 || code == 18 ||
                    code == 24)
                    return;  // the block draws more than the picture
                continue;
            }
            if (!(ss >> a >> b >> n)) continue;
            name = n;
        }
        if (name.empty() || symbolBekannt(name)) return;
        const size_t schnitt = name.find_last_of("\\/");
        if (schnitt != std::string::npos) name = name.substr(schnitt + 1);
        const double x0 = std::min(xa, xb), x1 = std::max(xa, xb), y0 = std::min(ya, yb), y1 = std::max(ya, yb);
        if (!(x1 - x0 > 0.2) || !(y1 - y0 > 0.2)) return;
        // The name in a small dashed box in the middle of the picture's room: the writers set
        // their pictures with room to spare, and the blocks beside them may reach into it.
        cairo_save(cr());
        schrift(schriften().normal, 0.2);
        const std::string t = gueltigesUtf8(u8(name));
        const cairo_text_extents_t ext = ausmessen(t);
        const double bw = ext.x_advance + 0.2, bh = 0.34;
        if (bw < x1 - x0 - 0.4 && bh < y1 - y0) {
            const double bx = (x0 + x1 - bw) / 2 - 0.1, by = (y0 + y1 - bh) / 2;
            cairo_set_source_rgb(cr(), 0.6, 0.6, 0.6);
            cairo_set_line_width(cr(), 0.01);
            const double strich[] = {0.06, 0.04};
            cairo_set_dash(cr(), strich, 2, 0);
            cairo_rectangle(cr(), bx, by, bw, bh);
            cairo_stroke(cr());
            cairo_move_to(cr(), bx + 0.1, by + 0.24);
            cairo_show_text(cr(), t.c_str());
        }
        cairo_restore(cr());
    }

    // A line of a drawing added to the path of the lines gathered for one stroke. With
    // `fortsetzen` (a solid pen, drawn on a page) a line that goes straight on from the end of
    // the one before lengthens it: the writers draw long straight lines as many short pieces,
    // and one line looks the same with a fraction of the path. "Straight on" holds while every
    // joint passed lies within kGerade of the lengthened line: the directions from the run's
    // start that keep each joint that close narrow to an interval of angles, and a new end must
    // lie in it.
    //
    // With `verbinden` (a dashed pen) a line that begins where the one before it ended continues
    // its subpath, so that the dashes run on over the joint as over a polyline: the writers draw
    // a dashed outline (a circle, a perimeter) as many short pieces, each shorter than a dash,
    // and begun afresh each piece would start with a dash and the outline would look solid.
    void linieAnhaengen(double x0, double y0, double x1, double y1, bool fortsetzen, bool verbinden) {
        constexpr double kGerade = 1e-4;  // cm on the page
        ++offeneLinien_;
        const bool anschluss = verbinden && ende_.offen && x0 == ende_.x && y0 == ende_.y;
        ende_ = {verbinden, x1, y1};
        if (anschluss) {
            cairo_line_to(cr(), x1, y1);
            return;
        }
        if (lauf_.offen && fortsetzen && x0 == lauf_.ex && y0 == lauf_.ey) {
            const double dx = x1 - lauf_.sx, dy = y1 - lauf_.sy;
            const double d = std::hypot(dx, dy);
            const double phi = std::atan2(lauf_.ux * dy - lauf_.uy * dx, lauf_.ux * dx + lauf_.uy * dy);
            if (d > lauf_.weite && phi >= lauf_.lo && phi <= lauf_.hi) {
                const double h = std::asin(std::min(1.0, kGerade / d));
                lauf_.lo = std::max(lauf_.lo, phi - h);
                lauf_.hi = std::min(lauf_.hi, phi + h);
                lauf_.ex = x1;
                lauf_.ey = y1;
                lauf_.weite = d;
                return;
            }
        }
        laufSchliessen();
        const double d = std::hypot(x1 - x0, y1 - y0);
        if (!fortsetzen || !(d > 10 * kGerade) || !std::isfinite(d)) {
            cairo_move_to(cr(), x0, y0);
            cairo_line_to(cr(), x1, y1);
            return;
        }
        const double h = std::asin(kGerade / d);
        lauf_ = {true, x0, y0, x1, y1, (x1 - x0) / d, (y1 - y0) / d, d, -h, h};
    }

    void laufSchliessen() {
        if (!lauf_.offen) return;
        cairo_move_to(cr(), lauf_.sx, lauf_.sy);
        cairo_line_to(cr(), lauf_.ex, lauf_.ey);
        lauf_.offen = false;
    }

    // Strokes the lines gathered by the line records with the pen in force (or measures them
    // into *mass).
    void linienZiehen(const Zeichen& z, double k, Ausdehnung* mass) {
        if (offeneLinien_ == 0) return;
        offeneLinien_ = 0;
        ende_.offen = false;
        laufSchliessen();
        cairo_t* c = cr();
        if (mass) {
            double a0, b0, a1, b1;
            cairo_set_line_width(c, 0.02);
            cairo_stroke_extents(c, &a0, &b0, &a1, &b1);
            if (a1 > a0 || b1 > b0) {
                mass->um(a0, b0);
                mass->um(a1, b1);
            }
            cairo_new_path(c);
            return;
        }
        cairo_set_source_rgb(c, z.stift[0], z.stift[1], z.stift[2]);
        // On PNG pages no line is thinner than one pixel.
        const double duennste = s_.pdf ? 0.006 : 2.54 / s_.dpi;
        cairo_set_line_width(c, std::clamp(z.breite * k, duennste, 1.0));
        if (z.strich.empty())
            cairo_set_dash(c, nullptr, 0, 0);
        else {
            std::vector<double> d = z.strich;
            for (double& x : d) x = std::max(0.005, x * k);
            cairo_set_dash(c, d.data(), static_cast<int>(d.size()), 0);
        }
        cairo_stroke(c);
    }

    // One record of a drawing as it is drawn: the record, the pen in force, the map from the
    // drawing's coordinates to the page, the scale, the extents being measured (null: the
    // record is drawn) and the labels gathered to be set after the lines.
    template <typename PX, typename PY>
    struct Zug {
        const Zeichensatz& satz;
        Zeichen& z;
        PX px;
        PY py;
        double k;
        Ausdehnung* mass;
        std::vector<Text>& texte;
        double n(size_t i) const { return wert(satz, i); }
    };

    // Value i of a record, 0 where it has fewer.
    static double wert(const Zeichensatz& satz, size_t i) { return i < satz.v.size() ? satz.v[i] : 0.0; }

    template <typename PX, typename PY>
    void zeichne(const Zeichensatz& satz, Zeichen& z, std::vector<Zeichen>& gruppen, PX px, PY py, double k,
                 Ausdehnung* mass, std::vector<Text>& texte) {
        if (!satz.gilt) return;  // records the viewer does not know stay unshown
        // A line record only adds its line to the path; the lines that follow one another with
        // the same pen are stroked together, as one path, before the next record of another
        // kind (or the drawing's end). Each line stays a subpath of its own with its own caps
        // and its dash begun afresh, but for a dashed line that begins where the one before
        // ended: it goes on in that line's subpath and dash (linieAnhaengen).
        if (satz.code != 1) linienZiehen(z, k, mass);
        if (stiftAendern(satz, z, gruppen)) return;
        const Zug<PX, PY> d{satz, z, px, py, k, mass, texte};
        switch (satz.code) {
        case 1:
            linieSammeln(d);
            break;
        case 18:
            vieleckFuellen(d);
            break;
        case 24:
            rechteckFuellen(d);
            break;
        case 27:
            symbolSetzen(d);
            break;
        case 34:
            markeZeichnen(satz.symbol, px(d.n(1)), py(d.n(2)), k, mass);
            break;
        case 2:
        case 3:
        case 9:
        case 10:
            beschriftungSammeln(d);
            break;
        default:
            break;
        }
    }

    // The records that change the pen (line width, text height and angle, hatch, dashes,
    // colours) or save and restore it; false for any other record.
    static bool stiftAendern(const Zeichensatz& satz, Zeichen& z, std::vector<Zeichen>& gruppen) {
        auto n = [&](size_t i) { return wert(satz, i); };
        switch (satz.code) {
        case 4:
            z.breite = n(1) >= 4 ? 0.035 : n(1) >= 2 ? 0.022 : 0.01;
            return true;
        case 6:
            z.breite = std::clamp(n(1), 0.0, 0.5);
            return true;
        case 13:
            z.text = n(1) > 0 ? std::min(n(1), 5.0) : 0.3;
            return true;
        case 12:  // the text height of labels in a mesh (cm), never below what can be read
            if (n(1) > 0) z.text = std::clamp(n(1), 0.12, 5.0);
            return true;
        case 14:
            z.winkel = n(1);
            return true;
        case 20:
            z.muster = ganzOder(n(1), 0, 1000, 1);
            return true;
        case 30:
            gruppen.push_back(z);
            return true;
        case 31:
            if (!gruppen.empty()) {
                const double w = z.winkel;
                z = gruppen.back();
                z.winkel = w;
                gruppen.pop_back();
            }
            return true;
        case 38: {
            z.strich.clear();
            int m = 0;
            if (!ganz(n(1), 0, 16, m)) return true;  // more dash lengths than a line type has: solid
            for (int i = 0; i < m; ++i) z.strich.push_back(std::clamp(n(2 + static_cast<size_t>(i)), 0.0, 10.0));
            if (std::all_of(z.strich.begin(), z.strich.end(), [](double x) { return x <= 0; })) z.strich.clear();
            return true;
        }
        case 50:
            z.farbe = true;
            for (int i = 0; i < 3; ++i) z.stift[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
            if (!z.fuellEigen) std::copy(std::begin(z.stift), std::end(z.stift), std::begin(z.fuell));
            return true;
        case 51:
            z.farbe = true;
            for (int i = 0; i < 3; ++i) z.fuell[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
            z.fuellEigen = true;
            return true;
        default:
            return false;
        }
    }

    // A line: added to the lines gathered for one stroke (and to the layout).
    template <typename PX, typename PY>
    void linieSammeln(const Zug<PX, PY>& d) {
        const Zeichen& z = d.z;
        auto n = [&](size_t i) { return d.n(i); };
        linieAnhaengen(d.px(n(1)), d.py(n(2)), d.px(n(3)), d.py(n(4)), !d.mass && z.strich.empty(), !z.strich.empty());
        if (!d.mass) linie(d.px(n(1)), d.py(n(2)), d.px(n(3)), d.py(n(4)), "drawing");
        // A drawing is measured a batch of lines at a time: each line is a subpath of its own,
        // so the extents of the batches together are those of all its lines, and cairo's
        // outline of the strokes stays small instead of holding every line of the drawing.
        if (d.mass && offeneLinien_ >= kMessStapel) linienZiehen(z, d.k, d.mass);
    }

    // A filled polygon ("18 m x1 y1 ... xm ym"), its edges in the layout where it is hatched.
    template <typename PX, typename PY>
    void vieleckFuellen(const Zug<PX, PY>& d) {
        const std::span<const double> v = d.satz.v;
        cairo_t* c = cr();
        int m = 0;
        if (!ganz(d.n(1), 2, 100000, m) || v.size() < static_cast<size_t>(2 + 2 * m)) return;
        for (int i = 0; i < m; ++i) {
            const double x = d.px(v[static_cast<size_t>(2 + 2 * i)]), y = d.py(v[static_cast<size_t>(3 + 2 * i)]);
            if (i == 0)
                cairo_move_to(c, x, y);
            else
                cairo_line_to(c, x, y);
            if (!d.mass && d.z.muster != 0) {
                const size_t j = static_cast<size_t>((i + 1) % m);
                linie(x, y, d.px(v[2 + 2 * j]), d.py(v[3 + 2 * j]), "outline");
            }
        }
        cairo_close_path(c);
        flaecheFuellen(d.z, d.k, d.mass);
    }

    // A filled rectangle between two corners, its edges in the layout where it is hatched.
    template <typename PX, typename PY>
    void rechteckFuellen(const Zug<PX, PY>& d) {
        const double a = d.px(d.n(1)), b = d.py(d.n(2)), cc = d.px(d.n(3)), e = d.py(d.n(4));
        cairo_rectangle(cr(), std::min(a, cc), std::min(b, e), std::fabs(cc - a), std::fabs(e - b));
        if (!d.mass && d.z.muster != 0) {
            linie(a, b, cc, b, "outline");
            linie(cc, b, cc, e, "outline");
            linie(cc, e, a, e, "outline");
            linie(a, e, a, b, "outline");
        }
        flaecheFuellen(d.z, d.k, d.mass);
    }

    // A symbol of the viewer's set standing on its point.
    template <typename PX, typename PY>
    void symbolSetzen(const Zug<PX, PY>& d) {
        const double g = 0.4 * d.k;
        if (d.mass) {
            d.mass->um(d.px(d.n(1)), d.py(d.n(2)));
            d.mass->um(d.px(d.n(1)) + g, d.py(d.n(2)) + g);
        } else {
            symbolZeichnen(cr(), d.satz.symbol, d.px(d.n(1)), d.py(d.n(2)), g);
        }
    }

    // A text record: a label gathered to be set after the lines (measured at once where the
    // drawing is measured).
    template <typename PX, typename PY>
    void beschriftungSammeln(const Zug<PX, PY>& d) {
        const Zeichensatz& satz = d.satz;
        const Zeichen& z = d.z;
        if (satz.text.empty()) return;
        const int code = satz.code;
        int ausrichtung = 192 + 32 + 1;
        if ((code == 9 || code == 10) && satz.v.size() >= 6) ausrichtung = ganzOder(satz.v[5], 0, 1 << 20, ausrichtung);
        const double winkel = (code == 3 || code == 10) ? z.winkel : 0.0;
        Text tx{satz.text,
                d.px(d.n(1)),
                d.py(d.n(2)),
                ausrichtung,
                winkel + ((ausrichtung & 256) ? 90 : 0),
                z.text * d.k,
                {z.stift[0], z.stift[1], z.stift[2]}};
        if (ausrichtung & 0x10000) {
            // The label of a point (a node number) stands above and right of its point, so
            // that it keeps off the labels set on the lines that meet there.
            tx.ausrichtung = (ausrichtung & ~(2 | 4 | 8 | 16)) | 1 | 32;
            tx.x += 0.3 * tx.hoehe;
            tx.y -= 0.3 * tx.hoehe;
        }
        if (d.mass)
            schriftzug(tx, d.mass);
        else
            d.texte.push_back(tx);
    }

    // Fills the closed path with the pen's hatch or colour (or measures it into *mass).
    void flaecheFuellen(const Zeichen& z, double k, Ausdehnung* mass) {
        cairo_t* c = cr();
        if (mass) {
            double a0, b0, a1, b1;
            cairo_fill_extents(c, &a0, &b0, &a1, &b1);
            if (a1 > a0 || b1 > b0) mass->flaeche(a0, b0, a1, b1);
            cairo_new_path(c);
            return;
        }
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        if (z.muster == 0) {
            cairo_set_source_rgb(c, 1, 1, 1);
            cairo_fill(c);
            return;
        }
        if (z.farbe) {
            cairo_set_source_rgb(c, z.fuell[0], z.fuell[1], z.fuell[2]);
            cairo_fill(c);
            return;
        }
        // An area that cannot show a hatch (an arrow head, a mark, a short bar narrower than
        // a tile of the hatch) is filled solid; a larger one, however small its drawing,
        // shows its hatch. The size is the one the drawing was made with: a drawing set
        // smaller to fit its place keeps its hatches.
        double a0, b0, a1, b1;
        cairo_fill_extents(c, &a0, &b0, &a1, &b1);
        const double massstab = k > 0 && k < 1 ? k : 1.0;
        const double lang = std::max(a1 - a0, b1 - b0) / massstab, kurz = std::min(a1 - a0, b1 - b0) / massstab;
        if (lang < 0.45 || (lang < 0.6 && kurz < 0.3)) {
            cairo_set_source_rgb(c, z.stift[0], z.stift[1], z.stift[2]);
            cairo_fill(c);
            return;
        }
        const Schraffur s = schraffurVon(z.muster);
        const double grau = 0.55 + 0.4 * static_cast<double>(z.muster % 10) / 10.0;
        cairo_pattern_t* p = schraffurMuster(s, grau);
        cairo_set_source(c, p);
        cairo_fill(c);
        cairo_pattern_destroy(p);
    }

    // The viewer's marks: a check box, ticked (Okay_Box) or empty (Empty_Box), standing on the
    // point beside its label; a mesh node (Global_Node_Mask) as a small ring.
    void markeZeichnen(const std::string& symbol, double x0, double y0, double k, Ausdehnung* mass) {
        if (symbol == "Okay_Box" || symbol == "Empty_Box")
            kontrollkasten(symbol == "Okay_Box", x0, y0, k, mass);
        else if (symbol == "Global_Node_Mask")
            knotenring(x0, y0, k, mass);
    }

    void kontrollkasten(bool angekreuzt, double x0, double y0, double k, Ausdehnung* mass) {
        const double g = 0.32 * k;
        if (mass) {
            mass->um(x0, y0 - g);
            mass->um(x0 + g, y0);
            return;
        }
        cairo_t* c = cr();
        cairo_save(c);
        cairo_set_dash(c, nullptr, 0, 0);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_rectangle(c, x0, y0 - g, g, g);
        cairo_fill_preserve(c);
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_set_line_width(c, 0.02 * k);
        cairo_stroke(c);
        if (angekreuzt) {
            cairo_set_line_width(c, 0.045 * k);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_move_to(c, x0 + 0.22 * g, y0 - 0.5 * g);
            cairo_line_to(c, x0 + 0.42 * g, y0 - 0.25 * g);
            cairo_line_to(c, x0 + 0.8 * g, y0 - 0.8 * g);
            cairo_stroke(c);
        }
        cairo_restore(c);
        box(x0, y0 - g, x0 + g, y0, angekreuzt ? "[x]" : "[ ]", "drawing");
    }

    void knotenring(double x0, double y0, double k, Ausdehnung* mass) {
        const double r = 0.05 * k;
        if (mass) {
            mass->um(x0 - r, y0 - r);
            mass->um(x0 + r, y0 + r);
            return;
        }
        cairo_t* c = cr();
        cairo_save(c);
        cairo_set_dash(c, nullptr, 0, 0);
        cairo_new_sub_path(c);
        cairo_arc(c, x0, y0, r, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill_preserve(c);
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_set_line_width(c, 0.015 * k);
        cairo_stroke(c);
        cairo_restore(c);
    }

    // The hulls of the glyphs of a text (valid UTF-8) in the current font from (x, y) to the
    // current path, each a closed polygon; a text that takes no glyphs goes in as its outline.
    void grundAnhaengen(cairo_font_face_t* f, double x, double y, const std::string& text) {
        cairo_glyph_t* glyphen = nullptr;
        int n = 0;
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr()), x, y, text.data(),
                                             static_cast<int>(text.size()), &glyphen, &n, nullptr, nullptr,
                                             nullptr) != CAIRO_STATUS_SUCCESS) {
            cairo_move_to(cr(), x, y);
            cairo_text_path(cr(), text.c_str());
            return;
        }
        cairo_matrix_t m;
        cairo_get_font_matrix(cr(), &m);
        for (int i = 0; i < n; ++i) {
            const auto& h = glyphHuelle(f, glyphen[i].index);
            if (h.empty()) continue;  // a blank
            for (size_t k = 0; k < h.size(); ++k) {
                double px = h[k].first, py = h[k].second;
                cairo_matrix_transform_distance(&m, &px, &py);
                if (k == 0)
                    cairo_move_to(cr(), glyphen[i].x + px, glyphen[i].y + py);
                else
                    cairo_line_to(cr(), glyphen[i].x + px, glyphen[i].y + py);
            }
            cairo_close_path(cr());
        }
        cairo_glyph_free(glyphen);
    }

    // A text of a drawing: measured into *mass, or drawn on a white ground. Indices and
    // exponents are set smaller, lowered or raised, as in paragraphs.
    void schriftzug(const Text& t, Ausdehnung* mass) {
        struct Teil {
            std::string text;
            cairo_font_face_t* schrift;
            double groesse, hoch, x;
            cairo_text_extents_t ext;
            bool malpunkt = false;  // a raised full stop: the multiplication dot
        };
        const double hoehe = std::clamp(t.hoehe, 0.05, 5.0);
        std::vector<Teil> teile;
        std::string alles;
        double vor = 0;
        for (const Stueck& s : zerlegen(t.text)) {
            const std::string text = gueltigesUtf8(s.tab ? std::string(" ") : s.text);
            if (text.empty()) continue;
            Teil teil{text,
                      s.stil.fett ? schriften().fett : schriften().normal,
                      hoehe,
                      0.0,
                      vor,
                      {},
                      istMalpunkt(s.stil, text)};
            if (s.stil.hoch) {
                teil.groesse *= 0.7;
                teil.hoch = -0.35 * hoehe;
            } else if (s.stil.tief) {
                teil.groesse *= 0.7;
                teil.hoch = 0.18 * hoehe;
            }
            schrift(teil.schrift, teil.groesse);
            teil.ext = ausmessen(teil.text);
            vor += teil.ext.x_advance;
            alles += teil.text;
            teile.push_back(teil);
        }
        if (teile.empty()) return;
        double dx = 0, dy = 0;
        if (t.ausrichtung & 2)
            dx = -vor / 2;
        else if (t.ausrichtung & 4)
            dx = -vor;
        if (t.ausrichtung & 8)
            dy = hoehe * 0.75;  // the point at the top of the text
        else if (t.ausrichtung & 16)
            dy = hoehe * 0.37;  // middle
        double winkel = std::isfinite(t.winkel) ? std::remainder(t.winkel, 360.0) : 0.0;
        // A text reads from the left or from below, as in German drawing practice: one written
        // to read downward or upside down is turned half round in the place of its letters.
        if (winkel <= -90.0 + 1e-6 || winkel > 90.0 + 1e-6) {
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (const Teil& teil : teile) {
                if (teil.ext.width <= 0 && teil.ext.height <= 0) continue;
                x0 = std::min(x0, dx + teil.x + teil.ext.x_bearing);
                x1 = std::max(x1, dx + teil.x + teil.ext.x_bearing + teil.ext.width);
                y0 = std::min(y0, dy + teil.hoch + teil.ext.y_bearing);
                y1 = std::max(y1, dy + teil.hoch + teil.ext.y_bearing + teil.ext.height);
            }
            if (x1 >= x0) {
                dx -= x0 + x1;
                dy -= y0 + y1;
                winkel = std::remainder(winkel + 180.0, 360.0);
            }
        }
        const double wink = -winkel * std::numbers::pi / 180.0;
        Ausdehnung eigen;
        {
            const double ca = std::cos(wink), sa = std::sin(wink);
            for (const Teil& teil : teile) {
                if (teil.ext.width <= 0 && teil.ext.height <= 0) continue;  // blanks
                const double x0 = dx + teil.x + teil.ext.x_bearing, y0 = dy + teil.hoch + teil.ext.y_bearing;
                const double xs[2] = {x0, x0 + teil.ext.width};
                const double ys[2] = {y0, y0 + teil.ext.height};
                for (double xx : xs)
                    for (double yy : ys) eigen.um(t.x + xx * ca - yy * sa, t.y + xx * sa + yy * ca);
            }
        }
        if (mass) {
            if (eigen.x1 >= eigen.x0) {
                mass->um(eigen.x0, eigen.y0);
                mass->um(eigen.x1, eigen.y1);
            }
            return;
        }
        if (nurZaehlen()) return;
        cairo_save(cr());
        cairo_translate(cr(), t.x, t.y);
        cairo_rotate(cr(), wink);
        cairo_set_dash(cr(), nullptr, 0, 0);
        // The white ground: each glyph's convex hull, filled and stroked wide with round joins,
        // a smooth band around the letters that no line runs through (a few points per glyph
        // where its outline has dozens of curves).
        cairo_new_path(cr());
        for (const Teil& teil : teile) {
            schrift(teil.schrift, teil.groesse);
            grundAnhaengen(teil.schrift, dx + teil.x, dy + teil.hoch, teil.text);
        }
        cairo_set_line_width(cr(), hoehe * 0.22);
        cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_WINDING);
        cairo_set_source_rgb(cr(), 1, 1, 1);
        cairo_fill_preserve(cr());
        cairo_stroke(cr());
        cairo_set_source_rgb(cr(), t.farbe[0], t.farbe[1], t.farbe[2]);
        for (const Teil& teil : teile) {
            schrift(teil.schrift, teil.groesse);
            cairo_move_to(cr(), dx + teil.x, dy + teil.hoch);
            if (s_.pdf)
                // The letters go to the PDF as text in the embedded font (the same outlines, a
                // fraction of the page's content, and the labels can be searched, the raised dot
                // as the multiplication dot, as in the paragraphs).
                zeigen(teil.text, teil.malpunkt);
            else
                cairo_text_path(cr(), teil.text.c_str());
        }
        if (!s_.pdf) cairo_fill(cr());
        cairo_restore(cr());
        if (eigen.x1 >= eigen.x0) {
            box(eigen.x0, eigen.y0, eigen.x1, eigen.y1, alles, "drawing");
            if (s_.layout) s_.layout->boxes.back().angle = winkel;
        }
    }

    // ---- strip graphics (the tree of actions, folders and load cases) ----

    void streifen(const Element& e) {
        double breiteEinheiten = 2000;
        for (const Streifen& s : e.streifen)
            if (s.kopf.size() >= 2 && s.kopf[1] > s.kopf[0]) {
                breiteEinheiten = s.kopf[1] - s.kopf[0];
                break;
            }
        const double k = (rechts() - links()) / breiteEinheiten;  // cm per unit
        platz(0.42 * static_cast<double>(std::min<size_t>(e.titel.size(), 4)) + 1.5);
        // The caption lines are written for a wider window: a line that runs over the column
        // goes on in the next one, so the two are set as one wrapped paragraph.
        std::vector<std::string> absaetze;
        bool weiter = false;
        for (const std::string& t : e.titel) {
            if (weiter && !trim(t).empty())
                absaetze.back() += " " + trim(t);
            else
                absaetze.push_back(t);
            weiter = !trim(t).empty() && umbruch(t, 0.28, false, rechts() - links()).size() > 1;
        }
        for (const std::string& t : absaetze) {
            for (const auto& u : umbruch(t, 0.28, false, rechts() - links())) {
                platz(0.4);
                stuecke(u, links(), y_ + 0.3, 0.28, false, false, {}, 0, 0, "caption");
                y_ += 0.4;
            }
        }
        y_ += 0.15;
        for (const Streifen& s : e.streifen) {
            double hoehe = 58;
            if (s.kopf.size() >= 4)
                hoehe = std::fabs(s.kopf[3] - s.kopf[2]);
            else if (!s.kopf.empty() && std::isfinite(s.kopf[0]) && s.kopf[0] > 0)
                hoehe = std::min(s.kopf[0], 1000.0);
            const double h = hoehe * k;
            platz(h);
            const double oben = y_;
            auto px = [&](double x) { return links() + x * k; };
            auto py = [&](double y) { return oben + (hoehe - y) * k; };  // y runs upwards in a strip
            cairo_set_source_rgb(cr(), 0.25, 0.25, 0.25);
            cairo_set_line_width(cr(), 0.012);
            std::vector<std::tuple<double, double, std::string, bool>> texte;
            std::vector<double> symbole;  // where the symbols of the row begin (page cm)
            for (const std::string& r : s.saetze) {
                std::string t = r, text;
                const size_t auf = t.find('«');
                if (auf != std::string::npos) {
                    const size_t zu = t.find('»', auf + 1);
                    text = t.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1);
                    t = t.substr(0, auf);
                }
                std::istringstream ss(t);
                double code = 0;
                if (!(ss >> code)) continue;
                if (code == 1) {
                    double a, b, c, d;
                    if (!(ss >> a >> b >> c >> d) || !std::isfinite(a + b + c + d)) continue;
                    cairo_move_to(cr(), px(a), py(b));
                    cairo_line_to(cr(), px(c), py(d));
                    cairo_stroke(cr());
                    linie(px(a), py(b), px(c), py(d), "drawing");
                } else if (code == 2 && !text.empty()) {
                    double a, b;
                    if (!(ss >> a >> b) || !std::isfinite(a + b)) continue;
                    // The writers strike a text twice, a little apart, for bold.
                    if (!texte.empty() && std::get<2>(texte.back()) == text &&
                        std::fabs(std::get<0>(texte.back()) - a) <= 3 && std::get<1>(texte.back()) == b)
                        std::get<3>(texte.back()) = true;
                    else
                        texte.emplace_back(a, b, text, false);
                } else if (code == 27) {
                    double a, b;
                    std::string name;
                    if (!(ss >> a >> b >> name) || !std::isfinite(a + b)) continue;
                    const double g = std::min(0.4, 45 * k);
                    symbolZeichnen(cr(), name, px(a), py(b), g);
                    box(px(a), py(b), px(a) + g, py(b) + g, name, "drawing");
                    symbole.push_back(px(a));
                }
            }
            for (const auto& [a, b, text, fett] : texte) {
                const double x = px(a), y = py(b);
                std::vector<Stueck> teile = zerlegen(text);
                // A text does not run into the next text or symbol of its row (the next column of
                // the strip, as a load case's name into its superposition) nor past the right
                // margin: one that would is set smaller, so that it fits the room up to them.
                double bis = rechts();
                for (const auto& [a2, b2, t2, f2] : texte)
                    if (px(a2) > x + 0.05) bis = std::min(bis, px(a2) - kStreifenLuecke);
                for (const double sx : symbole)
                    if (sx > x + 0.05) bis = std::min(bis, sx - kStreifenLuecke);
                double g = kStreifenSchrift;
                double weite = 0;
                for (const Stueck& t : teile)
                    if (!t.tab) weite += breite(t, g, fett);
                const double raum = bis - x;
                if (weite > raum && raum > 0 && weite > 0) {
                    g *= raum / weite * 0.98;
                    // Much smaller would be hard to read: the text takes two lines of the row.
                    if (g < 0.75 * kStreifenSchrift) {
                        const auto zeilen = umbruch(text, kStreifenZweizeilig, fett, raum * 0.98);
                        if (zeilen.size() == 2) {
                            stuecke(zeilen[0], x, y - 0.11, kStreifenZweizeilig, false, fett, {}, 0, 0, "drawing");
                            stuecke(zeilen[1], x, y + 0.11, kStreifenZweizeilig, false, fett, {}, 0, 0, "drawing");
                            continue;
                        }
                    }
                }
                stuecke(teile, x, y, g, false, fett, {}, 0, 0, "drawing");
            }
            y_ += h;
        }
        y_ += 0.3;
        maxY_ = std::max(maxY_, y_);
    }

    // ---- contour plots of the plate solver ----

    void kontur(const Element& e) {
        const double ww = e.x2 - e.x1, wh = e.y2 - e.y1;
        if (!(ww > 0) || !(wh > 0)) {
            schaden(u8("Konturplot mit leerem Fenster"));
            return;
        }
        // The size of the plot: width times height, coded with the factor the writer uses.
        double flaeche = e.flaeche / 1743.7534875069746;
        if (!(flaeche > 0) || !std::isfinite(flaeche)) flaeche = 100;
        double b = std::sqrt(flaeche * ww / wh), h = std::sqrt(flaeche * wh / ww);
        const double titelH = 0.42 * static_cast<double>(e.titel.size());
        const double legendeH = 1.1;
        const double k = std::min({1.0, (rechts() - links()) / b, (kUnten - kOben - titelH - legendeH - 0.5) / h});
        b *= k;
        h *= k;
        platz(h + titelH + legendeH + 0.3);
        for (const std::string& t : e.titel) {
            stuecke(zerlegen(t), links(), y_ + 0.3, 0.28, false, true, {}, 0, 0, "caption");
            y_ += 0.42;
        }
        y_ += 0.1;
        const double ox = links(), oy = y_;
        auto px = [&](double x) { return ox + (x - e.x1) / ww * b; };
        auto py = [&](double y) { return oy + (e.y2 - y) / wh * h; };
        const double lo = e.unten, hi = e.oben;
        auto anteil = [&](double v) { return hi > lo ? (v - lo) / (hi - lo) : 0.5; };
        cairo_save(cr());
        cairo_rectangle(cr(), ox - 0.05, oy - 0.05, b + 0.1, h + 0.1);
        cairo_clip(cr());
        // Every element as a patch whose corners carry the colours of their values.
        for (const KonturElement& el : e.konturElemente) {
            if (el.knoten.size() < 3) continue;
            auto punkt = [&](size_t i) {
                const auto& kn = e.knoten[static_cast<size_t>(el.knoten[i].first)];
                return std::make_pair(px(kn.first), py(kn.second));
            };
            if (e.knoten.empty()) break;
            cairo_pattern_t* p = cairo_pattern_create_mesh();
            cairo_mesh_pattern_begin_patch(p);
            const size_t m = std::min<size_t>(el.knoten.size(), 4);
            for (size_t i = 0; i < 4; ++i) {
                const auto [x, y] = punkt(std::min(i, m - 1));
                if (i == 0)
                    cairo_mesh_pattern_move_to(p, x, y);
                else
                    cairo_mesh_pattern_line_to(p, x, y);
            }
            for (size_t i = 0; i < 4; ++i) {
                double rgb[3];
                farbskala(anteil(el.knoten[std::min(i, m - 1)].second), rgb);
                cairo_mesh_pattern_set_corner_color_rgb(p, static_cast<unsigned>(i), rgb[0], rgb[1], rgb[2]);
            }
            cairo_mesh_pattern_end_patch(p);
            cairo_set_source(cr(), p);
            cairo_new_path(cr());
            for (size_t i = 0; i < m; ++i) {
                const auto [x, y] = punkt(i);
                if (i == 0)
                    cairo_move_to(cr(), x, y);
                else
                    cairo_line_to(cr(), x, y);
            }
            cairo_close_path(cr());
            cairo_fill(cr());
            cairo_pattern_destroy(p);
        }
        cairo_set_source_rgb(cr(), 0.1, 0.1, 0.1);
        cairo_set_line_width(cr(), 0.01);
        for (const std::vector<double>& l : e.linien) {
            cairo_move_to(cr(), px(l[1]), py(l[2]));
            cairo_line_to(cr(), px(l[3]), py(l[4]));
            linie(px(l[1]), py(l[2]), px(l[3]), py(l[4]), "drawing");
        }
        cairo_stroke(cr());
        cairo_restore(cr());
        y_ += h + 0.35;
        // The colour scale with its bounds.
        const double lb = std::min(8.0, rechts() - links() - 3.0);
        for (int i = 0; i < 50; ++i) {
            double rgb[3];
            farbskala((i + 0.5) / 50.0, rgb);
            cairo_set_source_rgb(cr(), rgb[0], rgb[1], rgb[2]);
            cairo_rectangle(cr(), links() + 1.5 + lb * i / 50.0, y_, lb / 50.0 + 0.005, 0.3);
            cairo_fill(cr());
        }
        cairo_set_source_rgb(cr(), 0, 0, 0);
        cairo_set_line_width(cr(), 0.01);
        cairo_rectangle(cr(), links() + 1.5, y_, lb, 0.3);
        cairo_stroke(cr());
        schrift(schriften().normal, 0.25);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", lo);
        std::string t = buf;
        cairo_move_to(cr(), links() + 1.4 - vorschub(t), y_ + 0.24);
        zeigen(t);
        std::snprintf(buf, sizeof buf, "%.2f", hi);
        t = buf;
        cairo_move_to(cr(), links() + 1.6 + lb, y_ + 0.24);
        zeigen(t);
        box(links() + 1.6 + lb, y_, links() + 1.6 + lb + vorschub(t), y_ + 0.3, t, "drawing");
        y_ += 0.75;
        maxY_ = std::max(maxY_, y_);
    }

    struct Blockrand {
        int seite = 0;
        double x0 = 1e9, x1 = -1e9, y1 = 0;
    };

    Seiten& s_;
    GlyphTafeln glyphTafeln_;
    std::vector<cairo_glyph_t> glyphen_;  // the text being shown (zeigen)
    std::vector<cairo_text_cluster_t> cluster_;
    std::string textschicht_;        // its text as the PDF keeps it
    Blockrand block_, letzter_;      // the block being set, the last one set (text, table)
    std::vector<double> breiteBis_;  // per element: the right end of its lines (0: the margin)
    double rechtsBis_ = 0;           // that of the element being set
    struct Klipp {
        bool aktiv = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Klipp klipp_;  // the clip of the drawing being drawn
    struct BildRechts {
        int seite = 0;
        double x0 = 0, y0 = 0, y1 = 0;
    };
    std::vector<std::pair<int, std::string>> offeneMarken_;  // contents entries (level, text) before their heading
    BildRechts bildRechts_;                  // the last drawing set at a larger left margin (page, left, top, foot)
    int offeneLinien_ = 0;                   // lines of the drawing added to the path, not yet stroked
    static constexpr int kMessStapel = 256;  // lines measured at a time
    struct Lauf {                            // the straight run of lines being lengthened
        bool offen = false;
        double sx = 0, sy = 0, ex = 0, ey = 0;  // its start and end
        double ux = 1, uy = 0;                  // the direction of its first line
        double weite = 0;                       // the distance of its end from its start
        double lo = 0, hi = 0;                  // the directions (from ux, uy) it may still take
    };
    Lauf lauf_;
    struct Ende {  // where the last dashed line added to the path ended
        bool offen = false;
        double x = 0, y = 0;
    };
    Ende ende_;
    std::vector<double> luft_;          // the table being set: the room of its rules per character (cm)
    std::vector<double> raumZellen_;    // and the room at each side of its rules (cells)
    std::vector<double> regelVersatz_;  // and how far each rule stands right of its boundary (cm)
    double y_ = kOben;
    double maxY_ = 0;
    double randLinks_ = 0, randRechts_ = 0;
    double ausdehnung_ = kLinks;  // the right end of the tables set since RESETMAXMARGIN
    bool nebeneinander_ = false;  // blocks are set side by side (MARGINSCHAR)
    std::pair<int, double> slots_[10] = {};
    // Per slot: the count of blocks begun when it was stored. A block that goes to the next page
    // before any other was begun after the store takes the stored position along (the top of the
    // new page), so that the blocks set beside it go back up to where it stands.
    int slotStand_[10] = {};
    int gesetzt_ = 0;
    double blockAnfangY_ = 0;                   // where the block being laid began
    std::pair<int, double> beiseite_ = {0, 0};  // the position remembered by "#SETYPOS" (page, y)
    bool bildOben_ = false;                     // the next picture moves it to its drawing's top
    std::string seitenKopf_;                    // the contents entry in force
    std::string kopfDieserSeite_;               // the entry the head of this page shows
};

std::string dateiDatum(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "";
    std::tm tm{};
    const std::time_t t = st.st_mtime;
    if (!::localtime_r(&t, &tm)) return "";
    char buf[32];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
    return buf;
}

}  // namespace

// Lays the list out twice: once to count its pages, then onto the real surface. `gelesen` is the
// list as the input check read it (it is then not read again).
Result rendern(const std::string& listPath, Seiten& s, const Options& o, Layout* layout = nullptr,
               const Dokument* gelesen = nullptr) {
    Result r;
    Dokument eigenes;
    if (!gelesen) eigenes = lesen(listPath);
    const Dokument& doc = gelesen ? *gelesen : eigenes;
    r.damage = doc.schaeden;
    s.optionen = o;
    s.datum = o.date.empty() ? dateiDatum(listPath) : o.date;
    // Counting passes: a heading that a pass leaves alone at a page foot begins a page in the
    // next pass (a few rounds at most, as each break can move later headings).
    std::map<size_t, double> kopfUmbruch;
    BildMasse bildMasse;
    Umbrueche umbrueche;
    TabellenMasse tabellenMasse;
    ZeilenStuecke zeilenStuecke;
    for (int runde = 0;; ++runde) {
        Seiten z;
        z.bildMasse = &bildMasse;
        z.umbrueche = &umbrueche;
        z.tabellenMasse = &tabellenMasse;
        z.zeilenStuecke = &zeilenStuecke;
        z.zaehlen = true;
        z.pdf = s.pdf;
        z.dpi = s.dpi;
        z.optionen = s.optionen;
        z.datum = s.datum;
        z.kopfUmbruch = kopfUmbruch;
        if (z.pdf) {
            z.surface = cairo_pdf_surface_create_for_stream(
                [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr, kBreite * kPt,
                kHoehe * kPt);
            z.cr = cairo_create(z.surface);
        }
        Setzer(z).setzen(doc);
        if (z.pdf) {
            cairo_destroy(z.cr);
            cairo_surface_destroy(z.surface);
        }
        s.gesamt = z.seite;
        // A heading left alone, or one that needs more room than the pass before found: the
        // next pass breaks before it where the page has less room.
        bool neu = false;
        for (const auto& [k, raum] : z.verwaist) {
            const auto [it, eingefuegt] = kopfUmbruch.emplace(k, raum);
            if (eingefuegt || raum > it->second + 0.01) {
                it->second = std::max(it->second, raum);
                neu = true;
            }
        }
        if (!neu || runde >= 8) break;
    }
    s.kopfUmbruch = kopfUmbruch;
    s.bildMasse = &bildMasse;
    s.umbrueche = &umbrueche;
    s.tabellenMasse = &tabellenMasse;
    s.zeilenStuecke = &zeilenStuecke;
    s.layout = layout;
    Setzer(s).setzen(doc);
    r.pages = s.seite;
    if (layout) {
        layout->pages = s.seite;
        layout->damage = doc.schaeden;
    }
    return r;
}

Layout layoutOf(const std::string& listPath, const Options& options) {
    Layout l;
    Seiten s;
    s.pdf = false;
    s.zaehlen = true;
    s.dpi = 100;
    Result r = rendern(listPath, s, options, &l);
    (void)r;
    return l;
}

}  // namespace zavrender
