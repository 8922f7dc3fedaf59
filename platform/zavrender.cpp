/*
 * Reads a list file into a sequence of elements and turns that sequence into PDF pages, PNG pages
 * or plain text. Leser works block by block and pulls in included lists on the way; whatever it
 * cannot read becomes a damage element at that place, so output goes on past the damage. Text
 * stays CP850 with in-line escapes until zerlegen splits it into styled UTF-8 pieces, which the
 * text form and the drawing code share. Setzer walks the elements in order and moves one height,
 * y_, down the page; layout records change that height or the margins for what follows. Lengths
 * are in cm, and a scale on the cairo context converts them to points or pixels.
 */
#include "platform/zavrender.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/cp850.h"
#include "platform/zavrecord.h"
#include "platform/zavtable.h"

namespace zavrender {

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// The document read from a list file.

enum class Art { Absatz, Tabelle, Grafik, NeueSeite, Satz, Schaden };

// One type serves every kind of block, and art tells which fields count. The others keep their
// defaults.
struct Element {
    Art art = Art::Absatz;
    // Paragraphs: style, tab stops (cm), space before and after (cm), text lines (CP850).
    int stil = 4;
    std::vector<double> tabs;
    // Zero means that no raster was given; stuecke then steps by 1.25 cm once the listed stops are
    // used up.
    double tabRaster = 0;
    double abstandVor = 0, abstandNach = 0;
    std::vector<std::string> zeilen;
    // Tables and text blocks: head lines above the body, column boundaries in characters.
    int kopfZeilen = 0;
    // Filled for tables only; spalten draws a vertical line for each value, and none when the
    // vector is empty.
    std::vector<double> grenzen;
    std::vector<std::string> titel;  // captions of tables and drawings
    // Drawings: the window in cm and the records.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<std::string> saetze;
    // Layout records.
    zav::Record satz;
    // Damage notes.
    std::string notiz;
};

// Each damage text is kept twice: as an element, so it shows at its place in the output, and in
// schaeden, so the caller gets the notes without searching the elements.
struct Dokument {
    std::vector<Element> elemente;
    std::vector<std::string> schaeden;
};

// Reads in binary mode and drops one '\r' per line, so lists with either kind of line end give the
// same lines. ok is false only when the file cannot be opened; an empty file gives ok and no
// lines.
std::vector<std::string> zeilenLesen(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::vector<std::string> out;
    if (!in) return out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Moving from line is fine here, because getline clears the string before it fills it
        // again.
        out.push_back(std::move(line));
    }
    return out;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Reads a line made up of numbers only. "3 1.5" gives {3, 1.5} and true, "3 1.5cm" gives false
// with {3} left in out, and an empty line gives true with no numbers, so callers must check the
// size as well.
bool zahlen(const std::string& line, std::vector<double>& out) {
    out.clear();
    std::istringstream ss(line);
    std::string w;
    while (ss >> w) {
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end) return false;
        out.push_back(v);
    }
    return true;
}

// Takes the hexadecimal number at the start of the line and ignores what follows it, so "40 3"
// gives 0x40. Callers use this for lines whose first word is a flag word and whose later words are
// read separately.
bool hex(const std::string& line, unsigned& v) {
    const std::string t = trim(line);
    char* end = nullptr;
    const unsigned long x = std::strtoul(t.c_str(), &end, 16);
    if (end == t.c_str()) return false;
    v = static_cast<unsigned>(x);
    return true;
}

// A cursor over the lines of one list at a time: z_ holds the lines and i_ the next one to read.
// Every path through block() must move i_ forward, since datei() loops until the lines are used
// up.
class Leser {
public:
    Leser(Dokument& doc, std::set<std::string>& stapel) : doc_(doc), stapel_(stapel) {}

    // Reads one list to its end and appends its elements to doc_. It overwrites z_ and i_, so a
    // caller in the middle of another list has to save and restore both.
    void datei(const std::string& path) {
        std::error_code ec;
        const std::string kanon = fs::weakly_canonical(path, ec).string();
        // stapel_ holds the lists being read at this moment, not all that were ever read. A list
        // may therefore be included twice in a row, but not from within itself, which would never
        // end.
        if (stapel_.count(kanon)) {
            schaden("Die Liste " + path + " bindet sich selbst ein und wird nicht erneut gelesen");
            return;
        }
        bool ok = false;
        std::vector<std::string> z = zeilenLesen(path, ok);
        if (!ok) {
            schaden("Eingebundene Liste nicht gefunden: " + path);
            return;
        }
        stapel_.insert(kanon);
        const std::string ordnerVorher = ordner_;
        // Relative names in this list are looked up from its own folder; the folder of the
        // including list comes back once this one is done.
        ordner_ = fs::path(path).parent_path().string();
        z_ = std::move(z);
        i_ = 0;
        while (i_ < z_.size()) block();
        stapel_.erase(kanon);
        ordner_ = ordnerVorher;
    }

private:
    // Notes go to the output without passing through zerlegen, so CP850 text from the list has to
    // be converted to UTF-8 before it is put into a note.
    void schaden(const std::string& text) {
        Element e;
        e.art = Art::Schaden;
        e.notiz = text;
        doc_.elemente.push_back(e);
        doc_.schaeden.push_back(text);
    }
    bool ende() const { return i_ >= z_.size(); }
    const std::string& zeile() const { return z_[i_]; }

    // Handles the block that starts at the current line. Records are tested on the raw line
    // because their prefix must stand at the first byte, while directives are compared after
    // trimming.
    void block() {
        const std::string& l = z_[i_];
        if (l.empty()) {
            ++i_;
            return;
        }
        if (zav::isRecordLine(l)) {
            auto r = zav::parseRecord(l);
            ++i_;
            if (!r) {
                schaden("Unlesbarer Layoutsatz: " + cp850::toUtf8(l));
                return;
            }
            Element e;
            e.art = Art::Satz;
            e.satz = *r;
            doc_.elemente.push_back(e);
            return;
        }
        const std::string t = trim(l);
        if (t == "#SHOWPARA") return absatz();
        if (t == "#SHOWTABLE") return tabelle();
        if (t == "#SHOWGRAFIC") return grafik();
        if (t == "#NEWPAGE") {
            ++i_;
            Element e;
            e.art = Art::NeueSeite;
            doc_.elemente.push_back(e);
            return;
        }
        if (t == "#CONTENTS") {
            // At the end of the list this can put i_ beyond the last line, which is why ende()
            // compares with >= and not with ==.
            i_ += 2;  // the contents entry is for the table of contents, not the page
            return;
        }
        if (t == "#INCLUDE") {
            ++i_;
            if (ende()) {
                schaden("#INCLUDE ohne Dateinamen");
                return;
            }
            std::string pfad = trim(zeile());
            ++i_;
            for (char& c : pfad)
                if (c == '\\') c = '/';
            // A relative name is found beside the list that includes it.
            if (fs::path(pfad).is_relative() && !ordner_.empty()) pfad = (fs::path(ordner_) / pfad).string();
            // The nested datei() replaces z_ and i_, so both are copied first and put back after
            // it. The reference l points into the old lines and must not be used from here on.
            const auto gerettet = std::make_pair(z_, i_);
            datei(pfad);
            z_ = gerettet.first;
            i_ = gerettet.second;
            return;
        }
        if (!t.empty() && t[0] == '#') {
            schaden("Unbekannte Anweisung " + cp850::toUtf8(t));
            ++i_;
            return;
        }
        // The cut to 60 comes before the conversion: CP850 has one byte per character, whereas
        // cutting UTF-8 could split one.
        schaden("Zeile außerhalb eines Blocks: " + cp850::toUtf8(t.substr(0, 60)));
        ++i_;
    }

