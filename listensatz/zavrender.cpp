// No module reset: the fonts are loaded once and the table of the list font's symbols is built once; neither
// changes with a run.
#include "listensatz/zavrender.h"
#include "platform/fehlertext.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/strecke.h"
#include "platform/zavrecord.h"
#include "platform/zavtable.h"
#include <numbers>

namespace zavrender {

namespace {

namespace fs = std::filesystem;

// The renderer's own texts are code page 850 like every literal of the program; whatever leaves
// the renderer (notes, errors, cairo, the text output) is UTF-8.
std::string u8(const std::string& cp850Text) { return cp850::toUtf8(cp850Text); }

// UTF-8 that cairo takes: every byte sequence that is no valid UTF-8 becomes U+FFFD.
std::string gueltigesUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = n > 0 && i + static_cast<size_t>(n) <= s.size();
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (ok && ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0))
            ok = false;
        if (ok) {
            out.append(s, i, static_cast<size_t>(n));
            i += static_cast<size_t>(n);
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

// Whether the text is UTF-8 that gueltigesUtf8 keeps as it stands.
bool istGueltigesUtf8(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80 || c == 0) return gueltigesUtf8(s) == s;  // the rare other text: checked in full
    return true;
}

size_t zeichenZahl(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A number read from a list becomes an int only inside [lo, hi].
bool ganz(double v, int lo, int hi, int& out) {
    if (!std::isfinite(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) return false;
    out = static_cast<int>(v);
    return true;
}
int ganzOder(double v, int lo, int hi, int sonst) {
    int out = sonst;
    return ganz(v, lo, hi, out) ? out : sonst;
}

// ---------------------------------------------------------------------------------------------
// The document read from a list file.

enum class Art { Absatz, Tabelle, Grafik, NeueSeite, Satz, Schaden, Inhalt, Streifen, Kontur };

struct Streifen {
    std::vector<double> kopf;         // window (4 values) or height (first value)
    std::vector<std::string> saetze;  // records of the strip
};

struct KonturElement {
    std::vector<std::pair<int, double>> knoten;  // node number and value
};

// A record of a drawing read into its numbers, once for all the passes that lay out and draw
// the list: its values, the name of a symbol or mark ("27 x y NAME", "34 x y NAME") and the
// text between the guillemets.
struct Zeichensatz {
    std::span<const double> v;  // kept by the document
    std::string symbol, text;
    int code = 0;
    bool gilt = false;  // false: a record the viewer does not know, left unshown
};

struct Element {
    Art art = Art::Absatz;
    // Paragraphs: style, tab stops (cm), space before and after (cm), text lines (CP850).
    int stil = 4;
    std::vector<double> tabs;
    double tabRaster = 0;
    double abstandVor = 0, abstandNach = 0;
    std::vector<std::string> zeilen;
    // Tables and text blocks: head lines above the body, column boundaries in characters.
    int kopfZeilen = 0;
    std::vector<double> grenzen;
    int tabelle = -1;  // number of the table in the list
    // Head lines set column by column (symbol and unit lines): per head line, per column the
    // character where the writer set the text and the text (CP850, escapes kept); empty when the
    // line is set as it stands.
    std::vector<std::vector<std::pair<int, std::string>>> kopfSpalten;
    std::vector<std::string> titel;  // captions of tables and drawings
    // Drawings: the window in cm and the records.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<std::string_view> saetze;  // the records' texts, kept by the document
    std::vector<Zeichensatz> gelesen;      // the records read into their numbers
    // Strip graphics.
    std::vector<Streifen> streifen;
    // Contour plots: nodes, size, window, bounds, elements, lines.
    std::vector<std::pair<double, double>> knoten;
    double flaeche = 0, unten = 0, oben = 0;
    std::vector<KonturElement> konturElemente;
    std::vector<std::vector<double>> linien;
    // Layout records.
    zav::Record satz;
    // Damage notes (UTF-8) and contents entries (CP850).
    std::string notiz;
};

struct Dokument {
    std::vector<Element> elemente;
    std::vector<std::string> schaeden;
    int tabellen = 0;
    std::string fehlendeListe;  // the path of the first included list that was not found, empty: none
    // What the drawings' records view: the text of each list file that holds drawings, the
    // records joined from several lines, and the numbers of each drawing's records in one block.
    std::vector<std::unique_ptr<const std::string>> texte;
    std::vector<std::unique_ptr<const std::vector<double>>> werte;
};

constexpr size_t kMaxZeile = 1 << 20;  // longer lines are cut (and noted)
constexpr int kMaxTiefe = 8;           // included lists inside included lists
// Included lists of one list in all (a list includes its few side lists; lists that include each
// other several times would otherwise multiply without end) and their bytes together.
constexpr int kMaxEinbindungen = 256;
constexpr std::uintmax_t kMaxEingebundeneBytes = std::uintmax_t{64} << 20;

// The lines of a list file: the text of every line (without its line end and a closing CR) in
// one buffer, each line a view into it (valid as long as the buffer, which moves with its owner).
struct Zeilen {
    std::unique_ptr<std::string> text = std::make_unique<std::string>();
    std::vector<std::string_view> zeilen;
};

// Splits text into the lines of a list as it comes, block by block: a line holds at most
// kMaxZeile characters (the rest is cut and noted), so a file without line ends takes no more
// memory than that; a closing CR is not part of its line.
class ZeilenTeiler {
public:
    ZeilenTeiler(Zeilen& out, bool& gekuerzt) : out_(out), text_(*out.text), gekuerzt_(gekuerzt) {
        out.text->clear();
        out.zeilen.clear();
        gekuerzt = false;
    }
    void reservieren(std::size_t n) { text_.reserve(std::min<std::size_t>(n, std::size_t{1} << 26)); }
    void block(const char* p, std::size_t n) {
        const char* const ende = p + n;
        while (p < ende) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)));
            if (!nl) {
                anfuegen(p, static_cast<std::size_t>(ende - p));
                offen_ = true;
                break;
            }
            anfuegen(p, static_cast<std::size_t>(nl - p));
            abschliessen();
            offen_ = false;
            p = nl + 1;
        }
    }
    void fertig() {
        if (offen_) abschliessen();
        out_.zeilen.reserve(enden_.size());
        std::size_t a = 0;
        for (std::size_t e : enden_) {
            out_.zeilen.emplace_back(text_.data() + a, e - a);
            a = e;
        }
    }

private:
    void anfuegen(const char* p, std::size_t n) {
        const std::size_t platz = kMaxZeile - (text_.size() - anfang_);
        if (n > platz) {
            n = platz;
            gekuerzt_ = true;
        }
        text_.append(p, n);
    }
    void abschliessen() {  // the line without a closing CR
        if (text_.size() > anfang_ && text_.back() == '\r') text_.pop_back();
        enden_.push_back(text_.size());
        anfang_ = text_.size();
    }

    Zeilen& out_;
    std::string& text_;
    bool& gekuerzt_;
    std::vector<std::size_t> enden_;  // where each line ends in text
    std::size_t anfang_ = 0;          // where the open line begins in text
    bool offen_ = false;              // characters read after the last line end
};

// The lines of a regular file; false (with the reason) when it cannot be read.
bool zeilenLesen(const std::string& path, Zeilen& out, std::string& grund, bool& gekuerzt) {
    ZeilenTeiler teiler(out, gekuerzt);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        grund = platform::fehlerText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        grund = "keine Datei";
        return false;
    }
    // The file is read in blocks and split into lines as it comes.
    if (st.st_size > 0) teiler.reservieren(static_cast<std::size_t>(st.st_size));
    char block[65536];
    bool fehler = false;
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler = n < 0;
            break;
        }
        teiler.block(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (fehler) {
        grund = "Lesefehler";
        return false;
    }
    teiler.fertig();
    return true;
}

