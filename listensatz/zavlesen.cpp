// The list renderer's reading: a list file and its included lists into the document (Dokument):
// its lines, the numbers of a line, the records of drawings, the blocks and layout records.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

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
            out += "\xEF\xBF\xBD";  // the replacement character U+FFFD in UTF-8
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

namespace {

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

}  // namespace

std::string trim(std::string_view s) { return std::string(getrimmt(s)); }

namespace {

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

}  // namespace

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

namespace {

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
    if (zeile.find('«') == std::string_view::npos && zahlen(zeile, v) && !v.empty()) {
        zeichensatzPruefen(s, v);
        return s;
    }
    v.clear();
    std::string_view t = getrimmt(zeile);
    const size_t auf = t.find('«');
    if (auf != std::string_view::npos) {
        const size_t zu = t.find('»', auf + 1);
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

}  // namespace

// A row that opens with an in-line rectangle carrying the band flag 0xF00 ("╬{╬R0xf00}", the
// head of a group of rows) is a band across the whole table: its text is not bound to the
// columns, and the column rules stop above it and go on below it.
bool ueberAlleSpalten(const std::string& zeile) {
    size_t i = zeile.find_first_not_of(' ');
    if (i == std::string::npos || zeile.compare(i, 4, "╬{╬R") != 0) return false;
    i += 4;
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const std::string zahl = zeile.substr(i, zeile.find_first_of(" }", i) - i);
    char* end = nullptr;
    errno = 0;
    const long muster = std::strtol(zahl.c_str(), &end, 0);
    return end != zahl.c_str() && *end == '\0' && errno == 0 && (muster & 0xF00) == 0xF00;
}

namespace {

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
            if (gelesen && !werte_.empty() && l.find('«') == std::string_view::npos) {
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

}  // namespace

Dokument lesen(const std::string& path) {
    Dokument doc;
    Leser(doc).datei(path, 0);
    return doc;
}

std::string textOfBytes(std::string_view bytes, const std::string& listPath, std::vector<std::string>* damage) {
    Dokument doc;
    Leser(doc).text(bytes, listPath);
    if (damage) *damage = doc.schaeden;
    return text(doc);
}

}  // namespace zavrender