    // Text lines up to "#END_OF_TEXT"; false when the block ends without it (the caller notes it).
    bool textZeilen(std::vector<std::string>& out) {
        while (!ende()) {
            const std::string& l = zeile();
            if (trim(l) == "#END_OF_TEXT") {
                ++i_;
                return true;
            }
            // A line with '#' at its first byte belongs to the next block. It is not consumed, so
            // block() finds it after the caller has noted the damage.
            if (!l.empty() && l[0] == '#') break;
            // Removes just the one blank that marks a text line; further blanks are indentation
            // and stay.
            out.push_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
            ++i_;
        }
        return false;
    }

    // A paragraph record up to its "-1"; false when it does not read.
    bool absatzSatz(Element& e) {
        if (ende()) return false;
        unsigned flags = 0;
        if (!hex(zeile(), flags)) return false;
        ++i_;
        std::vector<double> v;
        // Consumes the line only when it holds at least n numbers, and leaves them in v. A line
        // that does not fit stays where it is, and the loop before "-1" reports it unless a later
        // test takes it.
        auto naechste = [&](size_t n) {
            if (ende() || !zahlen(zeile(), v) || v.size() < n) return false;
            ++i_;
            return true;
        };
        // The text lines after such a head are still read by absatz(), with style, tabs and
        // spacing left at their defaults.
        if (flags & 0x3) {  // head lines of a caller: passed over
            while (!ende() && trim(zeile()) != "-1") ++i_;
            if (ende()) return false;
            ++i_;
            return true;
        }
        if (!naechste(1)) return false;
        e.stil = static_cast<int>(v[0]);
        if ((flags & 0x10) && naechste(2)) e.abstandVor += v[1];
        if (flags & 0x20) naechste(4);
        if (flags & 0x40) {
            unsigned tf = 0;
            // The same line is read twice: its first word as a hexadecimal kind, then the whole
            // line as decimals for the number of stops.
            if (ende() || !hex(zeile(), tf)) return false;
            std::vector<double> kopf;
            zahlen(zeile(), kopf);
            ++i_;
            // Kind 2 has a single line whose second number is the tab raster. Other kinds list
            // their stops: after "1 3" come three lines, and the second number of each is a
            // position in cm. At most 100 are taken.
            if (tf == 2) {
                if (naechste(2)) e.tabRaster = v[1];
            } else {
                const int n = kopf.size() >= 2 ? static_cast<int>(kopf[1]) : 0;
                for (int k = 0; k < n && k < 100; ++k)
                    if (naechste(2)) e.tabs.push_back(v[1]);
            }
        }
        if (flags & 0x400) naechste(1);
        if (flags & 0x800) naechste(2);
        if (flags & 0x200) naechste(2);
        while (!ende() && trim(zeile()) != "-1") {
            schaden("Unerwartete Zeile im Absatzkopf: " + cp850::toUtf8(zeile()));
            ++i_;
        }
        if (ende()) return false;
        ++i_;
        return true;
    }

    // Reads a chain of paragraphs: a head up to "-1", text up to "#END_OF_TEXT", then a closing
    // flag word. Bit 0x1000 there announces a line with the space after the paragraph, and bit 0x4
    // says that another head follows directly instead of the final "-1".
    void absatz() {
        ++i_;
        Element e;
        e.art = Art::Absatz;
        for (int runde = 0; runde < 10000; ++runde) {
            Element teil;
            teil.art = Art::Absatz;
            teil.abstandVor = e.abstandVor;
            e.abstandVor = 0;
            if (!absatzSatz(teil)) {
                schaden("Unlesbarer Absatzkopf");
                return;
            }
            const bool vollstaendig = textZeilen(teil.zeilen);
            unsigned flags = 0;
            if (!vollstaendig || ende() || !hex(zeile(), flags)) {
                // The text read so far is kept even if the closing part is damaged, and the note
                // follows it.
                doc_.elemente.push_back(teil);
                schaden(vollstaendig ? "Absatz ohne Abschluss" : "Absatz ohne #END_OF_TEXT");
                return;
            }
            ++i_;
            std::vector<double> v;
            if ((flags & 0x1000) && !ende() && zahlen(zeile(), v) && v.size() >= 2) {
                teil.abstandNach = v[1];
                ++i_;
            }
            doc_.elemente.push_back(teil);
            if (!(flags & 0x4)) {
                if (!ende() && trim(zeile()) == "-1") ++i_;
                return;
            }
        }
    }

    // zavReadTableBody does the reading and pulls its lines through the callback, which returns
    // false at the end of the list or at a foreign directive. What was read is stored even if the
    // table is incomplete.
    void tabelle() {
        ++i_;
        ZAV_TABLE t;
        std::string notiz;
        // A directive line ends the block early: it is left for the next block.
        const bool vollstaendig = zavReadTableBody(
            [this](std::string& out) {
                if (ende()) return false;
                if (!zeile().empty() && zeile()[0] == '#' && trim(zeile()) != "#END_OF_TEXT") return false;
                out = zeile();
                ++i_;
                return true;
            },
            t, &notiz);
        Element e;
        e.art = Art::Tabelle;
        e.titel = t.captions;
        e.kopfZeilen = static_cast<int>(t.head.size());
        // Head lines and body share one vector; kopfZeilen marks where the body begins, and both
        // output forms rely on this order.
        e.zeilen = t.head;
        e.zeilen.insert(e.zeilen.end(), t.rows.begin(), t.rows.end());
        e.grenzen = t.bounds;
        doc_.elemente.push_back(e);
        if (!notiz.empty()) schaden(notiz);
        if (!vollstaendig) schaden("Tabelle ohne #END_OF_TEXT");
    }