// The line without its leading and trailing blanks and tabs, in place.
inline std::string_view getrimmt(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

std::string trim(std::string_view s) { return std::string(getrimmt(s)); }

// The exact powers of ten of the short decimal path (10^22 is the last exact double).
constexpr double kZehner[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits from p on (p is left behind them) appended to m; the number of digits. Eight bytes
// at a time where the line holds them (the places behind the point, as %f writes six of them):
// the digits before the first other byte are found and combined in a few word operations (the
// first digit the most significant, leading zero bytes adding nothing).
[[gnu::always_inline]] inline std::ptrdiff_t ziffernLesen(const char*& p, const char* const ende, std::uint64_t& m) {
    static constexpr std::uint64_t kPotenz[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    const char* const a = p;
    if constexpr (std::endian::native == std::endian::little) {
        while (ende - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            // Per byte b (up to the first that is no digit, where no carry or borrow comes in from
            // below): b - '0' has its high bit set for b < '0' and for b of 0xBA and above, b +
            // 0x46 for b from '9' + 1 up to 0xB9; a digit sets neither.
            const std::uint64_t x = w - 0x3030303030303030u;
            const std::uint64_t keine = (x | (w + 0x4646464646464646u)) & 0x8080808080808080u;
            const int k = keine ? std::countr_zero(keine) / 8 : 8;
            if (k == 0) break;
            std::uint64_t d = x << (8 * (8 - k));  // the k digit values in the top bytes
            d = d * 10 + (d >> 8);                 // pairs of digits
            d = (((d & 0x000000FF000000FFu) * 0x000F424000000064u) +
                 (((d >> 16) & 0x000000FF000000FFu) * 0x0000271000000001u)) >>
                32;
            m = m * kPotenz[k] + (d & 0xFFFFFFFFu);
            p += k;
            if (k < 8) return p - a;
        }
    }
    for (unsigned d; p < ende && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) m = m * 10 + d;
    return p - a;
}

// The blanks between the numbers of a line: those of the C locale's isspace.
constexpr bool leer(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A word that is no plain short decimal: a plain decimal word (digits, point, sign, exponent) is
// read by from_chars, which rounds as strtod does; every other word (a leading plus, hex, inf,
// nan, a zero byte, a value out of range) and every word from_chars does not take whole goes to
// strtod, which reads it up to its end or a zero byte in it.
bool allgemeineZahl(const char* p, const char* q, double& v) {
    const bool schlicht = std::all_of(
        p, q, [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E'; });
    if (schlicht) {
        const auto [bis, ec] = std::from_chars(p, q, v);
        if (ec == std::errc() && bis == q) return true;
    }
    // strtod needs the word closed by a zero byte: the line is a view into the file's text.
    char kurz[64];
    std::string lang;
    const size_t n = static_cast<size_t>(q - p);
    const char* w = kurz;
    if (n < sizeof kurz) {
        std::memcpy(kurz, p, n);
        kurz[n] = '\0';
    } else {
        lang.assign(p, n);
        w = lang.c_str();
    }
    char* end = nullptr;
    v = std::strtod(w, &end);
    return end != w && *end == '\0';
}

// The numbers of a line (as lineNumbers reads them). Each word is read in one pass: a word
// "[-]digits[.digits]" (as %f writes it) of at most 15 digits is m / 10^places with the integer
// m of its digits, both exact doubles (m < 10^15 < 2^53), so that their one quotient is rounded
// as strtod rounds the word (an IEEE division is correctly rounded); every other word goes to
// allgemeineZahl.
bool zahlen(std::string_view line, std::vector<double>& out) {
    out.clear();
    const char* p = line.data();
    const char* const ende = p + line.size();
    for (;;) {
        while (p < ende && leer(*p)) ++p;
        if (p == ende) return true;
        const char* const wort = p;
        const bool minus = *p == '-';
        if (minus) ++p;
        // Digits before and behind the point into m; up to 15 digits m stays below 2^53 (beyond,
        // m may wrap around, and the word goes the general way).
        std::uint64_t m = 0;
        const char* const a = p;
        for (unsigned d; p < ende && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10; ++p) m = m * 10 + d;
        const std::ptrdiff_t vorne = p - a;
        std::ptrdiff_t stellen = 0;  // places behind the point
        if (p < ende && *p == '.') {
            ++p;
            stellen = ziffernLesen(p, ende, m);
        }
        const std::ptrdiff_t ziffern = vorne + stellen;
        if ((p == ende || leer(*p)) && ziffern > 0 && ziffern <= 15) {
            const double x = static_cast<double>(m) / kZehner[stellen];
            out.push_back(minus ? -x : x);
            continue;
        }
        while (p < ende && !leer(*p)) ++p;
        double v = 0;
        if (!allgemeineZahl(wort, p, v)) return false;
        out.push_back(v);
    }
}

// A record with its numbers v: it is shown when they are finite and below 1e9 and the first,
// its code, is an integer of the viewer's range.
void zeichensatzPruefen(Zeichensatz& s, const std::vector<double>& v) {
    for (const double x : v)
        if (!(std::fabs(x) < 1e9)) return;  // also infinite and NaN values
    s.gilt = ganz(v[0], -1000, 1000, s.code);
}

// Reads a drawing record (see Zeichensatz); its numbers go to v.
Zeichensatz zeichensatz(std::string_view zeile, std::vector<double>& v) {
    Zeichensatz s;
    // Most records are numbers only: read in place (the blanks around them count for nothing).
    if (zeile.find('\xAE') == std::string_view::npos && zahlen(zeile, v) && !v.empty()) {
        zeichensatzPruefen(s, v);
        return s;
    }
    v.clear();
    std::string_view t = getrimmt(zeile);
    const size_t auf = t.find('\xAE');
    if (auf != std::string_view::npos) {
        const size_t zu = t.find('\xAF', auf + 1);
        s.text = t.substr(auf + 1, zu == std::string_view::npos ? std::string_view::npos : zu - auf - 1);
        t = t.substr(0, auf);
    }
    if (!zahlen(t, v) || v.empty()) {
        // A symbol record names its picture after the numbers: "27 x y %FONT%\NAME".
        std::istringstream ss{std::string(t)};
        double a = 0, b = 0, c = 0;
        if (ss >> a >> b >> c && a == 27) {
            ss >> s.symbol;
            v = {a, b, c};
        } else if (std::istringstream s34{std::string(t)}; s34 >> a >> b >> c && a == 34 && s34 >> s.symbol) {
            // A named mark of the viewer at a point: "34 x y Okay_Box".
            v = {a, b, c};
        } else {
            return s;
        }
    }
    zeichensatzPruefen(s, v);
    return s;
}

bool hex(std::string_view line, unsigned& v) {
    const std::string t = trim(line);  // closed by a zero byte for strtoul
    char* end = nullptr;
    errno = 0;
    const unsigned long x = std::strtoul(t.c_str(), &end, 16);
    if (end == t.c_str() || errno == ERANGE || x > 0xFFFFFFFFul) return false;
    v = static_cast<unsigned>(x);
    return true;
}

std::string klartext(const std::string& line);

// A row that opens with an in-line rectangle carrying the band flag 0xF00 ("╬{╬R0xf00}", the
// head of a group of rows) is a band across the whole table: its text is not bound to the
// columns, and the column rules stop above it and go on below it.
bool ueberAlleSpalten(const std::string& zeile) {
    size_t i = zeile.find_first_not_of(' ');
    if (i == std::string::npos || zeile.compare(i, 4, "\xCE{\xCER") != 0) return false;
    i += 4;
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const std::string zahl = zeile.substr(i, zeile.find_first_of(" }", i) - i);
    char* end = nullptr;
    errno = 0;
    const long muster = std::strtol(zahl.c_str(), &end, 0);
    return end != zahl.c_str() && *end == '\0' && errno == 0 && (muster & 0xF00) == 0xF00;
}

// The column pieces of a head line: each begins with "╬r" after blanks (or at the start of the
// line). Each piece: the shown character where its text starts and the text.
std::vector<std::pair<int, std::string>> kopfStuecke(const std::string& z) {
    std::vector<size_t> marken;
    for (size_t p = 0; p + 1 < z.size(); ++p)
        if (static_cast<unsigned char>(z[p]) == 0xCE && z[p + 1] == 'r' && (p == 0 || z[p - 1] == ' '))
            marken.push_back(p);
    std::vector<std::pair<int, std::string>> out;
    for (size_t k = 0; k < marken.size(); ++k) {
        const size_t a = marken[k] + 2;
        const size_t b = k + 1 < marken.size() ? marken[k + 1] : z.size();
        std::string t = z.substr(a, b - a);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        const int pos = static_cast<int>(zeichenZahl(klartext(z.substr(0, a))));  // shown characters, not bytes
        out.emplace_back(pos, t);
    }
    return out;
}

class Leser {
public:
    explicit Leser(Dokument& doc) : doc_(doc) {}

    void datei(const std::string& path, int tiefe) {
        std::error_code ec;
        const std::string kanon = fs::weakly_canonical(path, ec).string();
        // The notes stand on the pages: they name a list by its file name (it lies beside the
        // list that includes it), never by the folders of the machine that rendered it.
        const std::string name = fs::path(path).filename().string();
        if (stapel_.count(kanon)) {
            schaden("Die Liste " + name + " bindet sich selbst ein und wird nicht erneut gelesen");
            return;
        }
        if (tiefe > kMaxTiefe) {
            schaden("Eingebundene Listen zu tief verschachtelt, nicht gelesen: " + name);
            return;
        }
        // Only regular files are read: a device, a FIFO or a folder is refused (stat does not
        // open, so a FIFO cannot block here).
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            schaden((tiefe == 0 ? "Liste nicht gefunden: " : "Eingebundene Liste nicht gefunden: ") + name);
            if (tiefe > 0 && doc_.fehlendeListe.empty()) doc_.fehlendeListe = path;
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            schaden(std::string(tiefe == 0 ? "Liste" : "Eingebundene Liste") +
                    (S_ISDIR(st.st_mode) ? " ist ein Ordner" : " ist keine gewöhnliche Datei") +
                    ", nicht gelesen: " + name);
            return;
        }
        if (tiefe > 0) {
            eingebundeneBytes_ += static_cast<std::uintmax_t>(st.st_size);
            if (eingebundeneBytes_ > kMaxEingebundeneBytes) {
                zuViel("Eingebundene Listen zusammen zu groß, nicht mehr gelesen ab: " + name);
                return;
            }
        }
        Zeilen z;
        std::string grund;
        bool gekuerzt = false;
        if (!zeilenLesen(path, z, grund, gekuerzt)) {
            schaden(
                (tiefe == 0 ? "Liste kann nicht gelesen werden: " : "Eingebundene Liste kann nicht gelesen werden: ") +
                name + " (" + grund + ")");
            return;
        }
        abarbeiten(z, gekuerzt, path, kanon, tiefe);
    }

    // A list whose bytes are at hand, read as the file path would be (its side lists beside it).
    void text(std::string_view bytes, const std::string& path) {
        std::error_code ec;
        const std::string kanon = fs::weakly_canonical(path, ec).string();
        Zeilen z;
        bool gekuerzt = false;
        ZeilenTeiler teiler(z, gekuerzt);
        teiler.reservieren(bytes.size());
        teiler.block(bytes.data(), bytes.size());
        teiler.fertig();
        abarbeiten(z, gekuerzt, path, kanon, 0);
    }

private:
    // The blocks of the lines of one list (the file path, canonical kanon, at depth tiefe).
    void abarbeiten(Zeilen& z, bool gekuerzt, const std::string& path, const std::string& kanon, int tiefe) {
        if (gekuerzt) schaden("Zu lange Zeile gekürzt in " + fs::path(path).filename().string());
        stapel_.insert(kanon);
        const std::string ordnerVorher = ordner_;
        ordner_ = fs::path(path).parent_path().string();
        const int tiefeVorher = tiefe_;
        tiefe_ = tiefe;
        z_ = z.zeilen;
        i_ = 0;
        const bool behaltenVorher = behalten_;
        behalten_ = false;
        while (i_ < z_.size()) block();
        if (behalten_) doc_.texte.push_back(std::move(z.text));  // the drawings' records view it
        behalten_ = behaltenVorher;
        stapel_.erase(kanon);
        ordner_ = ordnerVorher;
        tiefe_ = tiefeVorher;
    }

    // A note: CP850 texts of the renderer, with names taken from the list (CP850 as well).
    void schaden(const std::string& textCp850) {
        Element e;
        e.art = Art::Schaden;
        e.notiz = u8(textCp850);
        doc_.schaeden.push_back(e.notiz);
        doc_.elemente.push_back(std::move(e));
    }
    // The bound of all included lists is reached: noted once, nothing more is included.
    void zuViel(const std::string& textCp850) {
        if (!begrenzt_) schaden(textCp850);
        begrenzt_ = true;
    }
    bool ende() const { return i_ >= z_.size(); }
    std::string_view zeile() const { return z_[i_]; }
    bool istAnweisung(std::string_view l) const { return !l.empty() && l[0] == '#'; }

    void block() {
        const std::string_view l = z_[i_];
        if (getrimmt(l).empty()) {
            ++i_;
            return;
        }
        if (zav::isRecordLine(l)) {
            auto r = zav::parseRecord(l);
            ++i_;
            if (!r) {
                schaden("Unlesbarer Layoutsatz: " + std::string(l.substr(0, 80)));
                return;
            }
            Element e;
            e.art = Art::Satz;
            e.satz = *r;
            doc_.elemente.push_back(std::move(e));
            return;
        }
        const std::string t = trim(l);
        if (t == "#SHOWPARA") return absatz();
        if (t == "#SHOWTABLE") return tabelle(false);
        if (t == "#SHOWTEXT") return tabelle(true);
        if (t == "#SHOWGRAFIC") return grafik();
        if (t == "#STRIPEGRAFIC") return streifenGrafik();
        if (t == "#LOADNODES") return kontur();
        if (t == "#SHOWCON") {
            Element e;
            e.art = Art::Kontur;
            ++i_;
            return konturKoerper(e);
        }
        if (t == "#NEWPAGE") {
            ++i_;
            Element e;
            e.art = Art::NeueSeite;
            doc_.elemente.push_back(std::move(e));
            return;
        }
        if (t == "#CONTENTS") {
            ++i_;
            if (!ende() && !istAnweisung(zeile()) && !zav::isRecordLine(zeile())) {
                Element e;
                e.art = Art::Inhalt;
                e.zeilen.push_back(trim(zeile()));
                doc_.elemente.push_back(std::move(e));
                ++i_;
            }
            return;
        }
        if (t == "#SETFLAGS" || t == "#SETYPOS" || t == "#SETMARGINS") {
            // Layout directives with their value line. The flags are switches of the viewer
            // without effect here; "#SETYPOS <mode> <cm>" moves the position and
            // "#SETMARGINS <flags> <left cm> <right cm>" sets the margins, as their layout
            // records do.
            ++i_;
            std::vector<double> v;
            if (ende() || !zahlen(zeile(), v) || v.empty()) {
                if (t != "#SETFLAGS") schaden(t + " ohne Wertezeile");
                return;
            }
            ++i_;
            if (t == "#SETFLAGS") return;
            Element e;
            e.art = Art::Satz;
            const size_t noetig = t == "#SETYPOS" ? 2 : 3;
            int modus = 0;
            if (v.size() != noetig || !ganz(v[0], 0, 1 << 20, modus) ||
                !std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); })) {
                schaden(t + " mit unlesbarer Wertezeile");
                return;
            }
            if (t == "#SETYPOS") {
                e.satz.kind = zav::RecordKind::YPosition;
                e.satz.mode = modus;
                e.satz.cm = v[1];
            } else {
                e.satz.kind = zav::RecordKind::Margins;
                e.satz.flags = modus;
                e.satz.left = v[1];
                e.satz.right = v[2];
            }
            doc_.elemente.push_back(std::move(e));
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
            if (pfad.empty()) {
                schaden("#INCLUDE ohne Dateinamen");
                return;
            }
            // A list includes only lists beside it, by their file name: the side lists of its
            // component stand there. Lists written with the side list's whole path (older lists)
            // find it beside them too, so that a list can be moved with its side lists, and no
            // list can make the renderer show another file of the machine.
            const std::string name = fs::path(pfad).filename().string();
            if (name.empty() || name == "." || name == "..") {
                schaden("#INCLUDE ohne Dateinamen: " + pfad.substr(0, 60));
                return;
            }
            pfad = ordner_.empty() ? name : (fs::path(ordner_) / name).string();
            if (begrenzt_) return;
            if (++einbindungen_ > kMaxEinbindungen) {
                zuViel("Zu viele eingebundene Listen, nicht mehr gelesen ab: " + name);
                return;
            }
            const auto gerettet = std::make_pair(z_, i_);
            datei(pfad, tiefe_ + 1);
            z_ = gerettet.first;
            i_ = gerettet.second;
            return;
        }
        if (istAnweisung(t)) {
            schaden("Unbekannte Anweisung " + t.substr(0, 60));
            ++i_;
            return;
        }
        schaden("Zeile außerhalb eines Blocks: " + t.substr(0, 60));
        ++i_;
    }

    // Text lines up to "#END_OF_TEXT"; false when the block ends without it (the caller notes it).
    bool textZeilen(std::vector<std::string>& out) {
        while (!ende()) {
            const std::string_view l = zeile();
            if (getrimmt(l) == "#END_OF_TEXT") {
                ++i_;
                return true;
            }
            if (istAnweisung(l) || zav::isRecordLine(l)) break;
            out.emplace_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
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
        auto naechste = [&](size_t n) {
            if (ende() || !zahlen(zeile(), v) || v.size() < n) return false;
            ++i_;
            return true;
        };
        if (flags & 0x3) {  // head lines of a caller: passed over
            while (!ende() && getrimmt(zeile()) != "-1") ++i_;
            if (ende()) return false;
            ++i_;
            return true;
        }
        if (!naechste(1)) return false;
        e.stil = ganzOder(v[0], -1000, 1000, 4);
        auto laenge = [](double x) { return std::isfinite(x) ? std::clamp(x, -30.0, 30.0) : 0.0; };
        if ((flags & 0x10) && naechste(2)) e.abstandVor += laenge(v[1]);
        if (flags & 0x20) naechste(4);
        if (flags & 0x40) {
            unsigned tf = 0;
            if (ende() || !hex(zeile(), tf)) return false;
            std::vector<double> kopf;
            zahlen(zeile(), kopf);
            ++i_;
            if (tf == 2) {
                if (naechste(2)) e.tabRaster = std::clamp(laenge(v[1]), 0.0, 20.0);
            } else {
                const int n = kopf.size() >= 2 ? ganzOder(kopf[1], 0, 100, 0) : 0;
                for (int k = 0; k < n; ++k)
                    if (naechste(2)) e.tabs.push_back(std::clamp(laenge(v[1]), 0.0, 25.0));
            }
        }
        if (flags & 0x400) naechste(1);
        if (flags & 0x800) naechste(2);
        if (flags & 0x200) naechste(2);
        while (!ende() && getrimmt(zeile()) != "-1") {
            if (istAnweisung(zeile())) return false;
            schaden("Unerwartete Zeile im Absatzkopf: " + std::string(zeile().substr(0, 60)));
            ++i_;
        }
        if (ende()) return false;
        ++i_;
        return true;
    }

    void absatz() {
        ++i_;
        double vor = 0;
        for (int runde = 0; runde < 100000; ++runde) {
            Element teil;
            teil.art = Art::Absatz;
            teil.abstandVor = vor;
            vor = 0;
            if (!absatzSatz(teil)) {
                schaden("Unlesbarer Absatzkopf");
                return;
            }
            const bool vollstaendig = textZeilen(teil.zeilen);
            unsigned flags = 0;
            if (!vollstaendig || ende() || !hex(zeile(), flags)) {
                doc_.elemente.push_back(std::move(teil));
                schaden(vollstaendig ? "Absatz ohne Abschluss" : "Absatz ohne #END_OF_TEXT");
                return;
            }
            ++i_;
            std::vector<double> v;
            if ((flags & 0x1000) && !ende() && zahlen(zeile(), v) && v.size() >= 2) {
                teil.abstandNach = std::isfinite(v[1]) ? std::clamp(v[1], -30.0, 30.0) : 0.0;
                ++i_;
            }
            doc_.elemente.push_back(std::move(teil));
            if (!(flags & 0x4)) {
                if (!ende() && getrimmt(zeile()) == "-1") ++i_;
                return;
            }
        }
    }

    void tabelle(bool textBlock) {
        ++i_;
        Element e;
        e.art = Art::Tabelle;
        e.tabelle = doc_.tabellen++;
        if (textBlock) {
            // "#SHOWTEXT": plain lines up to "#END_OF_TEXT".
            const bool vollstaendig = textZeilen(e.zeilen);
            doc_.elemente.push_back(std::move(e));
            if (!vollstaendig) schaden("Text ohne #END_OF_TEXT");
            return;
        }
        ZAV_TABLE t;
        std::string notiz;
        // A directive line ends the block early: it is left for the next block.
        const bool vollstaendig = zavReadTableBody(
            [this](std::string& out) {
                if (ende()) return false;
                if ((istAnweisung(zeile()) && getrimmt(zeile()) != "#END_OF_TEXT") || zav::isRecordLine(zeile()))
                    return false;
                out.assign(zeile());
                ++i_;
                return true;
            },
            t, &notiz);
        e.titel = std::move(t.captions);
        // The title line leaves out the columns before the first title: it is set on as many
        // characters as the symbol line is longer, when that is where a column begins.
        if (t.titleLine && t.head.size() >= 2) {
            const size_t lt = zeichenZahl(klartext(t.head[0])), ls = zeichenZahl(klartext(t.head[1]));
            for (double g : t.bounds)
                if (ls > lt && std::fabs(g - static_cast<double>(ls - lt)) < 1e-6) {
                    t.head[0] = std::string(ls - lt, ' ') + t.head[0];
                    break;
                }
        }
        e.kopfZeilen = static_cast<int>(t.head.size());
        // Symbol and unit lines hold one piece per column: they are set column by column, so
        // that a text too long for its column cannot push the following ones off theirs.
        e.kopfSpalten.assign(t.head.size(), {});
        bool steigend = !t.bounds.empty();
        for (size_t k = 1; k < t.bounds.size(); ++k)
            if (!(t.bounds[k] > t.bounds[k - 1])) steigend = false;
        for (size_t k = t.titleLine ? 1 : 0; steigend && k < t.head.size(); ++k) {
            auto teile = kopfStuecke(t.head[k]);
            if (teile.size() == t.bounds.size() + 1) e.kopfSpalten[k] = std::move(teile);
        }
        e.zeilen = std::move(t.head);
        e.zeilen.insert(e.zeilen.end(), std::make_move_iterator(t.rows.begin()), std::make_move_iterator(t.rows.end()));
        for (double g : t.bounds)
            if (std::isfinite(g) && g > 0 && g < 1000) e.grenzen.push_back(g);
        doc_.elemente.push_back(std::move(e));
        if (!notiz.empty()) schaden(notiz);
        if (!vollstaendig) schaden("Tabelle ohne #END_OF_TEXT");
    }

    // Caption lines of a graphic head: a line of three numbers, then as many lines as they say
    // (flags 0/1 of "#SHOWGRAFIC", counts of "#STRIPEGRAFIC").
    bool titelGruppe(std::vector<std::string>& titel, bool zaehlt) {
        std::vector<double> v;
        if (ende() || !zahlen(zeile(), v) || v.size() < 3) return false;
        ++i_;
        int n = 0;
        for (int k = 0; k < 3; ++k)
            n += zaehlt ? ganzOder(v[static_cast<size_t>(k)], 0, 100, 0) : (v[static_cast<size_t>(k)] != 0);
        for (int k = 0; k < n && !ende(); ++k, ++i_) {
            if (istAnweisung(zeile())) return false;
            titel.push_back(trim(zeile()));
        }
        return true;
    }

    void grafik() {
        ++i_;
        Element e;
        e.art = Art::Grafik;
        std::vector<double> v;
        for (int grp = 0; grp < 2; ++grp) {
            if (!titelGruppe(e.titel, false)) {
                schaden("Unlesbarer Grafikkopf");
                ueberspringeGrafik();
                return;
            }
        }
        if (ende() || !zahlen(zeile(), v) || v.empty()) {
            schaden("Unlesbarer Grafikkopf");
            ueberspringeGrafik();
            return;
        }
        // In place of the "-1" a section picture gives its size: width times height in cm,
        // times the picture factor of its writer.
        if (v.size() == 1 && v[0] > 0 && std::isfinite(v[0])) e.flaeche = v[0];
        ++i_;
        if (ende() || !zahlen(zeile(), v) || v.size() < 4 ||
            !std::all_of(v.begin(), v.begin() + 4, [](double x) { return std::isfinite(x) && std::fabs(x) < 1e7; })) {
            schaden("Grafik ohne Fensterzeile");
            ueberspringeGrafik();
            return;
        }
        e.x1 = v[0];
        e.x2 = v[1];
        e.y1 = v[2];
        e.y2 = v[3];
        ++i_;
        // Room for the records at once: at most one per line up to the drawing's end.
        size_t platz = 0;
        for (size_t k = i_; k < z_.size(); ++k) {
            const std::string_view t = getrimmt(z_[k]);
            if (t == "-1" || t == "0" || istAnweisung(t) || zav::isRecordLine(z_[k])) break;
            if (!t.empty()) ++platz;
        }
        e.saetze.reserve(platz);
        e.gelesen.reserve(platz);
        // The numbers of all records in one block, each record's place in it.
        auto werte = std::make_unique<std::vector<double>>();
        werte->reserve(5 * platz);  // a line's two points and its code
        std::vector<std::pair<size_t, size_t>> lage;
        lage.reserve(platz);
        bool beendet = false;
        while (!ende()) {
            const std::string_view t = getrimmt(zeile());
            if (t == "-1" || t == "0") {
                ++i_;
                beendet = true;
                break;
            }
            if (istAnweisung(t)) break;
            if (zav::isRecordLine(zeile())) break;
            if (!t.empty()) {
                grafikSatz(e);
                lage.emplace_back(werte->size(), werte_.size());
                werte->insert(werte->end(), werte_.begin(), werte_.end());
            }
            ++i_;
        }
        for (size_t k = 0; k < lage.size(); ++k) e.gelesen[k].v = {werte->data() + lage[k].first, lage[k].second};
        if (!werte->empty()) doc_.werte.push_back(std::move(werte));
        doc_.elemente.push_back(std::move(e));
        if (!beendet) schaden("Grafik ohne Abschluss");
    }

    // A record of a drawing: its text and its numbers (left in werte_), the line read once. A
    // filled area "18 n" may give its points on the lines that follow it (as the section pictures
    // write them): those lines are joined to the record until it holds its n points.
    void grafikSatz(Element& e) {
        const std::string_view l = zeile();
        const bool gelesen = zahlen(l, werte_);
        int n = 0;
        if (!(gelesen && werte_.size() >= 2 && werte_[0] == 18 && ganz(werte_[1], 2, 100000, n))) {
            e.saetze.push_back(l);
            behalten_ = true;
            if (gelesen && !werte_.empty() && l.find('\xAE') == std::string_view::npos) {
                // Most records are numbers only: the numbers just read are the record's.
                Zeichensatz s;
                zeichensatzPruefen(s, werte_);
                e.gelesen.push_back(std::move(s));
            } else {
                e.gelesen.push_back(zeichensatz(l, werte_));
            }
            return;
        }
        std::string satz(l);
        size_t haben = werte_.size() - 2;
        const size_t soll = 2 * static_cast<size_t>(n);
        while (haben < soll && i_ + 1 < z_.size()) {
            const std::string_view naechste = z_[i_ + 1];
            if (!zahlen(naechste, werte_) || werte_.empty() || haben + werte_.size() > soll) break;
            satz += ' ';
            satz += getrimmt(naechste);
            haben += werte_.size();
            ++i_;
        }
        if (haben < soll) schaden("Fläche mit fehlenden Punkten: " + trim(satz).substr(0, 60));
        const std::string& gefuegt = *doc_.texte.emplace_back(std::make_unique<const std::string>(std::move(satz)));
        e.saetze.push_back(gefuegt);
        e.gelesen.push_back(zeichensatz(gefuegt, werte_));
    }

    void ueberspringeGrafik() {
        while (!ende() && getrimmt(zeile()) != "-1" && !istAnweisung(zeile())) ++i_;
        if (!ende() && getrimmt(zeile()) == "-1") ++i_;
    }

    // "#STRIPEGRAFIC": captions (two groups of counted lines), "-2", then strips: a head line
    // (the first strip: its window "x1 x2 y1 y2"; the others: their height), records and "0".
    void streifenGrafik() {
        ++i_;
        Element e;
        e.art = Art::Streifen;
        if (!titelGruppe(e.titel, true) || !titelGruppe(e.titel, true)) {
            schaden("Unlesbarer Kopf einer Streifengrafik");
            ueberspringeGrafik();
            return;
        }
        while (!e.titel.empty() && trim(e.titel.back()).empty()) e.titel.pop_back();
        std::vector<double> v;
        if (!ende() && getrimmt(zeile()) == "-2") ++i_;
        while (!ende()) {
            const std::string_view l = zeile();
            if (istAnweisung(l) || zav::isRecordLine(l)) break;
            if (getrimmt(l).empty()) {
                ++i_;
                continue;
            }
            Streifen s;
            if (!zahlen(l, s.kopf) || s.kopf.empty() || s.kopf.size() > 4) {
                schaden("Unlesbarer Streifenkopf: " + trim(l).substr(0, 40));
                ++i_;
                continue;
            }
            ++i_;
            bool zu = false;
            while (!ende()) {
                const std::string_view t = getrimmt(zeile());
                if (istAnweisung(t) || zav::isRecordLine(zeile())) break;
                ++i_;
                if (t == "0") {
                    zu = true;
                    break;
                }
                if (!t.empty()) s.saetze.emplace_back(t);
            }
            e.streifen.push_back(std::move(s));
            if (!zu) {
                schaden("Streifen ohne Abschluss");
                break;
            }
        }
        doc_.elemente.push_back(std::move(e));
    }

    // "#LOADNODES": node count and nodes; the plot itself follows with "#SHOWCON".
    void kontur() {
        ++i_;
        Element e;
        e.art = Art::Kontur;
        std::vector<double> v;
        int n = 0;
        if (ende() || !zahlen(zeile(), v) || v.size() != 1 || !ganz(v[0], 0, 1000000, n)) {
            schaden("Unlesbare Knotenzahl eines Konturplots");
            return;
        }
        ++i_;
        if (static_cast<size_t>(n) > z_.size() - i_) {
            schaden("Konturplot mit weniger Knoten als angegeben");
            return;
        }
        for (int k = 0; k < n; ++k, ++i_) {
            if (!zahlen(zeile(), v) || v.size() < 2 || !std::isfinite(v[0]) || !std::isfinite(v[1])) {
                schaden("Unlesbarer Knoten eines Konturplots");
                return;
            }
            e.knoten.emplace_back(v[0], v[1]);
        }
        while (!ende() && zav::isRecordLine(zeile())) block();
        while (!ende() && getrimmt(zeile()).empty()) ++i_;
        if (ende() || getrimmt(zeile()) != "#SHOWCON") {
            schaden("Konturplot ohne #SHOWCON");
            return;
        }
        ++i_;
        konturKoerper(e);
    }

    void konturKoerper(Element& e) {
        std::vector<double> v;
        auto fehler = [&](const char* was) {
            schaden(std::string("Unlesbarer Konturplot: ") + was);
            while (!ende() && !istAnweisung(zeile()) && !zav::isRecordLine(zeile())) ++i_;
        };
        if (!titelGruppe(e.titel, false) || !titelGruppe(e.titel, false)) return fehler("Titel");
        if (ende() || !zahlen(zeile(), v) || v.size() != 1 || !std::isfinite(v[0])) return fehler("Größe");
        e.flaeche = v[0];
        ++i_;
        if (ende() || !zahlen(zeile(), v) || v.size() < 4 ||
            !std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); }))
            return fehler("Fenster");
        e.x1 = v[0];
        e.x2 = v[1];
        e.y1 = v[2];
        e.y2 = v[3];
        ++i_;
        if (ende() || !zahlen(zeile(), v) || v.size() < 2) return fehler("Grenzen");
        e.unten = v[0];
        e.oben = v[1];
        ++i_;
        // Elements up to " 0".
        for (;;) {
            if (ende()) return fehler("Elemente ohne Abschluss");
            if (!zahlen(zeile(), v) || v.empty()) return fehler("Element");
            ++i_;
            int k = 0;
            if (!ganz(v[0], 0, 64, k)) return fehler("Element");
            if (k == 0) break;
            KonturElement el;
            for (int j = 0; j < k && static_cast<size_t>(2 + 2 * j) < v.size(); ++j) {
                int nr = 0;
                if (!ganz(v[static_cast<size_t>(1 + 2 * j)], 0, static_cast<int>(e.knoten.size()) - 1, nr)) continue;
                el.knoten.emplace_back(nr, v[static_cast<size_t>(2 + 2 * j)]);
            }
            e.konturElemente.push_back(std::move(el));
        }
        // Lines up to " 0" (twice).
        int nullen = 0;
        while (!ende() && nullen < 2) {
            const std::string_view t = getrimmt(zeile());
            if (istAnweisung(t) || zav::isRecordLine(zeile())) break;
            ++i_;
            if (t == "0") {
                ++nullen;
                continue;
            }
            if (zahlen(t, v) && v.size() >= 5 &&
                std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); }))
                e.linien.push_back(v);
        }
        doc_.elemente.push_back(std::move(e));
        if (nullen < 2) schaden("Konturplot ohne Abschluss");
    }

    Dokument& doc_;
    std::set<std::string> stapel_;
    std::span<const std::string_view> z_;  // the lines of the file being read
    size_t i_ = 0;
    std::vector<double> werte_;  // the numbers of the line just read
    bool behalten_ = false;      // the records of a drawing view the text of the file being read
    std::string ordner_;
    int tiefe_ = 0;
    int einbindungen_ = 0;
    std::uintmax_t eingebundeneBytes_ = 0;
    bool begrenzt_ = false;
};

