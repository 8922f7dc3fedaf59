// The list renderer's text: a line taken apart at its in-line escapes (styles, symbols,
// raised and lowered runs), the line as plain text, and the list as text for people.
// No module reset: the table of the list font's symbols is built once and never changes.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

namespace {

// The UTF-8 of each byte of the list font, looked up once.
struct SymbolTafel {
    char bytes[256][4];
    unsigned char laenge[256];
    SymbolTafel() {
        for (int c = 0; c < 256; ++c) {
            // 0xEC is the infinity sign of the list font (the tables' sentinels of an infinite
            // value).
            const char32_t cp = c == 0xEC ? U'\u221E' : cp850::symbolToUnicode(static_cast<unsigned char>(c));
            std::string u;
            cp850::appendUtf8(u, cp == 0 ? U' ' : cp);
            laenge[c] = static_cast<unsigned char>(std::min<size_t>(u.size(), 4));
            std::memcpy(bytes[c], u.data(), laenge[c]);
        }
    }
};

const SymbolTafel& symbolTafel() {
    static const SymbolTafel tafel;
    return tafel;
}

void symbolAnhaengen(std::string& out, unsigned char c) {
    const SymbolTafel& t = symbolTafel();
    out.append(t.bytes[c], t.laenge[c]);
}

// The end of the run of plain characters from i on: bytes that the list font shows as
// themselves (printable ASCII), appended as they stand.
size_t schlichtBis(const std::string& line, size_t i) {
    const SymbolTafel& t = symbolTafel();
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c >= 0x7F) break;
        if (t.laenge[c] != 1 || static_cast<unsigned char>(t.bytes[c][0]) != c) break;
        ++i;
    }
    return i;
}

}  // namespace

std::vector<Stueck> zerlegen(const std::string& line) {
    std::vector<Stueck> out;
    Stil s;
    Stueck cur;
    auto flush = [&] {
        if (!cur.text.empty()) out.push_back(std::move(cur));
        cur = Stueck{};
        cur.stil = s;
    };
    cur.stil = s;
    for (size_t i = 0; i < line.size(); ++i) {
        if (const size_t bis = schlichtBis(line, i); bis > i) {
            cur.text.append(line, i, bis - i);
            i = bis - 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c != 0xCE || i + 1 >= line.size()) {
            if (c < 0x20 && c != '\t') continue;  // control bytes show nothing
            symbolAnhaengen(cur.text, c);
            continue;
        }
        const char e = line[++i];
        flush();
        switch (e) {
        case 'b':
        case 'H':
            s.fett = true;
            break;
        case 'u':
        case '_':
            s.unter = true;
            break;
        case '\\':
        case 'T':
            s.tief = true;
            s.hoch = false;
            break;
        case '/':
            s.hoch = true;
            s.tief = false;
            break;
        case 'r':
            s = Stil{};
            break;
        case 't': {
            Stueck t;
            t.tab = true;
            out.push_back(t);
            break;
        }
        case '{': {  // in-line drawing up to the closing brace: not shown in the text
            const size_t zu = line.find('}', i);
            i = zu == std::string::npos ? line.size() : zu;
            break;
        }
        default:
            break;  // s, ',' and the rest only mark the text
        }
        cur.stil = s;
    }
    flush();
    return out;
}

// The text of a line without its styles: what zerlegen's pieces hold one after the other, a tab
// as "\t" (read in the same way, without building the pieces).
std::string klartext(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (const size_t bis = schlichtBis(line, i); bis > i) {
            out.append(line, i, bis - i);
            i = bis - 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c != 0xCE || i + 1 >= line.size()) {
            if (c < 0x20 && c != '\t') continue;
            symbolAnhaengen(out, c);
            continue;
        }
        const char e = line[++i];
        if (e == 't') {
            out += '\t';
        } else if (e == '{') {
            const size_t zu = line.find('}', i);
            i = zu == std::string::npos ? line.size() : zu;
        }
    }
    return out;
}