    // Expects two title groups, one line of numbers that is only checked, the window line and then
    // the drawing records. A damaged head drops the whole drawing, while a missing end keeps the
    // records read so far.
    void grafik() {
        ++i_;
        Element e;
        e.art = Art::Grafik;
        std::vector<double> v;
        for (int grp = 0; grp < 2; ++grp) {
            if (ende() || !zahlen(zeile(), v) || v.size() < 3) {
                schaden("Unlesbarer Grafikkopf");
                ueberspringeGrafik();
                return;
            }
            ++i_;
            // Each number that is not zero announces one title line, so "1 0 1" is followed by two
            // titles.
            const int n = (v[0] != 0) + (v[1] != 0) + (v[2] != 0);
            for (int k = 0; k < n && !ende(); ++k, ++i_) e.titel.push_back(trim(zeile()));
        }
        if (ende() || !zahlen(zeile(), v) || v.empty()) {
            schaden("Unlesbarer Grafikkopf");
            ueberspringeGrafik();
            return;
        }
        ++i_;
        if (ende() || !zahlen(zeile(), v) || v.size() < 4) {
            schaden("Grafik ohne Fensterzeile");
            ueberspringeGrafik();
            return;
        }
        // The order in the file is x1 x2 y1 y2, not pairs of corners.
        e.x1 = v[0];
        e.x2 = v[1];
        e.y1 = v[2];
        e.y2 = v[3];
        ++i_;
        bool beendet = false;
        while (!ende()) {
            const std::string t = trim(zeile());
            if (t == "-1" || t == "0") {
                ++i_;
                beendet = true;
                break;
            }
            // A directive or a layout record ends the drawing early and is left for block().
            if (!t.empty() && t[0] == '#') break;
            if (zav::isRecordLine(zeile())) break;
            if (!t.empty()) e.saetze.push_back(zeile());
            ++i_;
        }
        doc_.elemente.push_back(e);
        if (!beendet) schaden("Grafik ohne Abschluss");
    }

    // Skips the rest of a damaged drawing. A closing "-1" is consumed, but a line that begins with
    // '#' is left, since it starts the next block.
    void ueberspringeGrafik() {
        while (!ende() && trim(zeile()) != "-1" && zeile().rfind('#', 0) != 0) ++i_;
        if (!ende() && trim(zeile()) == "-1") ++i_;
    }

    Dokument& doc_;
    std::set<std::string>& stapel_;
    std::vector<std::string> z_;
    size_t i_ = 0;
    std::string ordner_;
};

// Does not fail as a whole: a list that cannot be opened gives a document with a single damage
// element.
Dokument lesen(const std::string& path) {
    Dokument doc;
    std::set<std::string> stapel;
    Leser(doc, stapel).datei(path);
    return doc;
}

// ---------------------------------------------------------------------------------------------
// Text with in-line escapes.

struct Stil {
    bool fett = false, unter = false, tief = false, hoch = false;
};

// A run of text in one style, or a tab, whose text is empty and whose place is worked out only
// when it is drawn.
struct Stueck {
    std::string text;  // UTF-8
    Stil stil;
    bool tab = false;
};

// Appends the Unicode character for c as UTF-8. The code point 0xE4, for example, takes the
// two-byte branch: 0xC0 | 3 gives 0xC3, and 0x80 | 0x24 gives 0xA4.
void symbolAnhaengen(std::string& out, unsigned char c) {
    const char32_t cp = cp850::symbolToUnicode(c);
    char buf[8];
    int n = 0;
    if (cp < 0x80) {
        buf[n++] = static_cast<char>(cp);
    } else if (cp < 0x800) {
        buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        buf[n++] = static_cast<char>(0xF0 | (cp >> 18));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.append(buf, static_cast<size_t>(n));
}

// Splits a line at its escapes, each made of the byte 0xCE and a letter. The style carries on from
// piece to piece until 'r' clears it, but not into the next line, as s starts fresh with each
// call.
std::vector<Stueck> zerlegen(const std::string& line) {
    std::vector<Stueck> out;
    Stil s;
    Stueck cur;
    auto flush = [&] {
        if (!cur.text.empty()) out.push_back(cur);
        cur = Stueck{};
        cur.stil = s;
    };
    cur.stil = s;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // A 0xCE as the last byte has no letter after it and is treated as an ordinary character.
        if (c != 0xCE || i + 1 >= line.size()) {
            symbolAnhaengen(cur.text, c);
            continue;
        }
        const char e = line[++i];
        // The text collected so far must be stored before the switch changes s, since it still has
        // the old style.
        flush();
        switch (e) {
            case 'b': case 'H': s.fett = true; break;
            case 'u': case '_': s.unter = true; break;
            // Subscript and superscript exclude each other, so each one switches the other off.
            case '\\': case 'T': s.tief = true; s.hoch = false; break;
            case '/': s.hoch = true; s.tief = false; break;
            case 'r': s = Stil{}; break;
            case 't': {
                Stueck t;
                t.tab = true;
                out.push_back(t);
                break;
            }
            case '{': {  // in-line drawing up to the closing brace: not shown in the text
                const size_t zu = line.find('}', i);
                // i is left on the brace and the loop steps past it. Without a closing brace the
                // rest of the line is dropped.
                i = zu == std::string::npos ? line.size() : zu;
                break;
            }
            default: break;  // s, ',' and the rest only mark the text
        }
        cur.stil = s;
    }
    flush();
    return out;
}