Dokument lesen(const std::string& path) {
    Dokument doc;
    Leser(doc).datei(path, 0);
    return doc;
}

// ---------------------------------------------------------------------------------------------
// Text with in-line escapes.

struct Stil {
    bool fett = false, unter = false, tief = false, hoch = false;
};

struct Stueck {
    std::string text;  // UTF-8
    Stil stil;
    bool tab = false;
};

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
            if (kern == "." || kern == "\xC2\xB7") {  // the raised multiplication dot
                out += "\xC2\xB7" + hinten;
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

struct KopfPlatz {
    int start = 0;      // first character of the column
    double pos = 0;     // character where the text begins
    double faktor = 1;  // width of a character of the text (1: a whole cell)
};

// Where a head text of column c stands: where the writer set it when it fits its column there,
// else centred in its column, and narrowed when it is wider than its column.
KopfPlatz kopfPlatz(const std::vector<double>& grenzen, size_t c, int ausLinie, size_t laenge, size_t zeilenLaenge) {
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
        p.pos = start + vorn;
        p.faktor = innen / static_cast<double>(L);
    }
    return p;
}

std::string rechtsKuerzen(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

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
                    const size_t auf = r.find('\xAE');
                    if (auf == std::string::npos) continue;
                    const size_t zu = r.find('\xAF', auf + 1);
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

// ---------------------------------------------------------------------------------------------
// Fonts.

struct Schriften {
    FT_Library lib = nullptr;
    cairo_font_face_t* normal = nullptr;
    cairo_font_face_t* fett = nullptr;
    cairo_font_face_t* mono = nullptr;
    cairo_font_face_t* monoFett = nullptr;
    std::vector<FT_Face> faces;
    // The glyph of a character in a face, looked up once: the index depends on the face's
    // character map only, not on the size (-1: the character takes no single glyph).
    std::map<std::pair<cairo_font_face_t*, char32_t>, long> glyphen;
    // The extents of a text in a face at a size, measured once: the passes that lay out a list
    // measure the same texts again and again. Key: the face, the font size, the page's scale
    // and the kind of page (the extents follow the device's grid and its glyph rounding).
    // (A text is looked up in place; only a text measured afresh is copied into the key.)
    template <typename Text>
    struct MassSchluesselVon {
        cairo_font_face_t* schrift;
        double groesse, seite;
        int art;
        Text text;
    };
    using MassSchluessel = MassSchluesselVon<std::string>;
    using MassSicht = MassSchluesselVon<std::string_view>;
    struct MassHash {
        using is_transparent = void;
        template <typename Text>
        size_t operator()(const MassSchluesselVon<Text>& k) const {
            size_t h = std::hash<std::string_view>{}(std::string_view(k.text));
            auto mischen = [&h](size_t x) { h ^= x + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
            mischen(std::hash<const void*>{}(k.schrift));
            mischen(std::hash<double>{}(k.groesse));
            mischen(std::hash<double>{}(k.seite));
            mischen(std::hash<int>{}(k.art));
            return h;
        }
    };
    struct MassGleich {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const MassSchluesselVon<A>& a, const MassSchluesselVon<B>& b) const {
            return a.schrift == b.schrift && a.groesse == b.groesse && a.seite == b.seite && a.art == b.art &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    std::unordered_map<MassSchluessel, cairo_text_extents_t, MassHash, MassGleich> masse;
    // The convex hull of a glyph's outline (in units of the font size, y down from the glyph's
    // origin), taken once per face and glyph: the white ground of a drawing's label.
    std::map<std::pair<cairo_font_face_t*, unsigned long>, std::vector<std::pair<double, double>>> huellen;

    Schriften() {
        if (FT_Init_FreeType(&lib) != 0) return;
        const char* dir = std::getenv("TALP_FONT_DIR");
        const std::string d = dir ? dir : "/usr/share/fonts/truetype/dejavu";
        normal = laden(d + "/DejaVuSans.ttf");
        fett = laden(d + "/DejaVuSans-Bold.ttf");
        mono = laden(d + "/DejaVuSansMono.ttf");
        monoFett = laden(d + "/DejaVuSansMono-Bold.ttf");
        if (!normal)
            normal = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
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

// ---------------------------------------------------------------------------------------------
// Output files: written through a side file in the target's folder, renamed over the target only
// when every write, the flush and the close went well.  A symlinked target is followed
// (the side file lies beside the linked file and the link stays); a device is written directly
// and never replaced (a full device is a write failure); a FIFO, a folder or a file without
// write rights is refused.  A new file takes the user's umask, a replaced one keeps its rights.

class SeitenDatei {
public:
    explicit SeitenDatei(std::string ziel) : ziel_(SymlinkZiel(ziel)) {
        struct stat st {};
        const bool da = ::stat(ziel_.c_str(), &st) == 0;
        if (!da && errno != ENOENT) {
            fehler(errno);
            return;
        }
        if (da && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))) {
            direkt_ = true;
            f_ = std::fopen(ziel_.c_str(), "wb");
            if (!f_) fehler(errno);
            return;
        }
        if (da && !S_ISREG(st.st_mode)) {
            grund_ = "keine normale Datei";
            return;
        }
        if (da && ((st.st_mode & 0222) == 0 || ::access(ziel_.c_str(), W_OK) != 0)) {
            grund_ = "Schreibfehler: keine Schreibrechte";
            return;
        }
        const fs::path p(ziel_);
        const fs::path ordner = p.has_parent_path() ? p.parent_path() : fs::path(".");
        std::string muster = (ordner / ("." + p.filename().string() + ".talpXXXXXX")).string();
        std::vector<char> buf(muster.begin(), muster.end());
        buf.push_back('\0');
        const int fd = ::mkstemp(buf.data());
        if (fd < 0) {
            fehler(errno);
            return;
        }
        temp_ = buf.data();
        ::fchmod(fd, da ? (st.st_mode & 07777) : (0666 & ~aktuelleMaske()));
        f_ = ::fdopen(fd, "wb");
        if (!f_) {
            fehler(errno);
            ::close(fd);
        }
    }
    ~SeitenDatei() {
        if (f_) std::fclose(f_);
        if (!temp_.empty() && !fertig_) ::unlink(temp_.c_str());
    }
    SeitenDatei(const SeitenDatei&) = delete;
    SeitenDatei& operator=(const SeitenDatei&) = delete;

    bool schreiben(const void* data, size_t n) {
        if (!f_ || !grund_.empty()) return false;
        if (n && std::fwrite(data, 1, n, f_) != n) {
            fehler(errno);
            return false;
        }
        return true;
    }
    bool abschliessen() {
        if (!f_ || !grund_.empty()) return false;
        // No fsync before the rename: a PDF, PNG page or text is made anew from its list at any
        // time, so a crash of the machine right after the run may leave it empty or short but
        // costs nothing the list does not hold; the rename alone keeps a half file from standing
        // under the target's name.  (A sync per file made runs side by side wait on each other's
        // journal commits.)  Write failures show in the writes, the flush and the close.
        if (std::fflush(f_) != 0) fehler(errno);
        const int rc = std::fclose(f_);
        f_ = nullptr;
        if (rc != 0 && grund_.empty()) fehler(errno);
        if (!grund_.empty()) return false;
        if (direkt_) {
            fertig_ = true;
            return true;
        }
        if (std::rename(temp_.c_str(), ziel_.c_str()) != 0) {
            fehler(errno);
            return false;
        }
        fertig_ = true;
        return true;
    }
    const std::string& grund() const { return grund_; }

private:
    static mode_t aktuelleMaske() {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }
    void fehler(int e) {
        if (grund_.empty()) grund_ = u8(platform::fehlerText(e ? e : EIO));
    }
    std::string ziel_, temp_, grund_;
    std::FILE* f_ = nullptr;
    bool direkt_ = false;
    bool fertig_ = false;
};

cairo_status_t inDatei(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<SeitenDatei*>(closure)->schreiben(data, length) ? CAIRO_STATUS_SUCCESS
                                                                       : CAIRO_STATUS_WRITE_ERROR;
}

// ---------------------------------------------------------------------------------------------
// Layout and drawing on A4 pages (all lengths in cm, y from the top of the page).

constexpr double kBreite = 21.0, kHoehe = 29.7;
constexpr double kLinks = 2.0, kRechts = 19.5, kOben = 2.3, kUnten = 27.8;
// The factor by which a section picture codes its size (width times height in cm) in its head.
constexpr double kBildFaktor = 1710.0;
constexpr double kKopfLinie = 1.75, kFussLinie = 28.25;
constexpr double kZeile = 0.42;
constexpr double kPt = 72.0 / 2.54;

// The extents (x0, y0, x1, y1) of drawings as measured. Key: the drawing's element, the page's
// scale, and the line join, line cap, miter limit, dash count and tolerance the measure depends on.
using BildMasse = std::map<std::tuple<const void*, double, int, int, double, int, double>, std::array<double, 4>>;

// The lines a text line breaks into (Setzer::umbrechen), as a pass broke it, for the passes after
// it: the break depends only on the text, the size, the style and the width, and the passes of a
// list measure at one scale. With them the font the measuring left set, which the passes after
// it set again. Key: the text, then the size, the width and the style as bytes.
struct Umbruch {
    std::vector<std::vector<Stueck>> zeilen;
    cairo_font_face_t* schrift = nullptr;  // nullptr: nothing was measured
    double groesse = 0;
};
using Umbrueche = std::unordered_map<std::string, Umbruch>;
// What a table's rows give its width, for the passes after the first: the longest row in cells
// and the room at the column rules (Setzer::tabelle). Key: the table's element of the document.
using TabellenMasse = std::unordered_map<const void*, std::pair<size_t, std::vector<double>>>;
// The pieces of a table row (zerlegen), for the passes after the first. Key: the row's text in
// the document.
using ZeilenStuecke = std::unordered_map<const std::string*, std::vector<Stueck>>;

struct Seiten {
    cairo_surface_t* surface = nullptr;  // PDF: one surface; PNG: one per page
    cairo_t* cr = nullptr;
    bool pdf = true;
    bool zaehlen = false;  // first pass: pages are laid out, nothing is written
    double dpi = 100;
    std::string prefix;
    std::vector<std::string> dateien;
    int seite = 0;
    int gesamt = 0;      // pages of the list (second pass)
    std::string fehler;  // the first write failure (UTF-8)
    std::vector<int> outline{0, 0, 0, 0, 0};
    Options optionen;
    std::string datum;
    Layout* layout = nullptr;
    // Headings (element numbers) that begin a new page where the rest of the page is less than
    // the room they need (cm, from their top to what must go with them), and those a pass left
    // alone at the foot of a page because what follows them went to the next one.
    std::map<size_t, double> kopfUmbruch;
    std::map<size_t, double> verwaist;
    // The extents of the drawings as a pass measured them, for the passes after it.
    BildMasse* bildMasse = nullptr;
    // The line breaks of the passes before, for the passes after them.
    Umbrueche* umbrueche = nullptr;
    TabellenMasse* tabellenMasse = nullptr;
    ZeilenStuecke* zeilenStuecke = nullptr;
};

void schriftOptionen(cairo_t* cr) {
    // Metrics do not depend on the resolution: PDF and PNG pages break at the same places.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Whether the tree draws an icon for the symbol file (symbolZeichnen).
bool symbolBekannt(const std::string& name) {
    std::string n;
    for (char ch : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const char* k : {"EINWIRKUNG", "FOLDER", "LOADCASE", "IMPERF"})
        if (n.find(k) != std::string::npos) return true;
    return false;
}

// Icons of the symbol files of the tree drawings and symbol records (drawn in place of the
// installation's pictures): a box of size g with its top left corner at (x, y).
void symbolZeichnen(cairo_t* c, const std::string& name, double x, double y, double g) {
    std::string n;
    for (char ch : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    cairo_save(c);
    cairo_set_dash(c, nullptr, 0, 0);
    cairo_set_line_width(c, g * 0.07);
    if (n.find("EINWIRKUNG") != std::string::npos) {
        cairo_rectangle(c, x, y, g, g);
        cairo_set_source_rgb(c, 0.16, 0.3, 0.55);
        cairo_fill(c);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_move_to(c, x + g * 0.5, y + g * 0.15);
        cairo_line_to(c, x + g * 0.5, y + g * 0.62);
        cairo_stroke(c);
        cairo_move_to(c, x + g * 0.28, y + g * 0.5);
        cairo_line_to(c, x + g * 0.5, y + g * 0.85);
        cairo_line_to(c, x + g * 0.72, y + g * 0.5);
        cairo_close_path(c);
        cairo_fill(c);
    } else if (n.find("FOLDER") != std::string::npos) {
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

// Hatch patterns of the fill records (1 to 64): the soil kinds as the usual soil hatches, the
// concrete hatch, line hatches in several directions and spacings.
enum class Schraffur { Grau, Sand, Kies, Ton, Fels, Beton, Diagonal, Gegen, Kreuz, Waagrecht, Senkrecht, Schwarz };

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
    return reihe[static_cast<unsigned>(muster) % 5u];
}

cairo_pattern_t* schraffurMuster(Schraffur s, double grau) {
    const double t = 0.3;  // tile size in cm
    // A recording surface holds whole units: the tile is drawn ten times as large (3 units) and
    // the pattern's matrix scales it back, so that it repeats every 0.3 cm.
    constexpr double kFein = 10.0;
    cairo_rectangle_t r{0, 0, t * kFein, t * kFein};
    cairo_surface_t* flaeche = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &r);
    cairo_t* c = cairo_create(flaeche);
    cairo_scale(c, kFein, kFein);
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
        linie(-0.06, 0.22, 0.05, 0.22);
        linie(0.09, 0.22, 0.2, 0.22);
        linie(0.24, 0.22, 0.35, 0.22);
        cairo_stroke(c);
        break;
    case Schraffur::Fels:
        cairo_set_source_rgb(c, 0.9, 0.9, 0.9);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0.25, 0.25, 0.25);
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
    cairo_surface_destroy(flaeche);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, kFein, kFein);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

// Colour of a value between the bounds of a contour plot (blue, cyan, green, yellow, red).
void farbskala(double t, double rgb[3]) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    static const double stufen[5][3] = {
        {0.15, 0.25, 0.85}, {0.1, 0.75, 0.9}, {0.2, 0.8, 0.25}, {0.98, 0.9, 0.15}, {0.9, 0.15, 0.1}};
    const double f = t * 4;
    const int i = std::min(3, static_cast<int>(f));
    const double u = f - i;
    for (int k = 0; k < 3; ++k) rgb[k] = stufen[i][k] * (1 - u) + stufen[i + 1][k] * u;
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
            // such a text another heading or text begins a block of its own.
            if (inhalt && gehalten_ && e.art == Art::Absatz) {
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
            halten_ = inhalt && kopf_ >= 0 && ersterPlatz_ && e.art == Art::Absatz && e.zeilen.size() <= 2 &&
                      !istUeberschrift(e) && !istAbschluss(e);
            const double anfangY = y_;
            element_ = static_cast<int>(i);
            rolle_ = istUeberschrift(e) ? "heading" : istAbschluss(e) ? "verdict" : istLegende(e) ? "legend" : "";
            element(e);
            rolle_ = "";
            element_ = -1;
            legendeDanach_ = 0;
            if (inhalt && !istUeberschrift(e)) nurKoepfe_ = false;
            if (inhalt && halten_) {
                imInhalt_ = false;
                halten_ = false;
                gehalten_ = true;
            } else if (inhalt) {
                imInhalt_ = false;
                kopf_ = istUeberschrift(e) ? static_cast<long>(i) : -1;
                if (kopf_ >= 0) kopfY_ = std::max(anfangY, kOben);
                // Until something is drawn after the heading, a page break leaves it alone at the
                // foot of its page (see platz); layout records in between draw nothing.
                ersterPlatz_ = kopf_ >= 0;
            }
        }
        rechtsBis_ = 0;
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

    size_t legendeDanach_ = 0;  // the lines of the legend after the table or picture being set
    int element_ = -1;          // the element being set (for the layout's boxes)
    const char* rolle_ = "";    // its part in the list: "heading", "verdict", "legend" or none
    long kopf_ = -1;            // the element number of a heading just set, else -1
    bool ersterPlatz_ = false;  // nothing has been drawn after that heading yet
    bool imInhalt_ = false;     // an element that draws is being set (not a layout record)
    bool halten_ = false;       // it is a short text that goes with the heading before it
    bool nurKoepfe_ = true;     // nothing but headings since the top of the page
    bool gehalten_ = false;     // the element before was such a short text
    double kopfY_ = 0;          // where the heading kopf_ begins on its page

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

    // The right end of the lines of the block being set.
    double zeilenEnde() const { return rechtsBis_ > links() + 2.0 ? std::min(rechts(), rechtsBis_) : rechts(); }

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
    // looked up once per scaled font.
    void zeigen(const std::string& utf8) {
        if (nurZaehlen()) return;
        if (!glyphenZeigen(utf8)) cairo_show_text(cr(), gueltigesUtf8(utf8).c_str());
    }
    // False when the text is left to cairo_show_text: a character beyond the plain planes' first
    // part (or bytes that are no UTF-8), or a font in error.
    bool glyphenZeigen(const std::string& utf8) {
        if (utf8.empty()) return true;  // no glyph: nothing is drawn and the point stays
        cairo_t* c = cr();
        cairo_scaled_font_t* sf = cairo_get_scaled_font(c);
        GlyphTafel* tafel = glyphTafeln_.von(sf);
        if (!tafel) return false;
        double x, y;
        cairo_get_current_point(c, &x, &y);
        glyphen_.clear();
        cluster_.clear();
        const GlyphTafel::Mass* m = nullptr;  // the last character's
        if (!tafel->zeichenweise(sf, utf8, [&](const GlyphTafel::Mass& z, int n) {
                glyphen_.push_back(cairo_glyph_t{z.index, x, y});
                cluster_.push_back(cairo_text_cluster_t{n, 1});
                x += z.dx;
                y += z.dy;
                m = &z;
            }))
            return false;
        if (cairo_surface_has_show_text_glyphs(cairo_get_target(c)))
            cairo_show_text_glyphs(c, utf8.data(), static_cast<int>(utf8.size()), glyphen_.data(),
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
        schrift(schriften().fett, 0.3);
        const double kopfY = kKopfLinie - 0.17;
        if (!kopf.empty()) {
            cairo_move_to(cr(), kLinks, kopfY);
            zeigen(kopf);
            box(kLinks, kopfY - 0.3, kLinks + vorschub(kopf), kopfY, kopf, "head");
        }
        schrift(schriften().normal, 0.26);
        std::string rechts = u8(s_.datum);
        if (!name.empty()) rechts = name + "   " + rechts;
        const double rw = vorschub(rechts);
        cairo_move_to(cr(), kRechts - rw, kopfY);
        zeigen(rechts);
        box(kRechts - rw, kopfY - 0.26, kRechts, kopfY, rechts, "head");
        cairo_set_line_width(cr(), 0.02);
        cairo_move_to(cr(), kLinks, kKopfLinie);
        cairo_line_to(cr(), kRechts, kKopfLinie);
        cairo_stroke(cr());
        linie(kLinks, kKopfLinie, kRechts, kKopfLinie, "page");
        // Page foot: "Seite n von m".
        char nr[64];
        if (s_.gesamt > 0)
            std::snprintf(nr, sizeof nr, "Seite %d von %d", s_.seite, s_.gesamt);
        else
            std::snprintf(nr, sizeof nr, "Seite %d", s_.seite);
        cairo_set_source_rgb(cr(), 0.3, 0.3, 0.3);
        schrift(schriften().normal, 0.26);
        const double nw = vorschub(nr);
        const double fussY = kFussLinie + 0.45;
        cairo_move_to(cr(), kRechts - nw, fussY);
        zeigen(nr);
        box(kRechts - nw, fussY - 0.26, kRechts, fussY, nr, "foot");
        cairo_set_line_width(cr(), 0.01);
        cairo_move_to(cr(), kLinks, kFussLinie);
        cairo_line_to(cr(), kRechts, kFussLinie);
        cairo_stroke(cr());
        linie(kLinks, kFussLinie, kRechts, kFussLinie, "page");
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

    // A heading: a short paragraph in one of the bold styles, or a lead-in: one short line of the
    // text style set bold as a whole ("Schnittgrößen"), with no result in it.
    static bool istUeberschrift(const Element& e) {
        if (e.art != Art::Absatz || e.zeilen.empty()) return false;
        if (e.stil != 7 && e.stil != 3) return e.zeilen.size() <= 2;
        if (e.stil != 7 || e.zeilen.size() != 1) return false;
        std::string z = e.zeilen.front();
        z.erase(0, std::min(z.size(), z.find_first_not_of(' ')));
        while (z.size() >= 2 && z.compare(z.size() - 2, 2, "\xCEr") == 0) z.resize(z.size() - 2);
        if (z.compare(0, 2,
                      "\xCE"
                      "b") != 0 ||
            z.find("\xCE", 2) != std::string::npos)
            return false;
        const std::string t = trim(klartext(z));
        return !t.empty() && t.size() <= 60 && t.find_first_of("=<>\x88\xF2\xF3") == std::string::npos;
    }

    // A line that closes the block before it with its result: a short text paragraph (two lines
    // at most) with a verdict ("⇒ ..."), a comparison or, set bold, a resulting value.
    static bool istAbschluss(const Element& e) {
        if (e.art != Art::Absatz || e.stil != 7 || e.zeilen.empty() || e.zeilen.size() > 2 || istUeberschrift(e))
            return false;
        bool fett = false, wert = false;
        for (const std::string& z : e.zeilen) {
            const std::string t = klartext(z);
            if (t.find_first_of("<>\x88\xF2\xF3") != std::string::npos) return true;
            wert = wert || t.find('=') != std::string::npos;
            fett = fett || z.find(
                               "\xCE"
                               "b") != std::string::npos;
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

    // Draws a line of text pieces from x at the baseline y; returns the end x. In monospaced
    // tables (zelle > 0) every shown character takes one whole cell, whatever its style, so that
    // the columns stay on the character grid the writer counted.
    //
    // A table row passes the room its table keeps at its column rules (luft: per character of
    // the row, how far it stands right of its cell on the grid).
    double stuecke(const std::vector<Stueck>& teile, double x, double y, double groesse, bool mono, bool fettImmer,
                   const std::vector<double>& tabs, double raster, double zelle = 0, const char* art = "text",
                   int block = -1, const std::vector<double>* luft = nullptr) {
        const double x0 = x;
        size_t zeichenNr = 0;  // the shown characters before the piece
        auto raum = [&](size_t k) {
            if (!luft || luft->empty()) return 0.0;
            return (*luft)[std::min(zeichenNr + k, luft->size() - 1)];
        };
        // After an index or exponent that ends inside its last cell, the text that follows it
        // without a blank ("f_lck/250)", "(b·d_cal)") closes up to it; from its first blank on it
        // is back on the grid.
        double nachlauf = 0;
        for (const Stueck& t : teile) {
            const double nachlaufHier = nachlauf;
            nachlauf = 0;
            if (t.tab) {
                ++zeichenNr;
                double ziel = -1;
                for (double p : tabs)
                    if (x0 + p > x + 0.05) {
                        ziel = x0 + p;
                        break;
                    }
                if (ziel < 0) {
                    const double r = raster > 0 ? raster : 1.25;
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
                dy = -0.35 * groesse;
            } else if (t.stil.tief) {
                g *= 0.7;
                dy = 0.18 * groesse;
            }
            schrift(f, g);
            cairo_set_source_rgb(cr(), 0, 0, 0);
            double weite = 0;
            double unterVon = x, unterBis = x;  // monospaced: where the piece's shown text begins and ends
            if (zelle > 0) {
                // Character by character on the grid.
                const std::vector<char32_t> cps = punkte(t.text);
                const bool klein = t.stil.hoch || t.stil.tief;
                size_t ersteLuecke = 0;  // the cells before the first blank of a plain piece
                while (!klein && ersteLuecke < cps.size() && cps[ersteLuecke] != U' ') ++ersteLuecke;
                auto versatz = [&](size_t k) {
                    return (klein ? (k == 0 ? nachlaufHier : 0.0) : k < ersteLuecke ? nachlaufHier : 0.0) - raum(k);
                };
                if (!klein && ersteLuecke == cps.size()) nachlauf = nachlaufHier;  // no blank: the shift goes on
                if (klein) {
                    // Indices and exponents are set close, each phrase (words one blank apart)
                    // at the start of the cells it owns: a raised or lowered run of several
                    // phrases keeps them on their columns.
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
                            const double xa =
                                x + static_cast<double>(a) * zelle - (a == 0 ? nachlaufHier : 0.0) + raum(a);
                            cairo_move_to(cr(), xa, y + dy);
                            zeigen(wort);
                            ende = std::max(ende, xa + vorschub(wort));
                        }
                        a = b;
                    }
                    const double gitter = x + static_cast<double>(cps.size()) * zelle;
                    if (!std::isfinite(ende)) ende = x;
                    if (!cps.empty() && cps.back() != U' ') nachlauf = std::max(0.0, gitter - ende);
                } else if (nurZaehlen()) {
                    // A pass that only counts the pages draws no characters: their cells are
                    // known without them.
                } else if ((s_.pdf || s_.zaehlen) && s_.optionen.glyphRuns) {
                    // The characters of the piece go out as one run of glyphs, each at its cell,
                    // as if each were shown at its own point (a character that is no single
                    // glyph is shown by itself, in its turn). Image pages show them one by one,
                    // as the edges of neighbouring glyphs blend there one after the other.
                    std::vector<cairo_glyph_t> lauf;
                    lauf.reserve(cps.size());
                    auto ausgeben = [&] {
                        if (!lauf.empty() && !nurZaehlen())
                            cairo_show_glyphs(cr(), lauf.data(), static_cast<int>(lauf.size()));
                        lauf.clear();
                    };
                    const Punktraster raster(cr());
                    bool punktOffen = false;  // the point of the last glyph is owed to the path
                    double px = 0, py = 0;
                    for (size_t k = 0; k < cps.size(); ++k) {
                        if (cps[k] == U' ') continue;
                        double gx = x + static_cast<double>(k) * zelle - versatz(k), gy = y + dy;
                        const long index = glyphVon(f, cps[k]);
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
                } else {
                    for (size_t k = 0; k < cps.size(); ++k) {
                        std::string ch;
                        cp850::appendUtf8(ch, cps[k]);
                        if (cps[k] != U' ') {
                            cairo_move_to(cr(), x + static_cast<double>(k) * zelle - versatz(k), y + dy);
                            zeigen(ch);
                        }
                    }
                }
                weite = static_cast<double>(cps.size()) * zelle;
                {
                    size_t a = 0, b = cps.size();
                    while (a < b && cps[a] == U' ') ++a;
                    while (b > a && cps[b - 1] == U' ') --b;
                    if (b > a) {
                        unterVon = x + static_cast<double>(a) * zelle - versatz(a);
                        unterBis = x + static_cast<double>(b) * zelle - versatz(b - 1);
                    }
                }
                // The words of the piece as boxes of whole cells (indices and exponents: up to
                // where their letters end).
                size_t a = 0;
                while (a < cps.size()) {
                    while (a < cps.size() && cps[a] == U' ') ++a;
                    size_t b = a;
                    while (b < cps.size() && cps[b] != U' ') ++b;
                    if (b > a) {
                        // (The word's text is wanted by the layout and by a raised or lowered
                        // word's measure only.)
                        std::string w;
                        if (klein || s_.layout)
                            for (size_t k = a; k < b; ++k) cp850::appendUtf8(w, cps[k]);
                        double x1 = x + static_cast<double>(b) * zelle - versatz(a) - raum(a) + raum(b - 1);
                        if (klein) x1 = std::min(x1, x + static_cast<double>(a) * zelle - versatz(a) + vorschub(w));
                        box(x + static_cast<double>(a) * zelle - versatz(a), y - groesse, x1, y + 0.1 * groesse, w, art,
                            block);
                    }
                    a = b;
                }
                zeichenNr += cps.size();
            } else {
                cairo_move_to(cr(), x, y + dy);
                zeigen(t.text);
                weite = vorschub(t.text);
                if (!trim(t.text).empty()) {
                    std::string ohne = t.text;
                    while (!ohne.empty() && ohne.back() == ' ') ohne.pop_back();
                    box(x, y - groesse, x + vorschub(ohne), y + 0.1 * groesse, ohne, art, block);
                }
            }
            // Only the text itself is underlined, not the blanks around it: a writer that
            // underlines a padded cell would otherwise rule the gap to the next column. The line
            // keeps close under its own letters, clear of the row below.
            if (t.stil.unter && !trim(t.text).empty()) {
                double u0 = unterVon, u1 = unterBis;
                if (zelle <= 0) {
                    const std::vector<char32_t> cps = punkte(t.text);
                    size_t a = 0, b = cps.size();
                    while (a < b && cps[a] == U' ') ++a;
                    while (b > a && cps[b - 1] == U' ') --b;
                    std::string vor, bis;
                    for (size_t k = 0; k < b; ++k) cp850::appendUtf8(k < a ? vor : bis, cps[k]);
                    u0 = x + vorschub(vor);
                    u1 = u0 + vorschub(bis);
                }
                const double uy = y + std::min(0.06, 0.17 * groesse);
                cairo_move_to(cr(), u0, uy);
                cairo_line_to(cr(), u1, uy);
                cairo_set_line_width(cr(), 0.012);
                cairo_stroke(cr());
                linie(u0, uy, u1, uy, "underline", block);
            }
            x += weite;
        }
        return x;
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

    void inhalt(const std::string& t) {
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
        for (const std::string& z : e.zeilen) {
            // Long lines are wrapped at blanks; a line that still does not fit ends at the
            // right margin.
            for (const auto& u : umbruch(z, groesse, fett, zeilenEnde() - links())) {
                platz(zeile);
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
        // A table is not begun in the last lines of a page: its head and two rows go together.
        {
            const size_t kopf = std::min(e.zeilen.size(), static_cast<size_t>(std::max(0, e.kopfZeilen)));
            const size_t anfang = std::min(e.zeilen.size(), kopf + 2);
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
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            const size_t rest = e.zeilen.size() - k;
            const bool legendeAllein = legende > 0 && k > kopfZeilen && rest == schwanz &&
                                       y_ + static_cast<double>(rest) * zeile <= kUnten &&
                                       y_ + static_cast<double>(rest) * zeile + 0.65 + legende > kUnten &&
                                       legende + static_cast<double>(rest + kopfZeilen) * zeile < (kUnten - kOben) / 2;
            if ((y_ + zeile > kUnten || legendeAllein) && y_ > kOben + 0.01) {
                spalten(e, blockOben, y_, zeichen);
                neueSeite();
                blockOben = y_;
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
                const KopfPlatz p = kopfPlatz(e.grenzen, c, ausLinie, zeichenZahl(klartext(t)), laengste);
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
    static std::vector<double> raumAnRegeln(const Element& e) {
        std::vector<double> raum(2 * e.grenzen.size(), 0.0);
        for (size_t k = 0; k < e.zeilen.size(); ++k) {
            if (k < e.kopfSpalten.size() && !e.kopfSpalten[k].empty()) continue;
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
            platz(std::clamp(laenge(r.cm), 0.0, kUnten - kOben));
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
            if (s_.pdf && !s_.zaehlen && (r.flags == 3 || r.flags == 0) && !trim(r.text).empty()) {
                char link[96];
                std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", s_.seite, links() * kPt, y_ * kPt);
                const int ebene = r.flags == 3 ? 2 : 3;
                int eltern = s_.outline[static_cast<size_t>(ebene - 1)];
                if (ebene == 3 && !eltern) eltern = s_.outline[1];
                std::string t = lesbar(r.text);
                std::replace(t.begin(), t.end(), '\t', ' ');
                s_.outline[static_cast<size_t>(ebene)] = cairo_pdf_surface_add_outline(
                    s_.surface, eltern ? eltern : CAIRO_PDF_OUTLINE_ROOT, gueltigesUtf8(trim(t)).c_str(), link,
                    static_cast<cairo_pdf_outline_flags_t>(0));
                if (ebene == 2) s_.outline[3] = 0;
            }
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
        // Text set beside the first picture after the remembered position begins beside the
        // drawing, below the picture's captions.
        if (bildOben_ && beiseite_.first == s_.seite) beiseite_.second = y_;
        bildOben_ = false;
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

    template <typename PX, typename PY>
    void zeichne(const Zeichensatz& satz, Zeichen& z, std::vector<Zeichen>& gruppen, PX px, PY py, double k,
                 Ausdehnung* mass, std::vector<Text>& texte) {
        if (!satz.gilt) return;  // records the viewer does not know stay unshown
        const std::span<const double> v = satz.v;
        const std::string& symbol = satz.symbol;
        const std::string& text = satz.text;
        const int code = satz.code;
        auto n = [&](size_t i) { return i < v.size() ? v[i] : 0.0; };
        cairo_t* c = cr();
        // A line record only adds its line to the path; the lines that follow one another with
        // the same pen are stroked together, as one path, before the next record of another
        // kind (or the drawing's end). Each line stays a subpath of its own with its own caps
        // and its dash begun afresh, but for a dashed line that begins where the one before
        // ended: it goes on in that line's subpath and dash (linieAnhaengen).
        if (code != 1) linienZiehen(z, k, mass);
        auto fuellen = [&] {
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
        };
        switch (code) {
        case 1:
            linieAnhaengen(px(n(1)), py(n(2)), px(n(3)), py(n(4)), !mass && z.strich.empty(), !z.strich.empty());
            if (!mass) linie(px(n(1)), py(n(2)), px(n(3)), py(n(4)), "drawing");
            // A drawing is measured a batch of lines at a time: each line is a subpath of its own,
            // so the extents of the batches together are those of all its lines, and cairo's
            // outline of the strokes stays small instead of holding every line of the drawing.
            if (mass && offeneLinien_ >= kMessStapel) linienZiehen(z, k, mass);
            break;
        case 4:
            z.breite = n(1) >= 4 ? 0.035 : n(1) >= 2 ? 0.022 : 0.01;
            break;
        case 6:
            z.breite = std::clamp(n(1), 0.0, 0.5);
            break;
        case 13:
            z.text = n(1) > 0 ? std::min(n(1), 5.0) : 0.3;
            break;
        case 12:  // the text height of labels in a mesh (cm), never below what can be read
            if (n(1) > 0) z.text = std::clamp(n(1), 0.12, 5.0);
            break;
        case 14:
            z.winkel = n(1);
            break;
        case 20:
            z.muster = ganzOder(n(1), 0, 1000, 1);
            break;
        case 30:
            gruppen.push_back(z);
            break;
        case 31:
            if (!gruppen.empty()) {
                const double w = z.winkel;
                z = gruppen.back();
                z.winkel = w;
                gruppen.pop_back();
            }
            break;
        case 38: {
            z.strich.clear();
            int m = 0;
            if (!ganz(n(1), 0, 16, m)) break;  // more dash lengths than a line type has: solid
            for (int i = 0; i < m; ++i) z.strich.push_back(std::clamp(n(2 + static_cast<size_t>(i)), 0.0, 10.0));
            if (std::all_of(z.strich.begin(), z.strich.end(), [](double x) { return x <= 0; })) z.strich.clear();
            break;
        }
        case 50:
            z.farbe = true;
            for (int i = 0; i < 3; ++i) z.stift[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
            if (!z.fuellEigen) std::copy(std::begin(z.stift), std::end(z.stift), std::begin(z.fuell));
            break;
        case 51:
            z.farbe = true;
            for (int i = 0; i < 3; ++i) z.fuell[i] = std::clamp(n(1 + static_cast<size_t>(i)) / 255.0, 0.0, 1.0);
            z.fuellEigen = true;
            break;
        case 18: {
            int m = 0;
            if (!ganz(n(1), 2, 100000, m) || v.size() < static_cast<size_t>(2 + 2 * m)) break;
            for (int i = 0; i < m; ++i) {
                const double x = px(v[static_cast<size_t>(2 + 2 * i)]), y = py(v[static_cast<size_t>(3 + 2 * i)]);
                if (i == 0)
                    cairo_move_to(c, x, y);
                else
                    cairo_line_to(c, x, y);
                if (!mass && z.muster != 0) {
                    const size_t j = static_cast<size_t>((i + 1) % m);
                    linie(x, y, px(v[2 + 2 * j]), py(v[3 + 2 * j]), "outline");
                }
            }
            cairo_close_path(c);
            fuellen();
            break;
        }
        case 24: {
            const double a = px(n(1)), b = py(n(2)), cc = px(n(3)), d = py(n(4));
            cairo_rectangle(c, std::min(a, cc), std::min(b, d), std::fabs(cc - a), std::fabs(d - b));
            if (!mass && z.muster != 0) {
                linie(a, b, cc, b, "outline");
                linie(cc, b, cc, d, "outline");
                linie(cc, d, a, d, "outline");
                linie(a, d, a, b, "outline");
            }
            fuellen();
            break;
        }
        case 27: {
            const double g = 0.4 * k;
            if (mass) {
                mass->um(px(n(1)), py(n(2)));
                mass->um(px(n(1)) + g, py(n(2)) + g);
            } else {
                symbolZeichnen(c, symbol, px(n(1)), py(n(2)), g);
            }
            break;
        }
        case 34: {
            // The viewer's marks: a check box, ticked (Okay_Box) or empty (Empty_Box), standing
            // on the point beside its label; a mesh node (Global_Node_Mask) as a small ring.
            const double x0 = px(n(1)), y0 = py(n(2));
            if (symbol == "Okay_Box" || symbol == "Empty_Box") {
                const double g = 0.32 * k;
                if (mass) {
                    mass->um(x0, y0 - g);
                    mass->um(x0 + g, y0);
                    break;
                }
                cairo_save(c);
                cairo_set_dash(c, nullptr, 0, 0);
                cairo_set_source_rgb(c, 1, 1, 1);
                cairo_rectangle(c, x0, y0 - g, g, g);
                cairo_fill_preserve(c);
                cairo_set_source_rgb(c, 0, 0, 0);
                cairo_set_line_width(c, 0.02 * k);
                cairo_stroke(c);
                if (symbol == "Okay_Box") {
                    cairo_set_line_width(c, 0.045 * k);
                    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
                    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                    cairo_move_to(c, x0 + 0.22 * g, y0 - 0.5 * g);
                    cairo_line_to(c, x0 + 0.42 * g, y0 - 0.25 * g);
                    cairo_line_to(c, x0 + 0.8 * g, y0 - 0.8 * g);
                    cairo_stroke(c);
                }
                cairo_restore(c);
                box(x0, y0 - g, x0 + g, y0, symbol == "Okay_Box" ? "[x]" : "[ ]", "drawing");
            } else if (symbol == "Global_Node_Mask") {
                const double r = 0.05 * k;
                if (mass) {
                    mass->um(x0 - r, y0 - r);
                    mass->um(x0 + r, y0 + r);
                    break;
                }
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
            break;
        }
        case 2:
        case 3:
        case 9:
        case 10: {
            if (text.empty()) break;
            int ausrichtung = 192 + 32 + 1;
            if ((code == 9 || code == 10) && v.size() >= 6) ausrichtung = ganzOder(v[5], 0, 1 << 20, ausrichtung);
            const double winkel = (code == 3 || code == 10) ? z.winkel : 0.0;
            Text tx{text,
                    px(n(1)),
                    py(n(2)),
                    ausrichtung,
                    winkel + ((ausrichtung & 256) ? 90 : 0),
                    z.text * k,
                    {z.stift[0], z.stift[1], z.stift[2]}};
            if (ausrichtung & 0x10000) {
                // The label of a point (a node number) stands above and right of its point, so
                // that it keeps off the labels set on the lines that meet there.
                tx.ausrichtung = (ausrichtung & ~(2 | 4 | 8 | 16)) | 1 | 32;
                tx.x += 0.3 * tx.hoehe;
                tx.y -= 0.3 * tx.hoehe;
            }
            if (mass)
                schriftzug(tx, mass);
            else
                texte.push_back(tx);
            break;
        }
        default:
            break;
        }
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
        };
        const double hoehe = std::clamp(t.hoehe, 0.05, 5.0);
        std::vector<Teil> teile;
        std::string alles;
        double vor = 0;
        for (const Stueck& s : zerlegen(t.text)) {
            const std::string text = gueltigesUtf8(s.tab ? std::string(" ") : s.text);
            if (text.empty()) continue;
            Teil teil{text, s.stil.fett ? schriften().fett : schriften().normal, hoehe, 0.0, vor, {}};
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
                // fraction of the page's content, and the labels can be searched).
                cairo_show_text(cr(), teil.text.c_str());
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
            for (const std::string& r : s.saetze) {
                std::string t = r, text;
                const size_t auf = t.find('\xAE');
                if (auf != std::string::npos) {
                    const size_t zu = t.find('\xAF', auf + 1);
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
                }
            }
            for (const auto& [a, b, text, fett] : texte) {
                const double x = px(a), y = py(b);
                std::vector<Stueck> teile = zerlegen(text);
                // A text does not run into the next column of the strip.
                stuecke(teile, x, y, 0.27, false, fett, {}, 0, 0, "drawing");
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
    Blockrand block_, letzter_;      // the block being set, the last one set (text, table)
    std::vector<double> breiteBis_;  // per element: the right end of its lines (0: the margin)
    double rechtsBis_ = 0;           // that of the element being set
    struct Klipp {
        bool aktiv = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Klipp klipp_;                            // the clip of the drawing being drawn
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

// The input check of checkInput; the list it read goes to *doc.
bool eingabePruefen(const std::string& listPath, std::string* error, Dokument* doc) {
    auto fehler = [&](const std::string& t) {
        if (error) *error = t;
        return false;
    };
    if (listPath.empty()) return fehler(u8("Keine Liste angegeben"));
    struct stat st {};
    if (::stat(listPath.c_str(), &st) != 0)
        return fehler(u8("Liste nicht gefunden: ") + listPath + " (" + u8(platform::fehlerText(errno)) + ")");
    if (S_ISDIR(st.st_mode)) return fehler(u8("Die Liste ist ein Ordner: ") + listPath);
    if (!S_ISREG(st.st_mode)) return fehler(u8("Die Liste ist keine gewöhnliche Datei: ") + listPath);
    const int fd = ::open(listPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fehler(u8("Liste kann nicht gelesen werden: ") + listPath + " (" + u8(platform::fehlerText(errno)) +
                      ")");
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    const int e = errno;
    ::close(fd);
    if (n < 0)
        return fehler(u8("Liste kann nicht gelesen werden: ") + listPath + " (" + u8(platform::fehlerText(e)) + ")");
    // A list whose side list is missing would be rendered with pages left out.
    *doc = lesen(listPath);
    if (!doc->fehlendeListe.empty())
        return fehler(u8("Die eingebundene Liste fehlt: ") + doc->fehlendeListe + " (eingebunden von " + listPath +
                      ")");
    return true;
}

}  // namespace

// Each word is read in place: a plain decimal word of few digits exactly by one division, any
// other plain decimal word by from_chars, every other form by strtod.
bool lineNumbers(const std::string& line, std::vector<double>& out) { return zahlen(line, out); }

bool checkInput(const std::string& listPath, std::string* error) {
    Dokument doc;
    return eingabePruefen(listPath, error, &doc);
}

std::string pdfPathFor(const std::string& listPath) {
    fs::path p(listPath);
    p.replace_extension(".pdf");
    return p.string();
}

Result toPdf(const std::string& listPath, const std::string& pdfPath) { return toPdf(listPath, pdfPath, Options{}); }

Result toPdf(const std::string& listPath, const std::string& pdfPath, const Options& options) {
    Result r;
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    SeitenDatei datei(pdfPath);
    if (!datei.grund().empty()) {
        r.error = u8("PDF-Datei kann nicht angelegt werden: ") + pdfPath + " (" + datei.grund() + ")";
        return r;
    }
    Seiten s;
    s.pdf = true;
    s.surface = cairo_pdf_surface_create_for_stream(inDatei, &datei, kBreite * kPt, kHoehe * kPt);
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.surface);
        r.error = u8("PDF-Datei kann nicht angelegt werden: ") + pdfPath;
        return r;
    }
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "talp");
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    s.cr = cairo_create(s.surface);
    Result g = rendern(listPath, s, options, nullptr, &doc);
    g.error.clear();
    const cairo_status_t crStatus = cairo_status(s.cr);
    cairo_destroy(s.cr);
    cairo_surface_finish(s.surface);
    // The status after the last write: finishing the surface writes the rest of the file.
    cairo_status_t st = cairo_surface_status(s.surface);
    if (st == CAIRO_STATUS_SUCCESS) st = crStatus;
    cairo_surface_destroy(s.surface);
    const bool ok = st == CAIRO_STATUS_SUCCESS && datei.abschliessen();
    g.ok = ok;
    if (ok)
        g.files.push_back(pdfPath);
    else
        g.error = u8("PDF-Datei konnte nicht geschrieben werden: ") + pdfPath + " (" +
                  (datei.grund().empty() ? std::string(cairo_status_to_string(st)) : datei.grund()) + ")";
    return g;
}

Result toPng(const std::string& listPath, const std::string& prefix, double dpi) {
    return toPng(listPath, prefix, dpi, Options{});
}

Result toPng(const std::string& listPath, const std::string& prefix, double dpi, const Options& options) {
    Result r;
    if (!(dpi >= kMinDpi && dpi <= kMaxDpi)) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "Ungültige Auflösung %g dpi (erlaubt %g bis %g)", dpi, kMinDpi, kMaxDpi);
        r.error = u8(buf);
        return r;
    }
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    Seiten s;
    s.pdf = false;
    s.dpi = dpi;
    s.prefix = prefix;
    r = rendern(listPath, s, options, nullptr, &doc);
    r.files = s.dateien;
    r.ok = s.fehler.empty();
    if (!r.ok) r.error = u8(s.fehler);
    return r;
}

std::string textOf(const std::string& listPath, std::vector<std::string>* damage) {
    Dokument doc = lesen(listPath);
    if (damage) *damage = doc.schaeden;
    return text(doc);
}

std::string textOfBytes(std::string_view bytes, const std::string& listPath, std::vector<std::string>* damage) {
    Dokument doc;
    Leser(doc).text(bytes, listPath);
    if (damage) *damage = doc.schaeden;
    return text(doc);
}

Result toText(const std::string& listPath, const std::string& textPath) {
    Result r;
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    r.damage = doc.schaeden;
    const std::string t = text(doc);
    SeitenDatei d(textPath);
    r.ok = d.schreiben(t.data(), t.size()) && d.abschliessen();
    if (r.ok)
        r.files.push_back(textPath);
    else
        r.error = u8("Textdatei kann nicht geschrieben werden: ") + textPath + " (" + d.grund() + ")";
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