namespace {

// Raised and lowered runs in a form people read in plain text: a raised dot is the
// multiplication dot, raised digits and signs become superscript characters ("m²"), other
// raised text is written after "^" and lowered text after "_".
char32_t hochZeichen(char32_t c) {
    switch (c) {
    case U'0':
        return U'\u2070';
    case U'1':
        return U'\u00B9';
    case U'2':
        return U'\u00B2';
    case U'3':
        return U'\u00B3';
    case U'4':
        return U'\u2074';
    case U'5':
        return U'\u2075';
    case U'6':
        return U'\u2076';
    case U'7':
        return U'\u2077';
    case U'8':
        return U'\u2078';
    case U'9':
        return U'\u2079';
    case U'+':
        return U'\u207A';
    case U'-':
        return U'\u207B';
    case U'(':
        return U'\u207D';
    case U')':
        return U'\u207E';
    case U'n':
        return U'\u207F';
    case U'\u00B2':
        return U'\u00B2';
    case U'\u00B3':
        return U'\u00B3';
    default:
        return 0;
    }
}

}  // namespace

std::vector<char32_t> punkte(const std::string& utf8) {
    std::vector<char32_t> out;
    out.reserve(utf8.size());  // a character per byte at most
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

std::string lesbar(const std::vector<Stueck>& teile) {
    std::string out;
    // A line that begins with raised words (a footnote " ╬/1) Wegen ...") is small print: its
    // raised runs are plain text, its indices stay indices.
    bool kleinschrift = false;
    for (const Stueck& s : teile) {
        if (s.tab || trim(s.text).empty()) continue;
        kleinschrift = s.stil.hoch && trim(s.text).find(' ') != std::string::npos;
        break;
    }
    for (size_t k = 0; k < teile.size(); ++k) {
        const Stueck& s = teile[k];
        if (s.tab) {
            out += " ";
            continue;
        }
        if (kleinschrift && s.stil.hoch) {
            out += s.text;
            continue;
        }
        // Blanks around a raised or lowered run stay where they are.
        const size_t a0 = s.text.find_first_not_of(' ');
        const std::string vorn = a0 == std::string::npos ? s.text : s.text.substr(0, a0);
        const size_t b0 = s.text.find_last_not_of(' ');
        const std::string hinten = b0 == std::string::npos ? "" : s.text.substr(b0 + 1);
        if (s.stil.hoch) {
            const std::string kern = trim(s.text);
            out += vorn;
            // The raised multiplication dot, as the two bytes of its UTF-8 form.
            if (kern == "." || kern == "\xC2\xB7") {
                out += "\xC2\xB7" + hinten;  // the same dot in UTF-8
                continue;
            }
            std::string hoch;
            bool alle = !kern.empty();
            for (char32_t c : punkte(kern)) {
                const char32_t h = hochZeichen(c);
                if (!h) {
                    alle = false;
                    break;
                }
                cp850::appendUtf8(hoch, h);
            }
            if (alle)
                out += hoch;
            else if (!kern.empty())
                out += "^" + (kern.find_first_of(" +-*/") != std::string::npos ? "(" + kern + ")" : kern);
            out += hinten;
            continue;
        }
        if (s.stil.tief) {
            const std::string kern = trim(s.text);
            out += vorn;
            if (!kern.empty()) out += "_" + kern;
            out += hinten;
            continue;
        }
        out += s.text;
    }
    return out;
}

std::string lesbar(const std::string& line) { return lesbar(zerlegen(line)); }

namespace {

// ---------------------------------------------------------------------------------------------
// Text form.

// A table line split at the column boundaries (in shown characters), each cell in readable form.
std::vector<std::string> zellen(const std::string& zeile, const std::vector<double>& grenzen) {
    // The shown characters go one by one into the cell they stand in, joined into runs of the same
    // raised or lowered style (each run with the style of its first character); a cell that is
    // complete goes out in readable form.  Cell k ends at its rule (never before it begins), the
    // last cell at the end of the line.
    std::vector<std::string> out;
    out.reserve(grenzen.size() + 1);
    std::vector<Stueck> runs;  // the runs of the open cell, number out.size()
    size_t anfang = 0;         // the first character of the open cell
    auto endeDerZelle = [&] {
        return out.size() < grenzen.size() ? std::max(anfang, static_cast<size_t>(grenzen[out.size()]))
                                           : std::numeric_limits<size_t>::max();
    };
    size_t ende = endeDerZelle();
    auto schliessen = [&] {
        out.push_back(lesbar(runs));
        runs.clear();
        anfang = ende;
        ende = endeDerZelle();
    };
    size_t pos = 0;  // the shown characters so far
    auto zeichen = [&](const Stil& stil, char32_t c) {
        while (pos >= ende) schliessen();
        if (runs.empty() || runs.back().stil.hoch != stil.hoch || runs.back().stil.tief != stil.tief) {
            runs.emplace_back();
            runs.back().stil = stil;
        }
        cp850::appendUtf8(runs.back().text, c);
        ++pos;
    };
    for (const Stueck& s : zerlegen(zeile)) {
        if (s.tab) {
            zeichen(Stil{}, U' ');
            continue;
        }
        for (char32_t c : punkte(s.text)) zeichen(s.stil, c);
    }
    while (out.size() < grenzen.size()) schliessen();
    out.push_back(lesbar(runs));
    return out;
}

}  // namespace

// Where a head text of column c stands: where the writer set it when it fits its column there,
// else centred in its column, and narrowed when it is wider than its column.
KopfPlatz kopfPlatz(const std::vector<double>& grenzen, size_t c, int ausLinie, size_t laenge, size_t zeilenLaenge,
                    double mehr) {
    KopfPlatz p;
    // A head may name more columns than the table has rules: those stand after the last rule.
    const int start = c == 0 || grenzen.empty() ? 0 : static_cast<int>(grenzen[std::min(c, grenzen.size()) - 1]);
    const int ende = c < grenzen.size()
                         ? static_cast<int>(grenzen[c])
                         : std::max<int>(start + static_cast<int>(laenge), static_cast<int>(zeilenLaenge));
    const int platz = std::max(1, ende - start);
    const int L = static_cast<int>(laenge);
    p.start = start;
    // A head text keeps half a cell off the rules on either side of it: its letters stand clear
    // of them, as a blank keeps a value off them.
    const double vorn = c == 0 ? 0.0 : 0.5, hinten = c < grenzen.size() ? 0.5 : 0.0;
    const double innen = std::max(0.5, static_cast<double>(platz) - vorn - hinten);
    if (ausLinie >= start + vorn && ausLinie + L <= ende - hinten)
        p.pos = ausLinie;
    else if (L + 2 <= platz)
        p.pos = start + (platz - L + 1) / 2;
    else if (L <= innen)
        p.pos = start + vorn + (innen - L) / 2.0;
    else {
        // A text longer than its column: in the room the column is widened by (mehr cells), else
        // narrowed to fit.
        p.pos = start + vorn;
        p.faktor = std::min(1.0, (innen + std::max(0.0, mehr)) / static_cast<double>(L));
    }
    return p;
}

namespace {

std::string rechtsKuerzen(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

}  // namespace

std::string text(const Dokument& doc) {
    std::string out;
    for (const Element& e : doc.elemente) {
        switch (e.art) {
        case Art::Absatz:
            for (const std::string& z : e.zeilen) out += rechtsKuerzen(lesbar(z)) + "\n";
            break;
        case Art::Tabelle: {
            for (const std::string& z : e.titel) out += rechtsKuerzen(lesbar(z)) + "\n";
            // Every column as wide as its widest cell in readable form, so that heading,
            // unit line and values stay on their column.
            std::vector<std::vector<std::string>> zeilen;
            std::vector<size_t> breite;
            for (size_t k = 0; k < e.zeilen.size(); ++k) {
                const std::string& z = e.zeilen[k];
                if (k < e.kopfSpalten.size() && !e.kopfSpalten[k].empty()) {
                    std::vector<std::string> spalten;
                    for (size_t c = 0; c < e.kopfSpalten[k].size(); ++c) {
                        const auto& [ausLinie, t] = e.kopfSpalten[k][c];
                        const std::string l = lesbar(t);
                        const KopfPlatz p = kopfPlatz(e.grenzen, c, ausLinie, zeichenZahl(klartext(t)), 0);
                        const int vorn = std::max(0, static_cast<int>(p.pos) - p.start) + (c == 0 ? p.start : 0);
                        spalten.push_back(std::string(static_cast<size_t>(vorn), ' ') + l);
                    }
                    // the cells of the other lines: the first column starts at 0, the others after their rule
                    zeilen.push_back(spalten);
                } else {
                    zeilen.push_back(zellen(z, e.grenzen));
                }
                if (breite.size() < zeilen.back().size()) breite.resize(zeilen.back().size(), 0);
                for (size_t c = 0; c < zeilen.back().size(); ++c)
                    breite[c] = std::max(breite[c], zeichenZahl(zeilen.back()[c]));
            }
            // Two columns whose texts would touch (a heading as wide as its column, widened by
            // the "_" of its indices) keep a blank between them.
            for (const auto& zeile : zeilen)
                for (size_t c = 0; c + 1 < zeile.size(); ++c) {
                    const std::string& a = zeile[c];
                    const std::string& b = zeile[c + 1];
                    if (!a.empty() && !b.empty() && a.back() != ' ' && b.front() != ' ' && zeichenZahl(a) >= breite[c])
                        breite[c] = zeichenZahl(a) + 1;
                }
            size_t gesamt = 0;
            for (size_t b : breite) gesamt += b;
            for (size_t k = 0; k < zeilen.size(); ++k) {
                std::string t;
                for (size_t c = 0; c < zeilen[k].size(); ++c) {
                    t += zeilen[k][c];
                    if (c + 1 < zeilen[k].size()) t += std::string(breite[c] - zeichenZahl(zeilen[k][c]), ' ');
                }
                out += rechtsKuerzen(t) + "\n";
                if (e.kopfZeilen > 0 && static_cast<int>(k) + 1 == e.kopfZeilen)
                    out += std::string(std::max<size_t>(gesamt, 10), '-') + "\n";
            }
            break;
        }
        case Art::Grafik: {
            char buf[96];
            std::snprintf(buf, sizeof buf, "[Grafik %.1f x %.1f cm]\n", std::fabs(e.x2 - e.x1), std::fabs(e.y2 - e.y1));
            for (const std::string& t : e.titel) out += rechtsKuerzen(lesbar(t)) + "\n";
            out += buf;
            break;
        }
        case Art::Streifen: {
            for (const std::string& t : e.titel) out += rechtsKuerzen(lesbar(t)) + "\n";
            out += "[Baumgrafik, " + std::to_string(e.streifen.size()) + " Zeilen]\n";
            // The texts of every row: the tree's names and the right-hand properties.
            for (const Streifen& s : e.streifen) {
                std::string links, rechts;
                std::string zuletzt;
                double einzug = -1;
                for (const std::string& r : s.saetze) {
                    const size_t auf = r.find('«');
                    if (auf == std::string::npos) continue;
                    const size_t zu = r.find('»', auf + 1);
                    const std::string t = r.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1);
                    std::vector<double> v;
                    zahlen(r.substr(0, auf), v);
                    if (v.size() < 3 || t == zuletzt) continue;
                    zuletzt = t;
                    if (v[1] >= 800)
                        rechts += (rechts.empty() ? "" : "  ") + lesbar(t);
                    else {
                        links += (links.empty() ? "" : "  ") + lesbar(t);
                        if (einzug < 0) einzug = v[1];
                    }
                }
                if (links.empty() && rechts.empty()) continue;
                const size_t ein = einzug > 0 ? static_cast<size_t>(std::min(einzug, 900.0) / 45.0) * 2 : 0;
                std::string l = std::string(ein, ' ') + links;
                const size_t n = zeichenZahl(l);
                out += rechtsKuerzen(l + std::string(n < 60 ? 60 - n : 2, ' ') + rechts) + "\n";
            }
            break;
        }
        case Art::Kontur: {
            for (const std::string& t : e.titel) out += rechtsKuerzen(lesbar(t)) + "\n";
            char buf[160];
            std::snprintf(buf, sizeof buf, "[Konturplot, %zu Knoten, %zu Elemente, Werte %.2f bis %.2f]\n",
                          e.knoten.size(), e.konturElemente.size(), e.unten, e.oben);
            out += buf;
            break;
        }
        case Art::Inhalt:
            out += rechtsKuerzen(lesbar(e.zeilen.front())) + "\n";
            break;
        case Art::NeueSeite:
            out += "\f\n";
            break;
        case Art::Schaden:
            out += "[Listenfehler: " + e.notiz + "]\n";
            break;
        case Art::Satz:
            break;
        }
    }
    return out;
}

std::string textOf(const std::string& listPath, std::vector<std::string>* damage) {
    Dokument doc = lesen(listPath);
    if (damage) *damage = doc.schaeden;
    return text(doc);
}

}  // namespace zavrender