// The line without styles and in-line drawings, with tabs kept as '\t'. Callers that want blanks
// replace them afterwards.
std::string klartext(const std::string& line) {
    std::string out;
    for (const Stueck& s : zerlegen(line)) out += s.tab ? std::string("\t") : s.text;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Text form.

std::string text(const Dokument& doc) {
    std::string out;
    for (const Element& e : doc.elemente) {
        switch (e.art) {
            case Art::Absatz:
                for (const std::string& z : e.zeilen) {
                    std::string t = klartext(z);
                    std::replace(t.begin(), t.end(), '\t', ' ');
                    out += t + "\n";
                }
                break;
            case Art::Tabelle:
                for (const std::string& z : e.titel) out += klartext(z) + "\n";
                for (size_t k = 0; k < e.zeilen.size(); ++k) {
                    std::string t = klartext(e.zeilen[k]);
                    while (!t.empty() && t.back() == ' ') t.pop_back();
                    out += t + "\n";
                    // Draws the rule once, right after the last head line; k counts from 0, hence
                    // the + 1. It is at least 10 dashes long.
                    if (e.kopfZeilen > 0 && static_cast<int>(k) + 1 == e.kopfZeilen) {
                        size_t breite = 10;
                        for (const std::string& z : e.zeilen) breite = std::max(breite, klartext(z).size());
                        out += std::string(breite, '-') + "\n";
                    }
                }
                break;
            case Art::Grafik: {
                char buf[96];
                std::snprintf(buf, sizeof buf, "[Grafik %.1f x %.1f cm]\n", std::fabs(e.x2 - e.x1),
                              std::fabs(e.y2 - e.y1));
                for (const std::string& t : e.titel) out += klartext(t) + "\n";
                out += buf;
                break;
            }
            case Art::NeueSeite: out += "\f\n"; break;
            case Art::Schaden: out += "[Listenfehler: " + e.notiz + "]\n"; break;
            case Art::Satz: break;
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Fonts.

struct Schriften {
    // The FreeType library and faces have to outlive the cairo font faces made from them, because
    // cairo does not take them over.
    FT_Library lib = nullptr;
    cairo_font_face_t* normal = nullptr;
    cairo_font_face_t* fett = nullptr;
    cairo_font_face_t* mono = nullptr;
    cairo_font_face_t* monoFett = nullptr;
    std::vector<FT_Face> faces;

    // If FreeType cannot start, the pointers stay null, which cairo takes as its default font.
    Schriften() {
        if (FT_Init_FreeType(&lib) != 0) return;
        const char* dir = std::getenv("TALP_FONT_DIR");
        const std::string d = dir ? dir : "/usr/share/fonts/truetype/dejavu";
        normal = laden(d + "/DejaVuSans.ttf");
        fett = laden(d + "/DejaVuSans-Bold.ttf");
        mono = laden(d + "/DejaVuSansMono.ttf");
        monoFett = laden(d + "/DejaVuSansMono-Bold.ttf");
        // The order matters: mono must have its fallback before monoFett takes it over, so a lone
        // DejaVuSans.ttf ends up serving all four.
        if (!fett) fett = normal;
        if (!mono) mono = normal;
        if (!monoFett) monoFett = mono;
    }
    cairo_font_face_t* laden(const std::string& path) {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), 0, &f) != 0) return nullptr;
        faces.push_back(f);
        return cairo_ft_font_face_create_for_ft_face(f, 0);
    }
};

Schriften& schriften() {
    static Schriften s;  // kept for the whole run: cairo may cache the faces
    return s;
}

// ---------------------------------------------------------------------------------------------
// Layout and drawing on A4 pages (all lengths in cm, y from the top of the page).

constexpr double kBreite = 21.0, kHoehe = 29.7;
// The text area is 17.5 cm wide, and its lower edge at 27.9 leaves room for the footer, whose rule
// lies at 28.35.
constexpr double kLinks = 2.0, kRechts = 19.5, kOben = 1.5, kUnten = 27.9;
constexpr double kZeile = 0.42;
// Points per cm, about 28.35; the 21.0 cm page width becomes about 595.3 points.
constexpr double kPt = 72.0 / 2.54;

// The output state that outlives a single page. For PDF, toPdf creates and frees surface and cr;
// for PNG, Setzer makes them for each page and frees them when the page is closed.
struct Seiten {
    cairo_surface_t* surface = nullptr;  // PDF: one surface; PNG: one per page
    cairo_t* cr = nullptr;
    bool pdf = true;
    double dpi = 100;
    std::string prefix;
    std::vector<std::string> dateien;
    int seite = 0;
    bool schreibFehler = false;
    // The latest outline entry by level; levels 1 and 2 are used. Zero is the cairo outline root,
    // so a level 2 entry with no level 1 entry before it lands at the top.
    std::vector<int> outline{0, 0, 0, 0, 0};
};

class Setzer {
public:
    explicit Setzer(Seiten& s) : s_(s) {}

    // The first page is opened before any element because the drawing methods need a context. Even
    // an empty document therefore gives one page.
    void setzen(const Dokument& doc) {
        neueSeite();
        for (const Element& e : doc.elemente) element(e);
        seiteAbschliessen();
    }

private:
    cairo_t* cr() { return s_.cr; }

    double links() const { return kLinks + randLinks_; }
    double rechts() const { return kRechts - randRechts_; }

    // Closes the page in progress, if there is one, and starts the next at the top. Margins and
    // stored heights are kept.
    void neueSeite() {
        if (s_.seite > 0) seiteAbschliessen();
        ++s_.seite;
        if (!s_.pdf) {
            // At 100 dpi the page is 827 by 1169 pixels: 21.0 / 2.54 * 100 = 826.8 and 29.7 / 2.54
            // * 100 = 1169.3, rounded.
            const int w = static_cast<int>(std::lround(kBreite / 2.54 * s_.dpi));
            const int h = static_cast<int>(std::lround(kHoehe / 2.54 * s_.dpi));
            s_.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
            s_.cr = cairo_create(s_.surface);
            cairo_scale(s_.cr, s_.dpi / 2.54, s_.dpi / 2.54);
        } else {
            // All PDF pages share one context, so without the reset the scale would multiply with
            // every page.
            cairo_identity_matrix(s_.cr);
            cairo_scale(s_.cr, kPt, kPt);
        }
        // A new RGB24 image starts out black, so the page has to be painted white first.
        cairo_set_source_rgb(cr(), 1, 1, 1);
        cairo_paint(cr());
        y_ = kOben;
    }

    // Draws the footer and emits the page. It uses the fixed page edges rather than links() and
    // rechts(), so margin records do not move the footer.
    void seiteAbschliessen() {
        if (!s_.cr) return;
        // Page number at the foot.
        char nr[32];
        std::snprintf(nr, sizeof nr, "Seite %d", s_.seite);
        cairo_set_source_rgb(cr(), 0.35, 0.35, 0.35);
        schrift(schriften().normal, 0.28);
        cairo_text_extents_t ext;
        cairo_text_extents(cr(), nr, &ext);
        cairo_move_to(cr(), kRechts - ext.x_advance, kHoehe - 1.0);
        cairo_show_text(cr(), nr);
        cairo_move_to(cr(), kLinks, kHoehe - 1.35);
        cairo_line_to(cr(), kRechts, kHoehe - 1.35);
        cairo_set_line_width(cr(), 0.01);
        cairo_stroke(cr());
        if (s_.pdf) {
            cairo_show_page(cr());
        } else {
            const std::string datei = s_.prefix + "-" + std::to_string(s_.seite) + ".png";
            if (cairo_surface_write_to_png(s_.surface, datei.c_str()) != CAIRO_STATUS_SUCCESS)
                s_.schreibFehler = true;
            // The name is listed whether or not the write succeeded; schreibFehler carries the
            // failure to toPng.
            s_.dateien.push_back(datei);
            cairo_destroy(s_.cr);
            cairo_surface_destroy(s_.surface);
            s_.cr = nullptr;
            s_.surface = nullptr;
        }
    }

    // Starts a new page when a block of height h does not fit: at y_ = 27.6 a line of 0.42 would
    // end at 28.02, beyond 27.9. At the top of a page nothing happens, as a block taller than the
    // page would otherwise only leave an empty page behind.
    void platz(double h) {
        if (y_ + h > kUnten && y_ > kOben + 0.01) neueSeite();
    }

    void schrift(cairo_font_face_t* f, double groesse) {
        cairo_set_font_face(cr(), f);
        cairo_set_font_size(cr(), groesse);
    }

    // Draws a line of text pieces from x at the baseline y; returns the end x.
    double stuecke(const std::vector<Stueck>& teile, double x, double y, double groesse, bool mono,
                   bool fettImmer, const std::vector<double>& tabs, double raster) {
        const double x0 = x;
        for (const Stueck& t : teile) {
            if (t.tab) {
                // Stops are measured from the start of the line, not from the current x. The first
                // one more than 0.05 cm ahead is taken, so the list is expected in ascending
                // order.
                double ziel = -1;
                for (double p : tabs)
                    if (x0 + p > x + 0.05) {
                        ziel = x0 + p;
                        break;
                    }
                if (ziel < 0) {
                    const double r = raster > 0 ? raster : 1.25;
                    // The next multiple of the raster: 3.0 cm into the line with r = 1.25,
                    // floor(2.4) + 1 = 3 gives 3.75 cm.
                    ziel = x0 + (std::floor((x - x0) / r) + 1) * r;
                }
                x = ziel;
                continue;
            }
            const bool fett = fettImmer || t.stil.fett;
            cairo_font_face_t* f = mono ? (fett ? schriften().monoFett : schriften().mono)
                                        : (fett ? schriften().fett : schriften().normal);
            double g = groesse, dy = 0;
            if (t.stil.hoch) {
                g *= 0.7;
                // y grows downwards, so a negative shift raises the text. The shift depends on the
                // full size, not on the reduced one.
                dy = -0.35 * groesse;
            } else if (t.stil.tief) {
                g *= 0.7;
                dy = 0.18 * groesse;
            }
            schrift(f, g);
            cairo_set_source_rgb(cr(), 0, 0, 0);
            cairo_move_to(cr(), x, y + dy);
            cairo_show_text(cr(), t.text.c_str());
            cairo_text_extents_t ext;
            cairo_text_extents(cr(), t.text.c_str(), &ext);
            if (t.stil.unter) {
                cairo_move_to(cr(), x, y + 0.06);
                cairo_line_to(cr(), x + ext.x_advance, y + 0.06);
                cairo_set_line_width(cr(), 0.012);
                cairo_stroke(cr());
            }
            // The advance is used rather than the inked width, so trailing blanks count and the
            // next word keeps its distance.
            x += ext.x_advance;
        }
        return x;
    }

    void element(const Element& e) {
        switch (e.art) {
            case Art::Absatz: absatz(e); break;
            case Art::Tabelle: tabelle(e); break;
            case Art::Grafik: grafik(e); break;
            case Art::NeueSeite: neueSeite(); break;
            case Art::Satz: satz(e.satz); break;
            case Art::Schaden: schaden(e.notiz); break;
        }
    }

    void schaden(const std::string& notiz) {
        platz(kZeile);
        schrift(schriften().fett, 0.26);
        cairo_set_source_rgb(cr(), 0.8, 0, 0);
        cairo_move_to(cr(), links(), y_ + 0.3);
        cairo_show_text(cr(), ("[Listenfehler: " + notiz + "]").c_str());
        y_ += kZeile;
    }

    // Style 7 is set in plain 0.30 cm type, 3 smaller, 5 larger and bold; any other value,
    // including the default 4, is bold at 0.32 cm. Space is checked line by line, so a paragraph
    // may run over a page end.
    void absatz(const Element& e) {
        double groesse = 0.30, zeile = kZeile;
        bool fett = false;
        switch (e.stil) {
            case 7: break;
            case 3: groesse = 0.26; zeile = 0.36; break;
            case 5: groesse = 0.36; zeile = 0.52; fett = true; break;
            default: groesse = 0.32; zeile = 0.46; fett = true; break;
        }
        y_ += e.abstandVor;
        for (const std::string& z : e.zeilen) {
            // Long lines are wrapped at blanks.
            std::vector<Stueck> teile = zerlegen(z);
            // An empty line still gives one empty row here, so blank lines in a paragraph keep
            // their height.
            std::vector<std::vector<Stueck>> umbruch = umbrechen(teile, groesse, fett, rechts() - links());
            for (const auto& u : umbruch) {
                platz(zeile);
                stuecke(u, links(), y_ + zeile * 0.75, groesse, false, fett, e.tabs, e.tabRaster);
                y_ += zeile;
            }
        }
        y_ += e.abstandNach;
    }

    // Has to choose the font and the 0.7 reduction exactly as stuecke does, or lines would break
    // at the wrong width. It changes the font of the context, which is harmless because stuecke
    // sets its own for each piece.
    double breite(const Stueck& t, double groesse, bool fett) {
        schrift(fett || t.stil.fett ? schriften().fett : schriften().normal,
                (t.stil.hoch || t.stil.tief) ? groesse * 0.7 : groesse);
        cairo_text_extents_t ext;
        cairo_text_extents(cr(), t.text.c_str(), &ext);
        return ext.x_advance;
    }

    std::vector<std::vector<Stueck>> umbrechen(const std::vector<Stueck>& teile, double groesse,
                                               bool fett, double max) {
        std::vector<std::vector<Stueck>> out(1);
        double x = 0;
        for (const Stueck& t : teile) {
            if (t.tab) {
                out.back().push_back(t);
                // A tab counts as a flat 0.5 cm here; its real stop is worked out in stuecke.
                x += 0.5;
                continue;
            }
            // Split into words, keeping the blanks with the word before them.
            size_t a = 0;
            while (a < t.text.size()) {
                size_t b = t.text.find(' ', a);
                b = b == std::string::npos ? t.text.size() : b + 1;
                Stueck w = t;
                w.text = t.text.substr(a, b - a);
                const double bw = breite(w, groesse, fett);
                // The test x > 0 keeps a word that is wider than the line on a row of its own,
                // where it runs over the edge, instead of adding an empty row before it.
                if (x + bw > max && x > 0) {
                    out.emplace_back();
                    x = 0;
                }
                out.back().push_back(w);
                x += bw;
                a = b;
            }
        }
        return out;
    }

    // Sets the table in a monospaced font so that columns counted in characters line up. It checks
    // for the page end itself instead of calling platz, because the column lines must be finished
    // on the old page first.
    void tabelle(const Element& e) {
        const double groesse = 0.27;
        schrift(schriften().mono, groesse);
        cairo_text_extents_t ext;
        cairo_text_extents(cr(), "0", &ext);
        double zeichen = ext.x_advance;
        // Tables wider than the text column are set in a smaller size.
        size_t laengste = 0;
        for (const std::string& z : e.zeilen) laengste = std::max(laengste, klartext(z).size());
        double g = groesse;
        const double verfuegbar = rechts() - links();
        if (laengste > 0 && zeichen * static_cast<double>(laengste) > verfuegbar) {
            // If the line of laengste 200 and zeichen 0.16 needs 32 cm and 17.5 are free, g
            // becomes 0.27 * 17.5 / 32, about 0.148, and zeichen 0.0875. Both must shrink
            // together, since spalten and the head rule are placed by zeichen.
            g = groesse * verfuegbar / (zeichen * static_cast<double>(laengste));
            zeichen *= g / groesse;
        }
        const double zeile = std::max(0.34, g * 1.3);
        for (const std::string& t : e.titel) {
            platz(zeile);
            stuecke(zerlegen(t), links(), y_ + zeile * 0.75, g, false, true, {}, 0);
            y_ += zeile;
        }
        const double oben = y_;
        double blockOben = y_;
        int seiteDesBlocks = s_.seite;
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            if (y_ + zeile > kUnten && y_ > kOben + 0.01) {
                // The lines for this page have to be drawn before neueSeite(), which emits the
                // page and resets y_. blockOben then restarts at the top of the new page.
                spalten(e, blockOben, y_, zeichen);
                neueSeite();
                blockOben = y_;
                seiteDesBlocks = s_.seite;
            }
            const bool kopf = static_cast<int>(k) < e.kopfZeilen;
            stuecke(zerlegen(e.zeilen[k]), links(), y_ + zeile * 0.75, g, true, kopf, {}, 0);
            y_ += zeile;
            if (kopf && static_cast<int>(k) + 1 == e.kopfZeilen) {
                cairo_set_source_rgb(cr(), 0, 0, 0);
                cairo_set_line_width(cr(), 0.015);
                cairo_move_to(cr(), links(), y_ + 0.03);
                cairo_line_to(cr(), links() + zeichen * static_cast<double>(laengste), y_ + 0.03);
                cairo_stroke(cr());
            }
        }
        (void)oben;
        (void)seiteDesBlocks;
        spalten(e, blockOben, y_, zeichen);
        // The list writers move up by 0.4 cm after every table and another 0.19 cm before its
        // footnotes: the block keeps that room below.
        y_ += 0.65;
    }

    void spalten(const Element& e, double von, double bis, double zeichen) {
        if (e.grenzen.empty() || bis <= von) return;
        cairo_set_source_rgb(cr(), 0.45, 0.45, 0.45);
        cairo_set_line_width(cr(), 0.008);
        for (double g : e.grenzen) {
            // The half places the line in the middle of the character cell: boundary 12 with
            // zeichen 0.16 lies 12.5 * 0.16 = 2.0 cm from the left margin.
            const double x = links() + (g + 0.5) * zeichen;
            cairo_move_to(cr(), x, von);
            cairo_line_to(cr(), x, bis);
        }
        cairo_stroke(cr());
    }

    // Applies a layout record to the state that later elements use. Kinds without a case of their
    // own change nothing on the page.
    void satz(const zav::Record& r) {
        switch (r.kind) {
            case zav::RecordKind::YPosition:
                // Mode 1 moves by r.cm, where a negative value goes up, but not above the top
                // edge; passing the lower edge starts a new page. Mode 4 goes down to the greatest
                // height noted and never moves up.
                if (r.mode == 1) {
                    y_ += r.cm;
                    if (y_ < kOben) y_ = kOben;
                    if (y_ > kUnten) neueSeite();
                } else if (r.mode == 4) {
                    y_ = std::max(y_, maxY_);
                }
                maxY_ = std::max(maxY_, y_);
                break;
            case zav::RecordKind::ReserveSpace: platz(r.cm); break;
            case zav::RecordKind::StoreY:
                // The page number is stored with the height, because a height means nothing on
                // another page. RestoreY ignores the slot if the page has changed since.
                if (r.slot >= 0 && r.slot < 10) slots_[r.slot] = {s_.seite, y_};
                break;
            case zav::RecordKind::RestoreY:
                if (r.slot >= 0 && r.slot < 10 && slots_[r.slot].first == s_.seite) {
                    // Noting the height before going back lets blocks stand side by side. Stored
                    // at 5, first block down to 9, back to 5, second block down to 7: mode 4 then
                    // continues at 9, below the taller one.
                    maxY_ = std::max(maxY_, y_);
                    y_ = slots_[r.slot].second;
                }
                break;
            case zav::RecordKind::Margins:
                randLinks_ = std::clamp(r.left, 0.0, 15.0);
                randRechts_ = std::clamp(r.right, 0.0, 15.0);
                break;
            case zav::RecordKind::Bookmark:
                if (s_.pdf && (r.flags == 3 || r.flags == 0) && !trim(r.text).empty()) {
                    char link[96];
                    // The link position is in points, not cm. At the top of page 1 without extra
                    // margins it reads "page=1 pos=[56.7 42.5]".
                    std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", s_.seite,
                                  links() * kPt, y_ * kPt);
                    const int ebene = r.flags == 3 ? 1 : 2;
                    // Kind 3 opens an entry at the top level; kind 0 goes below the latest of
                    // these.
                    const int eltern = ebene == 1 ? CAIRO_PDF_OUTLINE_ROOT : s_.outline[1];
                    std::string t = klartext(r.text);
                    std::replace(t.begin(), t.end(), '\t', ' ');
                    s_.outline[static_cast<size_t>(ebene)] = cairo_pdf_surface_add_outline(
                        s_.surface, eltern, t.c_str(), link, CAIRO_PDF_OUTLINE_FLAG_OPEN);
                }
                break;
            default: break;
        }
    }

    // ---- drawings ----

    struct Zeichen {
        double text = 0.3, winkel = 0, breite = 0.02;
        int muster = 1;
        double stift[3] = {0, 0, 0}, fuell[3] = {0.55, 0.55, 0.55};
        bool farbe = false;
        std::vector<double> strich;
    };

    void grafik(const Element& e) {
        const double w = std::fabs(e.x2 - e.x1), h = std::fabs(e.y2 - e.y1);
        // strtod also reads "nan" and "inf" as numbers, so they can reach this point. The form !(w
        // > 0) catches NaN, which w <= 0 would let through.
        if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
            schaden("Grafik mit leerem Fenster");
            return;
        }
        const double verfuegbarB = rechts() - links(), verfuegbarH = kUnten - kOben - 0.5;
        // The drawing is only ever made smaller. A window of 35 by 20 cm in a 17.5 cm column gives
        // k = 0.5 and is drawn 17.5 by 10.
        const double k = std::min({1.0, verfuegbarB / w, verfuegbarH / h});
        const double titelH = 0.4 * static_cast<double>(e.titel.size());
        // Asks for titles and drawing together so that no page end falls between them.
        platz(h * k + titelH + 0.2);
        for (const std::string& t : e.titel) {
            stuecke(zerlegen(t), links(), y_ + 0.3, 0.28, false, true, {}, 0);
            y_ += 0.4;
        }
        const double ox = links(), oy = y_;
        // px maps x1 to the left edge and x2 to the right one, whichever is larger. py maps y2 to
        // the top and y1 to the bottom: with y1 = 0 and y2 = 10, y = 10 lies at oy and y = 0 at oy
        // + h * k.
        auto px = [&](double x) { return ox + (x - e.x1) / (e.x2 - e.x1) * w * k; };
        auto py = [&](double y) { return oy + (y - e.y2) / (e.y1 - e.y2) * h * k; };
        cairo_save(cr());
        // The clip is 0.05 cm wider on each side so that lines on the window edge keep their full
        // width.
        cairo_rectangle(cr(), ox - 0.05, oy - 0.05, w * k + 0.1, h * k + 0.1);
        cairo_clip(cr());
        Zeichen z;
        for (const std::string& satzZeile : e.saetze) zeichne(satzZeile, z, px, py, k);
        // Also takes back the dash pattern and line width; without it the clip would cut off
        // whatever follows on the page.
        cairo_restore(cr());
        y_ = oy + h * k + 0.2;
    }

    template <typename PX, typename PY>
    void zeichne(const std::string& zeile, Zeichen& z, PX px, PY py, double k) {
        std::string t = trim(zeile);
        std::string text;
        // Text stands between the bytes 0xAE and 0xAF and is cut out first, as zahlen would reject
        // the line because of it. If the closing byte is missing, the text runs to the end of the
        // line.
        const size_t auf = t.find('\xAE');
        if (auf != std::string::npos) {
            const size_t zu = t.find('\xAF', auf + 1);
            text = t.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1);
            t = t.substr(0, auf);
        }
        std::vector<double> v;
        if (!zahlen(t, v) || v.empty()) return;  // records the viewer does not know stay unshown
        const int code = static_cast<int>(v[0]);
        // Numbers missing at the end of a record count as 0.
        auto n = [&](size_t i) { return i < v.size() ? v[i] : 0.0; };
        cairo_t* c = cr();
        auto stift = [&] {
            cairo_set_source_rgb(c, z.stift[0], z.stift[1], z.stift[2]);
            // On PNG pages no line is thinner than one pixel.
            const double duennste = s_.pdf ? 0.006 : 2.54 / s_.dpi;
            cairo_set_line_width(c, std::max(duennste, z.breite * k));
            if (z.strich.empty()) cairo_set_dash(c, nullptr, 0, 0);
            else {
                std::vector<double> d = z.strich;
                // A negative length, or a pattern of nothing but zeros, would put the cairo
                // context into an error state, hence the lower limit.
                for (double& x : d) x = std::max(0.005, x * k);
                cairo_set_dash(c, d.data(), static_cast<int>(d.size()), 0);
            }
        };
        auto fuellung = [&] {
            // The order decides: pattern 0 is white even after a colour was set, and a colour
            // takes precedence over the pattern shades.
            if (z.muster == 0) cairo_set_source_rgb(c, 1, 1, 1);
            else if (z.farbe) cairo_set_source_rgb(c, z.fuell[0], z.fuell[1], z.fuell[2]);
            else if (z.muster == 55 || z.muster == 64) cairo_set_source_rgb(c, 0, 0, 0);
            else {
                // Spreads the patterns over ten shades of grey: pattern 3 gives 21 % 10 = 1 and so
                // 0.45 + 0.045 = 0.495.
                const double grau = 0.45 + 0.45 * static_cast<double>((z.muster * 7) % 10) / 10.0;
                cairo_set_source_rgb(c, grau, grau, grau);
            }
        };
        switch (code) {
            case 1:
                stift();
                cairo_move_to(c, px(n(1)), py(n(2)));
                cairo_line_to(c, px(n(3)), py(n(4)));
                cairo_stroke(c);
                break;
            case 4: z.breite = n(1) >= 4 ? 0.035 : n(1) >= 2 ? 0.022 : 0.01; break;
            case 6: z.breite = n(1); break;
            case 13: z.text = n(1) > 0 ? n(1) : 0.3; break;
            case 14: z.winkel = n(1); break;
            case 20: z.muster = static_cast<int>(n(1)); break;
            case 38: {
                z.strich.clear();
                const int m = static_cast<int>(n(1));
                for (int i = 0; i < m; ++i) z.strich.push_back(n(2 + static_cast<size_t>(i)));
                break;
            }
            case 50:
                // A pen colour switches fills to fuell as well, which stays at its 0.55 grey until
                // a record 51 sets it.
                z.farbe = true;
                for (int i = 0; i < 3; ++i) z.stift[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
                break;
            case 51:
                z.farbe = true;
                for (int i = 0; i < 3; ++i) z.fuell[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
                break;
            case 18: {
                const int m = static_cast<int>(n(1));
                // Code and count take two numbers and each point two more, so three points need 8
                // numbers; a shorter record is not drawn.
                if (m < 2 || v.size() < static_cast<size_t>(2 + 2 * m)) break;
                for (int i = 0; i < m; ++i) {
                    const double x = px(v[static_cast<size_t>(2 + 2 * i)]), y = py(v[static_cast<size_t>(3 + 2 * i)]);
                    if (i == 0) cairo_move_to(c, x, y);
                    else cairo_line_to(c, x, y);
                }
                cairo_close_path(c);
                fuellung();
                // With the even-odd rule, areas that the outline encloses twice stay open.
                cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_fill(c);
                break;
            }
            case 24: {
                const double a = px(n(1)), b = py(n(2)), cc = px(n(3)), d = py(n(4));
                // The corners may come in any order and py turns the y axis over, so the upper
                // left corner and the size are worked out afresh.
                cairo_rectangle(c, std::min(a, cc), std::min(b, d), std::fabs(cc - a), std::fabs(d - b));
                fuellung();
                cairo_fill(c);
                break;
            }
            case 2: case 3: case 9: case 10: {
                if (text.empty()) break;
                // Codes 9 and 10 bring their own alignment in the sixth number. The default 225
                // has none of the bits 2, 4, 8, 16 and 256, so the text starts at the point,
                // stands on it and is not turned by a quarter.
                const int ausrichtung = (code == 9 || code == 10) && v.size() >= 6 ? static_cast<int>(v[5]) : 192 + 32 + 1;
                // Only codes 3 and 10 follow the angle set by record 14; bit 256 adds 90 degrees
                // in either case.
                const double winkel = (code == 3 || code == 10) ? z.winkel : 0.0;
                schriftzug(text, px(n(1)), py(n(2)), ausrichtung, winkel + ((ausrichtung & 256) ? 90 : 0), z.text * k);
                break;
            }
            default: break;
        }
    }

    // Draws the text in one plain black font, without in-line styles. Bit 2 centres it on the
    // point and bit 4 ends it there; with neither, it starts there.
    void schriftzug(const std::string& text, double x, double y, int code, double winkelGrad, double hoehe) {
        std::vector<Stueck> teile = zerlegen(text);
        std::string alles;
        for (const Stueck& s : teile) alles += s.text;
        schrift(schriften().normal, std::max(0.05, hoehe));
        cairo_text_extents_t ext;
        cairo_text_extents(cr(), alles.c_str(), &ext);
        double dx = 0, dy = 0;
        if (code & 2) dx = -ext.x_advance / 2;
        else if (code & 4) dx = -ext.x_advance;
        if (code & 8) dy = hoehe;             // the point at the top of the text
        else if (code & 16) dy = hoehe / 2;   // middle
        cairo_save(cr());
        // Moving the origin to the point first makes the text turn about that point, and dx and dy
        // then apply along the turned line. The sign is reversed because y grows downwards, so
        // positive angles turn counterclockwise.
        cairo_translate(cr(), x, y);
        cairo_rotate(cr(), -winkelGrad * 3.14159265358979323846 / 180.0);
        cairo_set_source_rgb(cr(), 0, 0, 0);
        cairo_move_to(cr(), dx, dy);
        cairo_show_text(cr(), alles.c_str());
        cairo_restore(cr());
    }

    Seiten& s_;
    double y_ = kOben;
    // The greatest height noted by position and restore records; mode 4 reads it.
    double maxY_ = 0;
    double randLinks_ = 0, randRechts_ = 0;
    // Page and height for each slot. Page 0 marks an unused slot and never matches, as pages count
    // from 1.
    std::pair<int, double> slots_[10] = {};
};

// Shared by both page formats. Damage in the list does not stop it: the notes appear on the pages
// and in r.damage, while ok and error are left to the caller.
Result rendern(const std::string& listPath, Seiten& s) {
    Result r;
    Dokument doc = lesen(listPath);
    r.damage = doc.schaeden;
    Setzer(s).setzen(doc);
    r.pages = s.seite;
    return r;
}

}  // namespace

// Replaces only the last extension: "a/b.lst" becomes "a/b.pdf", and a name without an extension
// gets one added.
std::string pdfPathFor(const std::string& listPath) {
    fs::path p(listPath);
    p.replace_extension(".pdf");
    return p.string();
}

// ok says only that the PDF was written; a list with damage still gives ok, with the notes in
// damage.
Result toPdf(const std::string& listPath, const std::string& pdfPath) {
    Seiten s;
    s.pdf = true;
    s.surface = cairo_pdf_surface_create(pdfPath.c_str(), kBreite * kPt, kHoehe * kPt);
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.surface);
        Result r;
        r.error = "PDF-Datei kann nicht angelegt werden: " + pdfPath;
        return r;
    }
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "talp");
    // A fixed value, so the creation date does not differ from run to run.
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    s.cr = cairo_create(s.surface);
    Result r = rendern(listPath, s);
    cairo_destroy(s.cr);
    // Finishing writes out the remainder of the file, so the status has to be read after it and
    // before the surface is destroyed.
    cairo_surface_finish(s.surface);
    const bool ok = cairo_surface_status(s.surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s.surface);
    r.ok = ok;
    if (ok) r.files.push_back(pdfPath);
    else r.error = "PDF-Datei konnte nicht geschrieben werden: " + pdfPath;
    return r;
}

// Writes one file per page, named prefix-1.png, prefix-2.png and so on. A dpi of 10 or less is
// replaced by 100.
Result toPng(const std::string& listPath, const std::string& prefix, double dpi) {
    Seiten s;
    s.pdf = false;
    s.dpi = dpi > 10 ? dpi : 100;
    s.prefix = prefix;
    Result r = rendern(listPath, s);
    r.files = s.dateien;
    r.ok = !s.schreibFehler;
    if (!r.ok) r.error = "PNG-Seite konnte nicht geschrieben werden";
    return r;
}

std::string textOf(const std::string& listPath, std::vector<std::string>* damage) {
    Dokument doc = lesen(listPath);
    // damage may be null when the caller does not want the notes; they are still in the text.
    if (damage) *damage = doc.schaeden;
    return text(doc);
}

Result toText(const std::string& listPath, const std::string& textPath) {
    Result r;
    const std::string t = textOf(listPath, &r.damage);
    std::ofstream out(textPath, std::ios::binary | std::ios::trunc);
    out << t;
    // Flushing first brings out write errors that would otherwise stay hidden in the buffer until
    // after the check.
    out.flush();
    r.ok = static_cast<bool>(out);
    if (r.ok) r.files.push_back(textPath);
    else r.error = "Textdatei kann nicht geschrieben werden: " + textPath;
    return r;
}

}  // namespace zavrender
