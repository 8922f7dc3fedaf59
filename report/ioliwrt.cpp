// The list writers that the design subsystems call to put their calculation report into the ZAV output
// list: text, heading, check and table lines, the legend, literature, pictures and the list files.
#include "report/ioliwrt.h"
#include "dialog/imsgbuffer.h"
#include "platform/exitcode.h"
#include "platform/modulereset.h"
#include "platform/zavtable.h"
#include "report/ioliplot.h"
#include "report/zavsymbol.h"
#include "report/zavtext.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/ingo.h"
#include "base/itext.h"
#include "dialog/imsg.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/fehlertext.h"
#include "platform/gsu.h"
#include "werkstoffe/bewwahlpos.h"
#include "werkstoffe/staebe.h"

namespace {

constexpr double kZeile = 0.38;        // one text line in cm
constexpr double kZeileKlein = 0.286;  // one small line in cm
constexpr const char* kKeinIndexFrei = "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!";

struct LegendenEintrag {
    std::string symbol;
    std::string zeile;
};

struct Sammelliste {
    std::vector<std::string> zeilen;
    int breite = 0;  // widest line as MT_String_Length counts it
};

// Everything the module keeps between calls.
struct WrtState {
    ZAV_AUSGABESCHALTER schalter;
    // Headings.
    int ebenen = 3;
    std::array<int, 4> zaehler{0, 0, 0, 0};
    std::array<int, 4> stellen{1, 1, 1, 1};
    std::array<double, 4> spaltenBreite{0, 0, 0, 0};
    int nummernDavor = 0;
    int keineNummern = 0;
    int zahlenKuerzen = 0;
    std::string zeilenPuffer;      // the last formatted text line
    std::string vergleichsPuffer;  // ZavVergleichText
    // Positions and margins.
    std::array<int, 10> slots{};
    double linkerRand = 0.0;
    double rechterRand = 0.0;
    // Tables.
    int allokierteSpalten = 0;
    int zeilenGrenze = 100;
    // Legend, literature, lists, pictures.
    std::vector<LegendenEintrag> legende;
    int legendeGemerkt = 0;
    std::vector<std::string> literatur;
    std::array<Sammelliste, ZAV_LISTEN_ANZAHL> listen;
    std::string symbolOrdner;
    // List files.
    std::string listenSuffix = ".ZAV";
    std::string listenFehler;  // which list could not be written last, and why
    int farbenGesetzt = 0;
    int tabellenBlattGesetzt = 0;
};

WrtState& W() {
    static WrtState s;
    return s;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

int lang(const std::string& s) { return MT_String_Length(s.c_str()); }

std::string blanks(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

// Writes a finished text (already formatted by the caller's arguments) as one paragraph of the
// given style; the text is handed on as the paragraph's format: only "%%" is collapsed.
int paragraph(std::FILE* file, int stil, const std::string& text, bool zeilenende) {
    ZavParaSetStil(stil);
    int r = ZavParaText(file, ZavProzentZusammenfassen(text));
    if (r == 0 && zeilenende && (text.empty() || text.back() != '\n')) r = ZavParaText(file, "\n");
    if (ZavParaEnde(file) < 0) r = -1;
    return r;
}

void marginsSetzen(std::FILE* file) { ZAV_setMarginsCM(file, 1, W().linkerRand, W().rechterRand); }

int txtZeile(std::FILE* file, const std::string& formatiert);

// The "!!" mark at the right margin of the line just written.
int markeSchreiben(std::FILE* file) {
    const double links = W().linkerRand;
    ZAV_setYPositionCM(file, 1, -kZeile);
    ZAV_setMarginsCM(file, 1, 17.5, W().rechterRand);
    const int r = txtZeile(file, "╬b!!") < 0 ? -1 : 0;
    ZAV_setMarginsCM(file, 1, links, W().rechterRand);
    W().linkerRand = links;
    return r;
}

// The older "#SHOWTABLE" text forms (output-format number 334 and below).
int altTextZeile(std::FILE* file, int art, const std::string& text) {
    std::string t = ZavProzentZusammenfassen(text);
    if (t.empty() || t.back() != '\n') t += '\n';
    int r = 0;
    switch (art) {
    case 7: {
        const bool unterstrich = t.find("╬_") != std::string::npos;
        r |= ZavSchreiben(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        r |= ZavSchreiben(file, " " + t);
        if (unterstrich) r |= ZavSchreiben(file, " \n");
        r |= ZavSchreiben(file, "#END_OF_TEXT\n");
        if (unterstrich) ZAV_setYPositionCM(file, 1, -0.38);
        ZAV_setYPositionCM(file, 1, -0.6011333);
        break;
    }
    case 3:
        r |= ZavSchreiben(file, "#SHOWTABLE\n 0 0 1\n");
        r |= ZavSchreiben(file, " " + t);
        r |= ZavSchreiben(file, " 0 0 0 0\n");
        ZAV_setYPositionCM(file, 1, -0.85);
        break;
    default:
        r |= ZavSchreiben(file, "#SHOWTABLE\n 1 0 0\n");
        r |= ZavSchreiben(file, " " + t);
        r |= ZavSchreiben(file, " 0 0 0 0\n");
        ZAV_setYPositionCM(file, 1, -0.9);
        break;
    }
    return r < 0 ? -1 : 0;
}

bool neuesFormat() { return ZavGetAusgabeFormat() > 334; }

int txtZeile(std::FILE* file, const std::string& formatiert) {
    WrtState& w = W();
    w.zeilenPuffer = w.zahlenKuerzen ? ZavZahlenKuerzen(formatiert) : formatiert;
    if (!file || !w.schalter.text) return static_cast<int>(formatiert.size());
    const int r = neuesFormat() ? paragraph(file, 7, w.zeilenPuffer, true) : altTextZeile(file, 7, w.zeilenPuffer);
    return r < 0 ? -1 : static_cast<int>(formatiert.size());
}

int tabZeile(std::FILE* file, const std::vector<double>& tabs, const std::string& text) {
    ZavParaSetStil(7);
    ZavParaSetTabs(50, nullptr, tabs.data(), static_cast<int>(tabs.size()));
    int r = ZavParaText(file, ZavProzentZusammenfassen(text));
    ZavParaTabsLoeschen();
    if (ZavParaEnde(file) < 0) r = -1;
    return r < 0 ? -1 : static_cast<int>(text.size());
}

int nTabZeile(std::FILE* file, const std::string& text) {
    std::vector<double> tabs;
    tabs.reserve(10);
    std::string rest;
    rest.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '╬' && i + 1 < text.size() && text[i + 1] == 't') {
            const char* start = text.c_str() + i + 2;
            char* ende = nullptr;
            const double pos = std::strtod(start, &ende);
            if (ende != start) {
                if (tabs.size() == tabs.capacity()) tabs.reserve(tabs.size() + 10);
                tabs.push_back(pos);
                // The jump stays in the text; only the position and its blank are taken out.
                // Without the jump the line would never reach the tab stops set for it, and its
                // columns would run together.
                rest += "╬t";
                std::size_t j = static_cast<std::size_t>(ende - text.c_str());
                if (j < text.size() && text[j] == ' ') ++j;
                i = j - 1;
                continue;
            }
        }
        rest += text[i];
    }
    return tabZeile(file, tabs, rest);
}

}  // namespace

ZAV_AUSGABESCHALTER& ZavAusgabeSchalter() { return W().schalter; }

// ---------------------------------------------------------------------------------------------
// Text lines.

int _ZavTxtZeile(std::FILE* file, const char* format, ...) {
    if (!file) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    return txtZeile(file, t);
}

int ZavHinweisZeile(std::FILE* file, const char* format, ...) {
    if (!file) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    const int n = static_cast<int>(t.size());
    if (!W().schalter.hinweis) return n;
    const int r = neuesFormat() ? paragraph(file, 3, t, true) : altTextZeile(file, 3, t);
    return r < 0 ? -1 : n;
}

int ZavTitelZeile(std::FILE* file, const char* format, ...) {
    if (!file) return 0;
    std::va_list args;
    va_start(args, format);
    std::string t = ZavVFormat(format, args);
    va_end(args);
    const int n = static_cast<int>(t.size());
    if (t.empty() || t.back() != '\n') t += '\n';
    const int r = neuesFormat() ? paragraph(file, 5, t, false) : altTextZeile(file, 5, t);
    return r < 0 ? -1 : n;
}

int ZavTxtZeileMarkiert(std::FILE* file, const char* text, int keineMarke) {
    if (!file) return 0;
    // The text is the line's format: its "%%" stands for one percent sign.
    const int n = txtZeile(file, ZavProzentZusammenfassen(text ? text : ""));
    if (n < 0) return -1;
    if (!keineMarke && W().schalter.text && markeSchreiben(file) < 0) return -1;
    return n;
}

int ZavTxtTabZeile(std::FILE* file, double tab, const char* text) {
    if (!file) return 0;
    return tabZeile(file, {tab}, text ? text : "");
}

int ZavTxtZeileFormat(std::FILE* file, double tab, const char* format, ...) {
    if (!file) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    return tabZeile(file, {tab}, t);
}

int _ZavTxtNTabZeile(std::FILE* file, const char* text) {
    if (!file) return 0;
    return nTabZeile(file, text ? text : "");
}

int ZavTxtNTabZeileF(std::FILE* file, const char* format, ...) {
    if (!file) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    return nTabZeile(file, t);
}

void ZavSetZahlenKuerzen(int on) { W().zahlenKuerzen = on; }
int ZavGetZahlenKuerzen() { return W().zahlenKuerzen; }

std::string ZavZahlenKuerzen(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '.' && i > 0 && istZiffer(text[i - 1]) && i + 1 < n) {
            std::size_t j = i + 1;
            while (j < n && istZiffer(text[j])) ++j;
            std::size_t e = j;
            while (e > i + 1 && text[e - 1] == '0') --e;
            if (e > i + 1) out.append(text, i, e - i);
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Headings.

namespace {

double breiteAusStellen(int stellen) { return stellen == 1 ? 0.28 : 0.48; }

double tabPosition() {
    const WrtState& w = W();
    double tab = 0.0;
    for (int i = 0; i < std::min(w.ebenen, 4); ++i) tab += w.spaltenBreite[static_cast<std::size_t>(i)];
    if (w.ebenen == 3)
        tab += 0.3;
    else if (w.ebenen == 4)
        tab += 0.2;
    else
        tab += 0.35;
    return tab;
}

// The older heading: a graphic block with text records.
int altUeberschrift(std::FILE* file, int level, const std::string& zeile, const std::string& text, bool eigeneSpalte,
                    double tab) {
    WrtState& w = W();
    int r = 0;
    const double y = level == 1 ? 0.2 : 0.1;
    const int wiederholen = (level == 2 || level == 3) ? 4 : 1;
    auto textRecord = [&](double x, const std::string& t) {
        static const double dx[4] = {0.0, 0.01, 0.0, 0.01};
        static const double dy[4] = {0.0, 0.0, 0.01, 0.01};
        for (int k = 0; k < wiederholen; ++k)
            r |= ZavSchreibenF(file, " 2 %lf %lf «%s»\n", x + dx[k], y + dy[k], t.c_str());
    };
    r |= ZavSchreibenF(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    r |= ZavSchreibenF(file, "%d\n", -1);
    r |= ZavSchreibenF(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, level == 1 ? 0.8 : 0.7);
    r |= ZavSchreibenF(file, " 7 %d\n", level == 1 ? 5 : 4);
    if (eigeneSpalte) {
        for (int i = 0; i < level; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            textRecord(i * w.spaltenBreite[k], ZavFormat("%d.", w.zaehler[k]));
        }
        textRecord(tab, text);
    } else {
        textRecord(0.0, zeile);
    }
    r |= ZavSchreiben(file, " -1\n");
    return r < 0 ? -1 : 0;
}

int ueberschrift(std::FILE* file, int level, const std::string& text, bool marken) {
    if (!file || level < 1) return 0;
    WrtState& w = W();
    level = std::min(level, 4);
    w.ebenen = std::max({w.ebenen, 1, level});
    const std::size_t li = static_cast<std::size_t>(level - 1);
    ++w.zaehler[li];
    for (std::size_t i = li + 1; i < 4; ++i) w.zaehler[i] = 0;

    const bool nummern = !w.keineNummern;
    const bool eigeneSpalte = nummern && !w.nummernDavor;
    const double tab = tabPosition();
    std::string zeile;
    if (nummern) {
        for (int i = 0; i < level; ++i) zeile += ZavFormat("%d.", w.zaehler[static_cast<std::size_t>(i)]);
        zeile += w.nummernDavor ? " " : "╬t";
    }
    zeile += text;

    int r = 0;
    w.linkerRand = 0.0;
    if (!neuesFormat()) {
        marginsSetzen(file);
        ZAV_reserveSpaceCM(file, 3.0);
        r = altUeberschrift(file, level, zeile, text, eigeneSpalte, tab);
        if (marken && level <= 2) {
            ZAV_setBookmark(file, level == 1 ? 3 : 0, zeile.c_str());
            ZAV_setBookmark(file, 15, "");
        }
        ZAV_setYPositionCM(file, 1, -0.6);
    } else {
        marginsSetzen(file);
        ZAV_setYPositionCM(file, 1, 0.254);
        ZAV_reserveSpaceCM(file, level == 1 ? 5.0 : 3.0);
        if (marken && level <= 2) ZAV_setBookmark(file, level == 1 ? 3 : 0, zeile.c_str());
        ZavParaSetStil(level == 1 ? 5 : 4);
        if (eigeneSpalte) ZavParaSetTabs(17, nullptr, &tab, 1);
        const std::string form = (level == 2 || level == 3) ? "╬H" + zeile + "╬r\n" : zeile + "\n";
        r = ZavParaText(file, ZavProzentZusammenfassen(form));
        if (level == 1) ZavParaAbstand(0.1);
        if (ZavParaEnde(file) < 0) r = -1;
        if (marken && level <= 2) ZAV_setBookmark(file, 15, "");
        if (level == 1) ZAV_setYPositionCM(file, 1, 0.1);
    }
    w.linkerRand = eigeneSpalte ? tab : 0.0;
    marginsSetzen(file);
    return r < 0 ? -1 : 0;
}

int ebeneKlemmen(int level) { return std::clamp(level, 1, 4); }

}  // namespace

int ZavUeberschrift(std::FILE* file, int level, const char* format, ...) {
    if (!file || level < 1) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    return ueberschrift(file, level, t, true);
}

int ZavUeberschriftOhneMarke(std::FILE* file, int level, const char* format, ...) {
    if (!file || level < 1) return 0;
    std::va_list args;
    va_start(args, format);
    const std::string t = ZavVFormat(format, args);
    va_end(args);
    return ueberschrift(file, level, t, false);
}

void ZavInitUeberschriften(int levels, int digits, int flags) {
    WrtState& w = W();
    w.ebenen = std::min(levels, 4);
    w.zaehler.fill(0);
    w.stellen.fill(digits);
    for (double& b : w.spaltenBreite) b = breiteAusStellen(digits);
    w.nummernDavor = flags & 1;
    w.keineNummern = (flags >> 1) & 1;
}

void ZavSetUeberschriftStellen(const int* digits) {
    if (!digits) return;
    WrtState& w = W();
    for (int i = 0; i < std::clamp(w.ebenen, 0, 4); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        w.stellen[k] = digits[i];
        w.spaltenBreite[k] = breiteAusStellen(digits[i]);
    }
}

void ZavUeberschriftZaehlen(int level) { ++W().zaehler[static_cast<std::size_t>(ebeneKlemmen(level) - 1)]; }

int ZavGetUeberschriftNr(int level) { return W().zaehler[static_cast<std::size_t>(ebeneKlemmen(level) - 1)]; }

int ZavSetUeberschriftNr(int level, int number) {
    const int l = ebeneKlemmen(level);
    W().zaehler[static_cast<std::size_t>(l - 1)] = number;
    return l;
}

// ---------------------------------------------------------------------------------------------
// Check lines and comparisons.

namespace {

// The difference a - b that a check line stands for. The line shows a and b each rounded to n decimals, so
// where the two shown numbers differ, they decide: 10.05 against 10.06 is "<" even though a - b = -0.002
// rounds to 0.00, and a utilisation shown as 1.01 against a limit of 1.00 is never reported as met. Where the
// shown numbers are the same, a - b rounded to n decimals decides as before (1.004 against 1.000 is "=", and
// 1.004 against 0.996, a - b = 0.008 -> 0.01, stays ">").
double gezeigterAbstand(double a, double b, int n) {
    if (n >= 0 && std::isfinite(a) && std::isfinite(b)) {
        const double ga = std::strtod(ZavFormat("%.*f", n, a).c_str(), nullptr);
        const double gb = std::strtod(ZavFormat("%.*f", n, b).c_str(), nullptr);
        if (ga != gb) return ga - gb;
    }
    return RundeDezimal(a - b, n);
}

char relationsZeichen(double a, double b, int n) {
    const double r = gezeigterAbstand(a, b, n);
    if (std::fabs(r) == 0.0) return '=';
    return r >= 0.0 ? '>' : '<';
}

bool erfuellt(const char* relation, double a, double b, int n) {
    if (!relation) return false;
    const double r = gezeigterAbstand(a, b, n);
    const std::string rel = relation;
    if (rel == "<=" || rel == "=<") return r <= 0.0;
    if (rel == ">=" || rel == "=>") return r >= 0.0;
    if (rel == "<") return r < 0.0;
    if (rel == ">") return r > 0.0;
    return false;
}

std::string wertText(double a, char c, double b, int n) { return ZavFormat("%.*f %c %.*f", n, a, c, n, b); }

const char* oderLeer(const char* s) { return s ? s : ""; }

}  // namespace

int ZavNachweisZeile(std::FILE* file, const char* label, double a, const char* relation, double b, int decimals,
                     const char* unit, const char* okText, const char* failText) {
    const bool ok = erfuellt(relation, a, b, decimals);
    if (!file) return ok ? 1 : 0;
    const char* fett = ok ? "" : "╬b";
    const std::string zeile = std::string(oderLeer(label)) + " " + fett +
                              wertText(a, relationsZeichen(a, b, decimals), b, decimals) + "╬r " + oderLeer(unit) +
                              " " + fett + (ok ? oderLeer(okText) : oderLeer(failText));
    // The composed line is the text line's format.
    txtZeile(file, ZavProzentZusammenfassen(zeile));
    if (!ok && failText && W().schalter.text) markeSchreiben(file);
    return ok ? 1 : 0;
}

char ZavVergleichZeichen(double a, double b, int decimals) { return relationsZeichen(a, b, decimals); }

char ZavVergleichZeichenRel(double a, double b, int decimals, double relTol) {
    const char c = relationsZeichen(a, b, decimals);
    if (c == '=') return c;
    if ((RundeDezimal(a, 5) != 0.0 && relTol > std::fabs(1.0 - b / a)) ||
        (RundeDezimal(b, 5) != 0.0 && relTol > std::fabs(1.0 - a / b)))
        return zavsymbol::kUngefaehr[0];
    return c;
}

const char* ZavVergleichText(double a, double b, int decimals, double relTol, int kind, const char* name,
                             const char* unit) {
    WrtState& w = W();
    const char c = ZavVergleichZeichenRel(a, b, decimals, relTol);
    const std::string u = ZavProzentZusammenfassen(oderLeer(unit));
    if (unit)
        w.vergleichsPuffer = ZavFormat("%.*f %s %c %.*f %s", decimals, a, u.c_str(), c, decimals, b, u.c_str());
    else
        w.vergleichsPuffer = ZavFormat("%.*f %c %.*f", decimals, a, c, decimals, b);
    if (name) {
        const double r = gezeigterAbstand(a, b, decimals);
        bool anhaengen = false;
        double wert = a;
        switch (kind) {
        case 2:
            anhaengen = r > 0.0;
            wert = a;
            break;
        case 3:
            anhaengen = r < 0.0;
            wert = b;
            break;
        case 4:
            anhaengen = r > 0.0;
            wert = b;
            break;
        default:
            anhaengen = r < 0.0;
            wert = a;
            break;
        }
        if (anhaengen)
            w.vergleichsPuffer += ZavFormat("  " ZAV_PFEIL " %s = %.*f %s", ZavProzentZusammenfassen(name).c_str(),
                                            decimals, wert, u.c_str());
    }
    return w.vergleichsPuffer.c_str();
}

char* ZavVergleichGrenzText(const char* name, double a, const char* relation, double b, int decimals, char* buffer,
                            std::size_t size) {
    if (!buffer || size == 0) return buffer;
    std::string t = wertText(a, relationsZeichen(a, b, decimals), b, decimals);
    if (!erfuellt(relation, a, b, decimals)) t += ZavFormat("  " ZAV_PFEIL "  %s = %.*f", oderLeer(name), decimals, b);
    std::snprintf(buffer, size, "%s", t.c_str());
    return buffer;
}

int ZavStrLaenge(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Positions and margins.

void ZavZeilenVorschub(std::FILE* file, double lines) {
    if (file) ZAV_setYPositionCM(file, 1, lines * kZeile);
}

void ZavPlatzReservieren(std::FILE* file, double lines) {
    if (file) ZAV_reserveSpaceCM(file, lines * kZeile);
}

void ZavPlatzReservierenKlein(std::FILE* file, double lines) {
    if (file) ZAV_reserveSpaceCM(file, lines * kZeileKlein);
}

int ZavPositionMerken(std::FILE* file) {
    if (!file) return -1;
    WrtState& w = W();
    for (int i = 0; i < 10; ++i) {
        if (!w.slots[static_cast<std::size_t>(i)]) {
            w.slots[static_cast<std::size_t>(i)] = 1;
            ZAV_storeYPosition(file, i);
            return i;
        }
    }
    std::printf("%s\n", kKeinIndexFrei);
    std::fflush(nullptr);
    return -1;
}

void ZavPositionZurueck(std::FILE* file, int slot) {
    if (!file || slot < 0 || slot > 9) return;
    int& s = W().slots[static_cast<std::size_t>(slot)];
    if (s) ZAV_restoreYPosition(file, slot);
    s = 0;
}

void ZavPositionZurueckHalten(std::FILE* file, int slot) {
    if (!file || slot < 0 || slot > 9) return;
    if (W().slots[static_cast<std::size_t>(slot)]) ZAV_restoreYPosition(file, slot);
}

void ZavPositionFreigeben(int slot) {
    if (slot >= 0 && slot <= 9) W().slots[static_cast<std::size_t>(slot)] = 0;
}

void ZavPositionenLoeschen() { W().slots.fill(0); }

void ZavSetLinkerRand(std::FILE* file, double cm) {
    if (!file) return;
    W().linkerRand = cm;
    marginsSetzen(file);
}

void ZavSetRechterRand(std::FILE* file, double cm) {
    if (!file) return;
    W().rechterRand = cm;
    marginsSetzen(file);
}

double ZavGetLinkerRand() { return W().linkerRand; }
double ZavGetRechterRand() { return W().rechterRand; }

// ---------------------------------------------------------------------------------------------
// Tables.

namespace {

enum class SpaltenArt { ZZ, CHAR, GEW, TXT, ZAHL };

SpaltenArt spaltenArt(const std::string& typ) {
    if (typ == "ZZ") return SpaltenArt::ZZ;
    if (typ == "CHAR") return SpaltenArt::CHAR;
    if (typ.compare(0, 3, "GEW") == 0) return SpaltenArt::GEW;
    if (typ.compare(0, 3, "TXT") == 0) return SpaltenArt::TXT;
    return SpaltenArt::ZAHL;
}

// The cell codes (zellcodes.h) and their texts, recognised by the distance rounded to 2 decimals.
struct Sentinel {
    double wert;
    const char* text;
};
// "n.e." (nicht ermittelt): a value that was not determined, in a cell and in a sum.
constexpr const char* kNichtErmittelt = "n.e. ";
constexpr Sentinel kSentinels[] = {
    {ZAV_MINUS_UNENDLICH, "-" ZAV_UNENDLICH_ZEICHEN "  "},
    {ZAV_UNENDLICH, " " ZAV_UNENDLICH_ZEICHEN "  "},
    {ZAV_NICHT_ERMITTELT, kNichtErmittelt},
    {ZAV_AUTOMATIK, "auto"},
    {ZAV_STRICHE, "---"},
    {ZAV_LEER, "    "},
};

const Sentinel* sentinel(double v) {
    for (const Sentinel& s : kSentinels)
        if (RundeDezimal(v - s.wert, 2) == 0.0) return &s;
    return nullptr;
}

// The cell codes that the extremes and the sums leave out.
bool ausgenommen(double v, int decimals) {
    for (double s : {ZAV_NICHT_ERMITTELT, ZAV_STRICHE, ZAV_AUTOMATIK, ZAV_LEER})
        if (RundeDezimal(v - s, decimals) == 0.0) return true;
    return false;
}

// Visible length: what MT_String_Length counts, less a quarter of the characters that stand in
// raised or lowered escapes.
int sichtbar(const std::string& t) {
    int klein = 0;
    bool drin = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '╬' && i + 1 < t.size()) {
            const char c = t[i + 1];
            if (c == '/' || c == '\\')
                drin = true;
            else if (c == 'r')
                drin = false;
            ++i;
            continue;
        }
        if (drin) ++klein;
    }
    return lang(t) - klein / 4;
}

int halb(int a, int b) {
    const int d = a - b;
    return d >= 0 ? (d + 1) / 2 : -((-d + 1) / 2);
}

std::string zahlText(double v, int flags, int w, int k) { return formatNumber(v, flags, w, 0, k); }

std::string rechtsBuendig(const std::string& t, int w) {
    const int n = static_cast<int>(t.size());
    return n >= w ? t : blanks(w - n) + t;
}

// The longest beginning of a text cell that shows at most n characters.  Escapes count for
// nothing and are never split; a raised, lowered, bold or underlined part that the cut leaves open
// is closed, so that the rest of the line is not set in it.
std::string sichtbarGekuerzt(const std::string& text, int n) {
    if (lang(text) <= n) return text;
    std::string aus;
    int sichtbar = 0;
    bool offen = false;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xCE && i + 1 < text.size()) {
            std::size_t e = i + 2;
            const char art = text[i + 1];
            if (art == '{') {
                const std::size_t zu = text.find('}', e);
                e = zu == std::string::npos ? text.size() : zu + 1;
            }
            const std::string stueck = text.substr(i, e - i);
            if (lang(aus + stueck) > n) break;
            aus += stueck;
            if (art == '\\' || art == '/' || art == 'b' || art == 'u')
                offen = true;
            else if (art == 'r')
                offen = false;
            i = e;
            continue;
        }
        if (sichtbar == n) break;
        aus += static_cast<char>(c);
        ++sichtbar;
        ++i;
    }
    if (offen) aus += "╬r";
    return aus;
}

// A text cell is as wide as its column (the first column's cell also takes the blank that opens
// the row).  Texts are cut by what they show (escapes are never split), and k above d only sets
// the length of a text row in the data.
std::string zelleText(SpaltenArt art, const std::string& typ, const void* daten, int zeile, int w, int d, int k,
                      double faktor, int unterstrichen, int fett, bool ersteSpalte = true) {
    std::string t;
    bool unterstreichbar = false;
    switch (art) {
    case SpaltenArt::TXT: {
        const int laenge = k > d ? k : d;
        std::string roh;
        if (daten && laenge > 0) {
            const char* p = static_cast<const char*>(daten) + static_cast<std::ptrdiff_t>(zeile) * laenge;
            roh = ZavEinzeilig(std::string_view(p, strnlen(p, static_cast<std::size_t>(laenge))));
        }
        if (roh.size() > 999) {
            t = "?????";
        } else {
            const int feld = std::max(w - 1, 0);
            const std::string stueck = sichtbarGekuerzt(roh, feld);
            t = (ersteSpalte ? "  " : " ") + stueck + blanks(feld - lang(stueck));
        }
        break;
    }
    case SpaltenArt::CHAR: {
        std::string feld = blanks(w);
        if (daten && w > 0) feld[static_cast<std::size_t>(w / 2)] = static_cast<const char*>(daten)[zeile];
        t = " " + feld;
        break;
    }
    case SpaltenArt::GEW: {
        if (daten) {
            const BEWWAHLPOS& p = static_cast<const BEWWAHLPOS*>(daten)[zeile];
            const int n = p.anzahl;
            if (n < 0) {
                t = "---  ";
            } else if (n > 0) {
                // Count, diameter in mm and bundle size, each as a whole number.
                const std::string anzahl = zahlText(n, 0x100, 0, 0);
                const std::string dm = zahlText(StabDurchmesser(p.dm_index) * 1000.0, 0x100, 0, 0);
                t = " ╬b╬u" + anzahl + " " ZAV_DURCHMESSER " " + dm;
                if (p.wert168 >= 2) t += " " + zahlText(p.wert168, 0x100, 0, 0) + "er Bnd.";
                t += "╬r";
            }
        }
        t = blanks(w - sichtbar(t) + 1) + t;
        break;
    }
    case SpaltenArt::ZZ:
        t = zahlText(zeile + std::max(k, 1), 0x10, w, 0);
        unterstreichbar = true;
        break;
    case SpaltenArt::ZAHL: {
        const double v = daten ? static_cast<const double*>(daten)[zeile] : ZAV_LEER;
        t = zahlText(v * faktor, k == 0 ? 0x10 : 0, w, k);
        unterstreichbar = true;
        if (typ.find("cm╬/2") != std::string::npos && v > -1e-8 && v < 1e-8) {
            // A zero area is a dash at the place of the last digit, so that it lines up with the numbers.
            const std::size_t n = t.size();
            t = blanks(static_cast<int>(n));
            if (n > 0) t[n - 1] = '-';
        }
        if (const Sentinel* s = sentinel(v)) {
            const std::string st = s->text;
            t = static_cast<int>(st.size()) > w ? st + blanks(w - static_cast<int>(st.size())) : rechtsBuendig(st, w);
            unterstreichbar = false;
        }
        break;
    }
    }
    if (unterstrichen && unterstreichbar) return " ╬u" + t + "╬r";
    if (fett) return " ╬b" + t + "╬r";
    return " " + t;
}

// The unit line text of a column.
std::string einheit(const OLITABSPALTE& s) {
    switch (spaltenArt(s.Typ)) {
    case SpaltenArt::ZAHL:
        return s.Typ;
    case SpaltenArt::TXT:
    case SpaltenArt::GEW:
        return s.Typ.size() > 3 && s.Typ.size() > 4 ? s.Typ.substr(4) : std::string();
    default:
        return {};
    }
}

// Rows of the extreme kind of a column (underline and bold fields).
std::vector<int> extremZeilen(int art, const std::vector<double>& v, const std::vector<int>& marken) {
    const int n = static_cast<int>(v.size());
    auto ez = [&](int kind) { return ZavExtremZeile(kind, n, v.data(), marken.data()); };
    switch (art) {
    case 0:
        return {};
    case 2:
        return {ez(2)};
    case 3:
        return {ez(3), ez(2)};
    case -1:
        return {ez(1)};
    case -2:
        return {ez(3)};
    default:
        return {ez(0)};
    }
}

bool enthaelt(const std::vector<int>& v, int i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// The fatal stop when a caller passes more columns than it allocated.
[[noreturn]] void spaltenAbbruch() {
    const char* text = "Fehler in Funktion 'ZavTabelle': zuwenig Spalten allociert! -> Programmabbruch";
    MsgSetMode(0);
    MsgFatal(text);
    talp::prozessBeenden(talp::Exitcode::Fatal);
}

int vorzeichen(double d) { return d < 0.0 ? -1 : 1; }

}  // namespace

void InitAllocOLITABSPALTE(int n, std::vector<OLITABSPALTE>* columns) {
    if (!columns) return;
    n = std::max(n, 0);
    columns->assign(static_cast<std::size_t>(n), OLITABSPALTE{});
    W().allokierteSpalten = n;
}

int ZavSpalteNumerisch(const OLITABSPALTE* spalte) {
    return spalte && spaltenArt(spalte->Typ) == SpaltenArt::ZAHL ? 1 : 0;
}

void ZavSetTabZeilenGrenze(int n) { W().zeilenGrenze = n; }

int ZavExtremZeile(int kind, int n, const double* werte, const int* marken) {
    if (!werte) return -1;
    if (kind > 3) kind = 2;
    if (kind < 0) kind = 0;
    double best = kind == 0 ? -1e100 : kind == 2 ? -1.0 : 1e100;
    int index = -1;
    for (int i = 0; i < n; ++i) {
        if (marken && !marken[i]) continue;
        const double v = werte[i];
        if (ausgenommen(v, 2)) continue;
        bool besser = false;
        switch (kind) {
        case 0:
            besser = v > best;
            break;
        case 1:
            besser = v < best;
            break;
        case 2:
            besser = std::fabs(v) > best;
            break;
        default:
            besser = std::fabs(v) < best;
            break;
        }
        if (besser) {
            best = (kind >= 2) ? std::fabs(v) : v;
            index = i;
        }
    }
    return index;
}

std::string ZavZelleText(const char* typ, const void* daten, int zeile, int w, int d, int k, double faktor,
                         int unterstrichen, int fett) {
    const std::string t = typ ? typ : "";
    return zelleText(spaltenArt(t), t, daten, zeile, w, d, k, faktor, unterstrichen, fett);
}

char* ZavZelle(const char* typ, const void* daten, int zeile, int w, int d, int k, double faktor, int unterstrichen,
               int fett, char* puffer) {
    if (!puffer) return puffer;
    const std::string t = ZavZelleText(typ, daten, zeile, w, d, k, faktor, unterstrichen, fett);
    std::snprintf(puffer, ZAV_ZELLE_PUFFER, "%s", t.c_str());
    return puffer;
}

namespace {

// What the steps of one table share: the copied column records, the gathered numbers, the row
// marks, and what the columns come to (extreme rows, widths, sums, head lines, chosen cells).
struct Tabelle {
    std::vector<OLITABSPALTE> sp;
    int nZeilen = 0;
    std::size_t nz = 0;
    int flags = 0;
    std::vector<SpaltenArt> art;
    std::vector<std::vector<double>> werte;  // numeric columns only
    std::vector<int> marken;                 // 1 = the row is written
    std::vector<std::vector<int>> unterRows, fettRows;
    std::vector<int> minBreite;
    std::vector<double> summe;
    std::vector<std::string> symbol;
    std::vector<int> symbolAb;  // -1 centred, 0 left, 1 right
    std::vector<int> breite;
    std::string titelZeile, symbolZeile, einheitZeile;
    bool titelGeschrieben = false;
    // The emphasised cells of the extremes selector.
    int wahlSpalte = -1, wahlZeile = -1, wahlSpalte2 = -1, wahlZeile2 = -1;
    bool wahlFett = false, wahlUnter = false;

    bool zahl(std::size_t c) const { return art[c] == SpaltenArt::ZAHL; }
    bool gespannt(std::size_t c) const { return !sp[c].Titel.empty() && sp[c].Titel[0] == '='; }
};

// The numbers of the numeric columns, strided data gathered; a column without data holds empty
// cells (ZAV_LEER).
void zahlenSammeln(Tabelle& t) {
    t.art.resize(t.sp.size());
    t.werte.resize(t.sp.size());
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        const OLITABSPALTE& s = t.sp[c];
        t.art[c] = spaltenArt(s.Typ);
        if (!t.zahl(c)) continue;
        t.werte[c].assign(t.nz, ZAV_LEER);
        if (!s.Daten) continue;
        for (std::size_t i = 0; i < t.nz; ++i) {
            if (s.Schrittweite > 0)
                std::memcpy(&t.werte[c][i],
                            static_cast<const char*>(s.Daten) + i * static_cast<std::size_t>(s.Schrittweite),
                            sizeof(double));
            else
                t.werte[c][i] = static_cast<const double*>(s.Daten)[i];
        }
    }
}

// Flag 0x10: the first and the last row and the turning points of every numeric column.
void wendepunkteMarkieren(Tabelle& t) {
    t.marken.front() = 1;
    t.marken.back() = 1;
    const int nZeilen = t.nZeilen;
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        if (!t.zahl(c) || nZeilen < 3) continue;
        const std::vector<double>& v = t.werte[c];
        const int k = t.sp[c].Nachkomma;
        auto null = [&](int i) {
            return RundeDezimal(v[static_cast<std::size_t>(i)] - v[static_cast<std::size_t>(i - 1)], k) == 0.0;
        };
        int j = 1;
        while (j < nZeilen - 1) {
            while (j < nZeilen - 2 && null(j)) ++j;
            const double vor = v[static_cast<std::size_t>(j)] - v[static_cast<std::size_t>(j - 1)];
            int m = j;
            while (m < nZeilen - 2 && null(m + 1)) ++m;
            const double nach = v[static_cast<std::size_t>(m + 1)] - v[static_cast<std::size_t>(m)];
            if (vorzeichen(vor) != vorzeichen(nach)) t.marken[static_cast<std::size_t>(j)] = 1;
            ++j;
        }
    }
}

// Flag 0x100: the first row of the largest and of the smallest value of every numeric column.
void extremeMarkieren(Tabelle& t) {
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        if (!t.zahl(c)) continue;
        int imax = -1, imin = -1;
        double vmax = -1e100, vmin = 1e100;
        for (std::size_t i = 0; i < t.nz; ++i) {
            if (t.werte[c][i] > vmax) {
                vmax = t.werte[c][i];
                imax = static_cast<int>(i);
            }
            if (t.werte[c][i] < vmin) {
                vmin = t.werte[c][i];
                imin = static_cast<int>(i);
            }
        }
        if (imax >= 0) t.marken[static_cast<std::size_t>(imax)] = 1;
        if (imin >= 0) t.marken[static_cast<std::size_t>(imin)] = 1;
    }
}

// The rows to write: by the flags, then narrowed by the caller's selection.
void zeilenMarkieren(Tabelle& t, const int* zeilenAuswahl) {
    t.marken.assign(t.nz, 0);
    if (t.flags & 0x10)
        wendepunkteMarkieren(t);
    else if (t.flags & 0x100)
        extremeMarkieren(t);
    else
        std::fill(t.marken.begin(), t.marken.end(), 1);
    if (zeilenAuswahl)
        for (std::size_t i = 0; i < t.nz; ++i)
            if (!zeilenAuswahl[i]) t.marken[i] = 0;
}

// The sum of a column: ZAV_NICHT_ERMITTELT as soon as one scaled value is not determined; the
// other cell codes that the sums leave out are left out.
double spaltenSumme(const OLITABSPALTE& s, const std::vector<double>& werte) {
    double summe = 0.0;
    for (double v : werte) {
        const double x = s.Faktor * v;
        if (RundeDezimal(x - ZAV_NICHT_ERMITTELT, 3) == 0.0) return ZAV_NICHT_ERMITTELT;
        if (RundeDezimal(x - ZAV_STRICHE, 3) == 0.0 || RundeDezimal(x - ZAV_LEER, 3) == 0.0 ||
            RundeDezimal(x - ZAV_AUTOMATIK, 3) == 0.0)
            continue;
        summe += x;
    }
    return summe;
}

// Per numeric column: the rows of its underline and bold kinds, its minimum width (flag 0x20)
// and its sum.
void spaltenAuswerten(Tabelle& t) {
    const std::size_t n = t.sp.size();
    t.unterRows.assign(n, {});
    t.fettRows.assign(n, {});
    t.minBreite.assign(n, 0);
    t.summe.assign(n, 0.0);
    for (std::size_t c = 0; c < n; ++c) {
        if (!t.zahl(c)) continue;
        const OLITABSPALTE& s = t.sp[c];
        t.unterRows[c] = extremZeilen(s.Unterstrichen, t.werte[c], t.marken);
        t.fettRows[c] = extremZeilen(s.Fett, t.werte[c], t.marken);
        if (t.flags & 0x20) {
            const int i = ZavExtremZeile(2, t.nZeilen, t.werte[c].data(), t.marken.data());
            if (i >= 0 && !sentinel(t.werte[c][static_cast<std::size_t>(i)])) {
                const std::string text = zahlText(t.werte[c][static_cast<std::size_t>(i)] * s.Faktor,
                                                  s.Nachkomma == 0 ? 0x10 : 0, 0, s.Nachkomma);
                t.minBreite[c] = static_cast<int>(text.size()) + 1;
            }
        }
        if (s.Summe) t.summe[c] = spaltenSumme(s, t.werte[c]);
    }
}

// The symbols without their alignment sign, and the column widths.
void spaltenBreiten(Tabelle& t) {
    const std::size_t n = t.sp.size();
    t.symbol.resize(n);
    t.symbolAb.assign(n, -1);
    t.breite.resize(n);
    for (std::size_t c = 0; c < n; ++c) {
        std::string& symbol = t.symbol[c];
        symbol = t.sp[c].Symbol;
        if (!symbol.empty() && symbol[0] == '-') {
            symbol.erase(0, 1);
            t.symbolAb[c] = 0;
        } else if (!symbol.empty() && symbol[0] == '+') {
            symbol.erase(0, 1);
            t.symbolAb[c] = 1;
        }
        int b = t.sp[c].Breite;
        if (!(t.flags & 0x80)) {
            if (c > 0) b = std::max(b, sichtbar(symbol) + 1);
            b = std::max(b, sichtbar(einheit(t.sp[c])) + 1);
        }
        t.breite[c] = std::max(b, t.minBreite[c]);
    }
}

// The title line: each title centred over its column and the columns it spans.
void titelZeileBauen(Tabelle& t) {
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        const std::string& titel = t.sp[c].Titel;
        if (t.gespannt(c) || (titel.empty() && !t.titelGeschrieben)) continue;
        int S = t.breite[c];
        for (std::size_t e = c + 1; e < t.sp.size() && t.gespannt(e); ++e) S += 1 + t.breite[e];
        const int L = lang(titel);
        const int o = halb(S, L);
        t.titelZeile += blanks(o) + "╬r" + titel + blanks(S + 1 - L - o);
        t.titelGeschrieben = true;
    }
}

// One column's piece of the symbol or the unit line (ab: -1 centred, 0 left, 1 right); a
// centred text of a column with decimals ends no earlier than above the decimal point.
std::string kopfStueck(const Tabelle& t, const std::string& text, int ab, std::size_t c) {
    const int b = t.breite[c];
    const int V = sichtbar(text);
    int off;
    if (ab == 0)
        off = 1;
    else if (ab == 1)
        off = b - V;
    else {
        off = halb(b, V);
        const int k = t.sp[c].Nachkomma;
        if (t.zahl(c) && k > 0) off = std::max(off, b - k - V);
    }
    return blanks(off) + "╬r" + text + blanks(1 + b - std::max(off, 0) - lang(text));
}

void kopfZeilenBauen(Tabelle& t) {
    titelZeileBauen(t);
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        t.symbolZeile += kopfStueck(t, t.symbol[c], t.symbolAb[c], c);
        const std::string e = einheit(t.sp[c]);
        t.einheitZeile += e.empty() ? blanks(1 + t.breite[c]) : kopfStueck(t, e, -1, c);
    }
}

// The block head, the column line, the boundaries and the head lines.
int kopfSchreiben(std::FILE* file, const Tabelle& t, const int* titelAnzahl, const char* const* titelZeilen) {
    int r = 0;
    if (titelAnzahl && titelZeilen) {
        r |= ZavSchreibenF(file, "#SHOWTABLE\n %d %d %d\n", titelAnzahl[0], titelAnzahl[1], titelAnzahl[2]);
        const int n = std::max(titelAnzahl[0], 0) + std::max(titelAnzahl[1], 0) + std::max(titelAnzahl[2], 0);
        for (int i = 0; i < n; ++i) r |= ZavSchreibenF(file, " %s\n", titelZeilen[i] ? titelZeilen[i] : "");
    } else {
        r |= ZavSchreiben(file, "#SHOWTABLE\n 0 0 0\n");
    }
    const int nSpalten = static_cast<int>(t.sp.size());
    r |= ZavSchreibenF(file, (t.flags & 0x1) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", t.titelGeschrieben ? 2 : 1,
                       nSpalten - 1);
    if (t.flags & 0x8) r |= ZavSchreibenF(file, " 0 0 0 0 0 0 0 %d", 2);
    r |= ZavSchreiben(file, "\n");
    if (nSpalten >= 2) {
        // A spanned column repeats the boundary before it.
        std::string grenzen;
        double summeBreiten = 0.0, vorige = 0.0;
        for (std::size_t c = 0; c + 1 < t.sp.size(); ++c) {
            summeBreiten += t.breite[c] + 1;
            const double g = t.gespannt(c + 1) ? vorige : summeBreiten;
            grenzen += ZavFormat(" %f", g);
            vorige = g;
        }
        r |= ZavSchreiben(file, grenzen + "\n");
    }
    if (t.titelGeschrieben) r |= ZavSchreiben(file, " " + t.titelZeile + "\n");
    r |= ZavSchreiben(file, " " + t.symbolZeile + "\n");
    if (!(t.flags & 0x1)) r |= ZavSchreiben(file, " " + t.einheitZeile + "\n");
    return r;
}

// The cells the extremes selector emphasises: the greatest maximum and the smallest minimum over
// the numeric columns (the first strictly better column wins), or the extreme of one column.
void extremWahlBestimmen(Tabelle& t, int extremWahl) {
    if (extremWahl == 0) return;
    const int nSpalten = static_cast<int>(t.sp.size());
    int maxC = -1, maxR = -1, minC = -1, minR = -1;
    double maxV = 0, minV = 0;
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        if (!t.zahl(c)) continue;
        const int i = ZavExtremZeile(0, t.nZeilen, t.werte[c].data(), t.marken.data());
        if (i >= 0 && (maxC < 0 || t.werte[c][static_cast<std::size_t>(i)] > maxV)) {
            maxC = static_cast<int>(c);
            maxR = i;
            maxV = t.werte[c][static_cast<std::size_t>(i)];
        }
        const int j = ZavExtremZeile(1, t.nZeilen, t.werte[c].data(), t.marken.data());
        if (j >= 0 && (minC < 0 || t.werte[c][static_cast<std::size_t>(j)] < minV)) {
            minC = static_cast<int>(c);
            minR = j;
            minV = t.werte[c][static_cast<std::size_t>(j)];
        }
    }
    if (extremWahl == 999) {
        t.wahlSpalte = maxC;
        t.wahlZeile = maxR;
        t.wahlFett = true;
    } else if (extremWahl == -999) {
        t.wahlSpalte = minC;
        t.wahlZeile = minR;
        t.wahlFett = true;
    } else if (extremWahl == 999999 || extremWahl == 9999) {
        t.wahlSpalte = maxC;
        t.wahlZeile = maxR;
        t.wahlSpalte2 = minC;
        t.wahlZeile2 = minR;
        (extremWahl == 999999 ? t.wahlFett : t.wahlUnter) = true;
    } else if (extremWahl > nSpalten) {
        t.wahlSpalte = maxC;
        t.wahlZeile = maxR;
        t.wahlUnter = true;
    } else if (extremWahl < -nSpalten) {
        t.wahlSpalte = minC;
        t.wahlZeile = minR;
        t.wahlUnter = true;
    } else {
        // A column of its own (counted from 1): its maximum, or for a negative selector its
        // minimum, is set bold.
        const std::size_t c = static_cast<std::size_t>(std::abs(extremWahl) - 1);
        if (t.zahl(c)) {
            t.wahlSpalte = static_cast<int>(c);
            t.wahlZeile = ZavExtremZeile(extremWahl > 0 ? 0 : 1, t.nZeilen, t.werte[c].data(), t.marken.data());
            t.wahlFett = true;
        }
    }
}

bool gewaehlt(const Tabelle& t, std::size_t c, int i) {
    return (static_cast<int>(c) == t.wahlSpalte && i == t.wahlZeile) ||
           (static_cast<int>(c) == t.wahlSpalte2 && i == t.wahlZeile2);
}

// Flag 0x2: a row whose numbers all round to 0 is left out.
bool alleNull(const Tabelle& t, std::size_t i) {
    for (std::size_t c = 0; c < t.sp.size(); ++c)
        if (t.zahl(c) && RundeDezimal(t.werte[c][i] * t.sp[c].Faktor, t.sp[c].Nachkomma) != 0.0) return false;
    return true;
}

// One body line per marked row.
int rumpfSchreiben(std::FILE* file, const Tabelle& t) {
    int r = 0;
    for (int i = 0; i < t.nZeilen; ++i) {
        const std::size_t ii = static_cast<std::size_t>(i);
        if (!t.marken[ii]) continue;
        if ((t.flags & 0x2) && alleNull(t, ii)) continue;
        std::string zeile;
        for (std::size_t c = 0; c < t.sp.size(); ++c) {
            const OLITABSPALTE& s = t.sp[c];
            const bool unter = enthaelt(t.unterRows[c], i) || (t.wahlUnter && gewaehlt(t, c, i));
            const bool fett =
                enthaelt(t.fettRows[c], i) || (s.FettZeilen && s.FettZeilen[i]) || (t.wahlFett && gewaehlt(t, c, i));
            const void* daten = t.zahl(c) ? static_cast<const void*>(t.werte[c].data()) : s.Daten;
            zeile +=
                zelleText(t.art[c], s.Typ, daten, i, t.breite[c], s.Breite, s.Nachkomma, s.Faktor, unter, fett, c == 0);
        }
        r |= ZavSchreiben(file, zeile + "\n");
    }
    return r;
}

// The sum line, when a column asks for its sum; the first column without a sum carries the sum
// mark.
int summenZeileSchreiben(std::FILE* file, const Tabelle& t) {
    if (std::none_of(t.sp.begin(), t.sp.end(), [](const OLITABSPALTE& s) { return s.Summe != 0; })) return 0;
    std::string zeile;
    bool markeGesetzt = false;
    for (std::size_t c = 0; c < t.sp.size(); ++c) {
        const int b = t.breite[c];
        std::string zelle;
        if (!t.sp[c].Summe || !t.zahl(c)) {
            zelle = blanks(b);
            if (!markeGesetzt && b > 0) {
                const std::size_t pos = t.art[c] == SpaltenArt::ZZ
                                            ? static_cast<std::size_t>(b - 1)
                                            : std::min<std::size_t>(1, static_cast<std::size_t>(b - 1));
                zelle[pos] = zavsymbol::kSigmaGross[0];
                markeGesetzt = true;
            }
        } else if (t.summe[c] == ZAV_NICHT_ERMITTELT) {
            zelle = rechtsBuendig(kNichtErmittelt, b);
        } else {
            zelle = zahlText(t.summe[c], t.sp[c].Nachkomma == 0 ? 0x10 : 0, b, t.sp[c].Nachkomma);
        }
        zeile += " " + zelle;
    }
    zeile += ZavFormat(" ╬{╬L 0 -1 -1 %f %f }", 0.0, 0.0);
    return ZavSchreiben(file, zeile + "\n");
}

// The footnotes below the table as note lines; -1 when one of them could not be written.
int fussnotenSchreiben(std::FILE* file, int nFussnoten, const char* const* fussnoten) {
    if (nFussnoten <= 0 || !fussnoten) return 0;
    int r = 0;
    ZAV_reserveSpaceCM(file, nFussnoten * 0.286);
    ZAV_setYPositionCM(file, 1, -0.19);
    for (int i = 0; i < nFussnoten; ++i)
        if (ZavHinweisZeile(file, "%s", ZavProzentZusammenfassen(fussnoten[i] ? fussnoten[i] : "").c_str()) < 0) r = -1;
    ZAV_setYPositionCM(file, 1, 0.19);
    return r;
}

}  // namespace

int ZavTabelleSUEK(std::FILE* file, int nSpalten, int nZeilen, const OLITABSPALTE* spalten, const int* zeilenAuswahl,
                   int extremWahl, int flags, const int* titelAnzahl, const char* const* titelZeilen, int nFussnoten,
                   const char* const* fussnoten) {
    WrtState& w = W();
    if (!file || !w.schalter.tabelle || nSpalten <= 0 || nZeilen <= 0 || !spalten) {
        if (file && (flags & 0x40)) ZAV_setFlags(file, 896);
        return 0;
    }
    if (nSpalten > w.allokierteSpalten) spaltenAbbruch();

    Tabelle t;
    t.sp.assign(spalten, spalten + nSpalten);
    t.nZeilen = nZeilen;
    t.nz = static_cast<std::size_t>(nZeilen);
    t.flags = flags;
    if ((flags & 0x40) || nZeilen >= w.zeilenGrenze) ZAV_setFlags(file, 640);

    zahlenSammeln(t);
    zeilenMarkieren(t, zeilenAuswahl);
    spaltenAuswerten(t);
    spaltenBreiten(t);
    kopfZeilenBauen(t);

    int r = 0;
    if (!(flags & 0x4)) ZAV_setYPositionCM(file, 1, 0.1);
    r |= kopfSchreiben(file, t, titelAnzahl, titelZeilen);
    extremWahlBestimmen(t, extremWahl);
    r |= rumpfSchreiben(file, t);
    r |= summenZeileSchreiben(file, t);
    r |= ZavSchreiben(file, "#END_OF_TEXT\n");
    if (!(flags & 0x4)) ZAV_setYPositionCM(file, 1, -0.4);
    if (fussnotenSchreiben(file, nFussnoten, fussnoten) < 0) r = -1;
    if (flags & 0x40) ZAV_setFlags(file, 896);
    return r < 0 ? -1 : 0;
}

namespace {

// A value cell of the transposed table: as wide as the field plus the blank before it, like a
// number cell. A cell of chosen bars ("GEW") puts one blank more before its right-aligned
// text; it is dropped here, so that the bars stand in their column under the numbers.
std::string transponierteZelle(const ZAV_TABZEILE& z, int j, int breite, int unterstrichen) {
    std::string t = ZavZelleText(z.Typ.c_str(), z.Daten, j, breite, z.Breite, z.Nachkomma, z.Faktor, unterstrichen, 0);
    if (z.Typ.compare(0, 3, "GEW") == 0 && t.size() > 1 && t[0] == ' ' && t[1] == ' ') t.erase(0, 1);
    return t;
}

}  // namespace

int ZavTabelleTransponiert(std::FILE* file, int nGroessen, int nWerte, const ZAV_TABZEILE* zeilen) {
    if (!file || !W().schalter.tabelle || nGroessen <= 0 || nWerte <= 0 || !zeilen) return 0;
    int nameB = 0, typB = 0, wertB = 0;
    for (int q = 0; q < nGroessen; ++q) {
        const ZAV_TABZEILE& z = zeilen[q];
        nameB = std::max(nameB, lang(z.Name));
        typB = std::max(typB, lang(z.Typ));
        // The field width: the widest cell without the blank before it.
        for (int j = 0; j < nWerte; ++j) wertB = std::max(wertB, sichtbar(transponierteZelle(z, j, z.Breite, 0)) - 1);
    }
    int r = 0;
    ZAV_setYPositionCM(file, 1, 0.1);
    r |= ZavSchreibenF(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nWerte + 1);
    std::string grenzen = ZavFormat(" %f", static_cast<double>(nameB + 1));
    double g = nameB + typB + 3;
    grenzen += ZavFormat(" %f", g);
    for (int j = 0; j + 1 < nWerte; ++j) {
        g += wertB + 1;
        grenzen += ZavFormat(" %f", g);
    }
    r |= ZavSchreiben(file, grenzen + "\n");
    for (int q = 0; q < nGroessen; ++q) {
        const ZAV_TABZEILE& z = zeilen[q];
        const bool gew = z.Typ.compare(0, 3, "GEW") == 0;
        std::string name = gew ? "╬u╬b" + z.Name + "╬r╬u" : "╬b" + z.Name + "╬r";
        name += blanks(nameB - lang(name));
        std::string typ = (gew ? std::string() : z.Typ) + "╬r";
        typ += blanks(typB - lang(typ));
        std::string zeile = " " + name + " " + " " + typ;
        for (int j = 0; j < nWerte; ++j) zeile += transponierteZelle(z, j, wertB, gew ? 1 : 0);
        if (q + 1 < nGroessen) zeile += ZavFormat(" ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        r |= ZavSchreiben(file, zeile + "\n");
    }
    r |= ZavSchreiben(file, "#END_OF_TEXT\n");
    ZAV_setYPositionCM(file, 1, -0.4);
    return r < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Legend and literature.

namespace {

int legendeHinzu(const std::string& symbol, const std::string& text) {
    WrtState& w = W();
    for (const LegendenEintrag& e : w.legende)
        if (e.symbol == symbol) return 0;
    if (static_cast<int>(w.legende.size()) >= ZAV_LEGENDE_MAX) return 0;
    // The symbol stands in the line's format: its "%%" is one percent sign.
    std::string zeile = ZavProzentZusammenfassen(symbol) + "╬r - " + text + "╬r";
    const int n = static_cast<int>(zeile.size());
    w.legende.push_back({symbol, std::move(zeile)});
    return n;
}

// A text formatted with one text argument, the argument given only when the format asks for one.
std::string mitArgument(const char* format, const char* argument) {
    return ZavFormat(format ? format : "", argument ? argument : "");
}

}  // namespace

void ZavLegendeLoeschen() {
    W().legende.clear();
    W().legendeGemerkt = 0;
}

int ZavLegendeEintrag(const char* symbol, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const std::string text = ZavVFormat(format, args);
    va_end(args);
    return legendeHinzu(symbol ? symbol : "", text);
}

int ZavLegendeEintragF(const char* symbolFormat, const char* textFormat, const char* argument) {
    return legendeHinzu(mitArgument(symbolFormat, argument), mitArgument(textFormat, argument));
}

namespace {

// The legend text of a line that cites a reference by its number in the literature.  When the
// literature is full the reference has no number there (ZavLiteraturNr gives 0), and "[0]" would
// cite nothing: the text then names the reference itself where its number would stand.
std::string quellenText(const char* textFormat, const char* quelle) {
    const int nr = ZavLiteraturNr(quelle);
    std::string format = textFormat ? textFormat : "";
    if (nr == 0) {
        std::size_t stelle = format.find("[%d]");
        std::size_t laenge = 4;
        if (stelle == std::string::npos) {
            stelle = format.find("%d");
            laenge = 2;
        }
        if (stelle != std::string::npos) {
            // Each percent sign of the reference is formatted once and then joined once.
            std::string name;
            for (const char c : std::string(quelle ? quelle : ""))
                name += c == '%' ? std::string("%%%%") : std::string(1, c);
            format.replace(stelle, laenge, name);
        }
    }
    return ZavProzentZusammenfassen(ZavFormat(format.c_str(), nr));
}

}  // namespace

int ZavLegendeQuelle(const char* symbol, const char* textFormat, const char* quelle) {
    return legendeHinzu(symbol ? symbol : "", quellenText(textFormat, quelle));
}

int ZavLegendeQuelleF(const char* symbolFormat, const char* textFormat, const char* argument, const char* quelle) {
    return legendeHinzu(mitArgument(symbolFormat, argument), quellenText(textFormat, quelle));
}

void ZavLegendeMerken() { W().legendeGemerkt = static_cast<int>(W().legende.size()); }

void ZavLegendeZurueck() {
    WrtState& w = W();
    if (static_cast<int>(w.legende.size()) > w.legendeGemerkt)
        w.legende.resize(static_cast<std::size_t>(std::max(w.legendeGemerkt, 0)));
}

void ZavLegendeEntfernen(int n) {
    WrtState& w = W();
    const int rest = std::max(static_cast<int>(w.legende.size()) - std::max(n, 0), 0);
    w.legende.resize(static_cast<std::size_t>(rest));
}

int ZavLegendeAnzahl() { return static_cast<int>(W().legende.size()); }

int ZavLegende(std::FILE* file) {
    if (!file) return 0;
    WrtState& w = W();
    if (!w.schalter.legende) return ZAV_setYPositionCM(file, 1, 0.38) < 0 ? -1 : 0;
    if (w.legende.empty()) return 0;
    std::vector<std::string> zeilen;
    std::string aktuell;
    auto schliessen = [&]() {
        if (aktuell.size() >= 4) aktuell.resize(aktuell.size() - 4);
        zeilen.push_back(aktuell);
        aktuell.clear();
    };
    for (const LegendenEintrag& e : w.legende) {
        if (!aktuell.empty() && aktuell.size() + e.zeile.size() + 5 > 160) schliessen();
        aktuell += e.zeile + "     ";
    }
    if (!aktuell.empty()) schliessen();
    int r = 0;
    ZAV_setYPositionCM(file, 1, 0.2);
    r |= ZavSchreibenF(file, "#SHOWTABLE\n 0 0 %d\n", static_cast<int>(zeilen.size()));
    for (const std::string& z : zeilen) r |= ZavSchreiben(file, " " + z + "\n");
    r |= ZavSchreiben(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    ZAV_setYPositionCM(file, 4, -0.4);
    return r < 0 ? -1 : 0;
}

void ZavLiteraturLoeschen() { W().literatur.clear(); }

int ZavLiteraturNr(const char* text) {
    WrtState& w = W();
    const std::string t = text ? text : "";
    for (std::size_t i = 0; i < w.literatur.size(); ++i)
        if (w.literatur[i] == t) return static_cast<int>(i) + 1;
    if (static_cast<int>(w.literatur.size()) >= ZAV_LITERATUR_MAX) return 0;
    w.literatur.push_back(t);
    return static_cast<int>(w.literatur.size());
}

std::string ZavLiteraturVerweis(const char* text) {
    const int nr = ZavLiteraturNr(text);
    return nr > 0 ? ZavFormat("[%d]", nr) : std::string(text ? text : "");
}

int ZavLiteratur(std::FILE* file) {
    if (!file || !W().schalter.literatur) return 0;
    const std::vector<std::string>& lit = W().literatur;
    int r = ZavSchreibenF(file, "#SHOWTABLE\n 0 0 %d\n", static_cast<int>(lit.size()));
    for (std::size_t i = 0; i < lit.size(); ++i)
        r |= ZavSchreibenF(file, "  [%d] %s\n", static_cast<int>(i) + 1, lit[i].c_str());
    r |= ZavSchreiben(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    return r < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Collected lists.

namespace {

bool mitSpeicher(int liste) { return liste >= 0 && liste < ZAV_LISTEN_MIT_SPEICHER; }

void listeHinzu(int liste, std::string zeile) {
    if (!mitSpeicher(liste)) return;
    Sammelliste& l = W().listen[static_cast<std::size_t>(liste)];
    if (static_cast<int>(l.zeilen.size()) >= ZAV_LISTE_ZEILEN_MAX) return;
    l.breite = std::max(l.breite, lang(zeile));
    l.zeilen.push_back(std::move(zeile));
}

// A line of blanks only (up to 99 characters, or empty) is written as an empty line.
bool leerZeile(const std::string& z) { return z.size() <= 99 && z.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void ZavListeLoeschen(int liste) {
    if (liste < 0 || liste >= ZAV_LISTEN_ANZAHL) return;
    W().listen[static_cast<std::size_t>(liste)] = Sammelliste{};
}

void ZavListeZeile(int liste, const char* format, ...) {
    if (!mitSpeicher(liste)) return;
    std::va_list args;
    va_start(args, format);
    std::string t = ZavVFormat(format, args);
    va_end(args);
    listeHinzu(liste, std::move(t));
}

void ZavListeZeileF1(int liste, const char* format, const char* argument) {
    if (mitSpeicher(liste)) listeHinzu(liste, ZavFormat(format ? format : "", argument ? argument : ""));
}

void ZavListeZeileF2(int liste, const char* format, double argument) {
    if (mitSpeicher(liste)) listeHinzu(liste, ZavFormat(format ? format : "", argument));
}

void ZavListeZeileF3(int liste, const char* format, double argument1, double argument2) {
    if (mitSpeicher(liste)) listeHinzu(liste, ZavFormat(format ? format : "", argument1, argument2));
}

int ZavListeAnzahl(int liste) {
    if (liste < 0 || liste >= ZAV_LISTEN_ANZAHL) return 0;
    return static_cast<int>(W().listen[static_cast<std::size_t>(liste)].zeilen.size());
}

const char* ZavListeEintrag(int liste, int i) {
    if (i < 0 || i >= ZavListeAnzahl(liste)) return nullptr;
    return W().listen[static_cast<std::size_t>(liste)].zeilen[static_cast<std::size_t>(i)].c_str();
}

int ZavListe(int liste, int stil, std::FILE* file) {
    if (!file) return 0;
    int r = ZavSchreiben(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    if (liste >= 0 && liste < ZAV_LISTEN_ANZAHL) {
        const std::vector<std::string>& z = W().listen[static_cast<std::size_t>(liste)].zeilen;
        for (std::size_t i = 0; i < z.size(); ++i) {
            if (leerZeile(z[i])) {
                r |= ZavSchreiben(file, " \n");
                continue;
            }
            const bool weiter = z[i][0] == '+';
            const std::string t = weiter ? z[i].substr(1) : z[i];
            switch (stil) {
            case 1:
                r |= ZavSchreiben(file, (weiter ? "   " : " ╬/o╬r ") + t + "\n");
                break;
            case 2:
                r |= weiter ? ZavSchreiben(file, "    " + t + "\n")
                            : ZavSchreibenF(file, " %2d %s\n", static_cast<int>(i), t.c_str());
                break;
            case 3:
                r |= ZavSchreiben(file, (weiter ? "     " : " >>> ") + t + " !\n");
                break;
            default:
                r |= ZavSchreiben(file, " " + t + "\n");
                break;
            }
        }
    }
    r |= ZavSchreiben(file, "#END_OF_TEXT\n");
    return r < 0 ? -1 : 0;
}

namespace {

// The frame as a graphic block of the list graphics over the window 0..breite × 0..hoehe at
// scale 1, without captions; the caller closes the block.  -1 when a write failed.
int rahmenGrafik(std::FILE* file, double breite, double hoehe) {
    const int fehlerVorher = ZavSchreibFehlerDatei(file);
    ZavGrafikAnfangMassstab(file, 0.0, 0.0, breite, hoehe, 1.0, 0.0, nullptr);
    ZavRechteck(0.0, 0.0, breite, hoehe);
    return ZavSchreibFehlerDatei(file) > fehlerVorher ? -1 : 0;
}

}  // namespace

int ZavListeRahmen(std::FILE* file, int liste, double breite) {
    if (!file) return 0;
    WrtState& w = W();
    static const Sammelliste leer;
    const Sammelliste& l = mitSpeicher(liste) ? w.listen[static_cast<std::size_t>(liste)] : leer;
    // A width that follows the widest line holds the text 0.3 cm inside the frame on both sides
    // (0.18 cm alone lays the last characters on the right edge).
    if (breite < 0.0) breite = 0.18 * l.breite + 2 * 0.3;
    const double hoehe = (static_cast<double>(l.zeilen.size()) + 0.8) * kZeile;
    ZAV_reserveSpaceCM(file, hoehe + 0.5);
    const int slot = ZavPositionMerken(file);
    int r = rahmenGrafik(file, breite, hoehe);
    r |= ZavSchreiben(file, " -1\n");
    if (slot >= 0) ZavPositionZurueck(file, slot);
    ZAV_setYPositionCM(file, 1, 0.19);
    const double links = w.linkerRand;
    ZAV_setMarginsCM(file, 1, links + 0.3, w.rechterRand);
    r |= ZavSchreiben(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (const std::string& z : l.zeilen) {
        if (leerZeile(z))
            r |= ZavSchreiben(file, " \n");
        else
            r |= ZavSchreiben(file, " " + (z[0] == '+' ? z.substr(1) : z) + "\n");
    }
    r |= ZavSchreiben(file, "#END_OF_TEXT\n");
    ZAV_setMarginsCM(file, 1, links, w.rechterRand);
    return r < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Symbol pictures and in-line drawings.

void ZavSetSymbolOrdner(const char* ordner) { W().symbolOrdner = ordner ? ordner : ""; }

int ZavSymbolBild(std::FILE* file, double breite, double hoehe, const char* name) {
    if (!file) return 0;
    int r = ZavSchreiben(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    r |= ZavSchreibenF(file, "0 %.1lf 0 %.1lf\n", breite, hoehe);
    r |= ZavSchreibenF(file, " 27 0 %.1lf %%FONT%%\\%s%s\n", hoehe, W().symbolOrdner.c_str(), name ? name : "");
    r |= ZavSchreiben(file, "-1\n");
    ZAV_setYPositionCM(file, 1, -0.3);
    return r < 0 ? -1 : 0;
}

int ZavSymbolBildRahmen(std::FILE* file, double breite, double hoehe, const char* name) {
    if (!file) return 0;
    int r = ZavSchreiben(file, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    r |= ZavSchreibenF(file, "0 %.1lf 0 %.1lf\n", breite, hoehe);
    r |= ZavSchreibenF(file, " 27 0 %.1lf %%FONT%%\\%s\n", hoehe, name ? name : "");
    const double p[5][2] = {{0, 0}, {0, hoehe}, {breite, hoehe}, {breite, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        r |= ZavSchreibenF(file, " 1  %lf %lf %lf %lf\n", p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]);
    r |= ZavSchreiben(file, "-1\n");
    ZAV_setYPositionCM(file, 1, -0.3);
    return r < 0 ? -1 : 0;
}

namespace {
double hoeheKlemmen(double y) { return std::clamp(y, 0.0, 1.0); }
int musterCode(int flag, int muster) { return (muster > 64 ? 0 : muster) + (flag ? 3840 : 0); }
}  // namespace

int ZavInlineLinie(std::FILE* file, double x1, double x2, double y1, double y2) {
    if (!file) return 0;
    return ZavSchreibenF(file, " ╬{╬L 0 %f %f %f %f } ", x1, x2, hoeheKlemmen(y1), hoeheKlemmen(y2));
}

int ZavInlineQuerlinie(std::FILE* file, double y) {
    if (!file) return 0;
    y = hoeheKlemmen(y);
    return ZavSchreibenF(file, " ╬{╬L 0 -1 -1 %f %f }", y, y);
}

int ZavInlineDoppellinie(std::FILE* file, double y) {
    if (!file) return 0;
    y = hoeheKlemmen(y);
    int r = ZavSchreibenF(file, " ╬{╬L 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    r |= ZavSchreibenF(file, " ╬{╬L 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
    return r;
}

int ZavInlineRechteck(std::FILE* file, int flag, int muster, double x1, double x2, double y1, double y2) {
    if (!file) return 0;
    y1 = hoeheKlemmen(y1);
    y2 = hoeheKlemmen(y2);
    return ZavSchreibenF(file, " ╬{╬R %d %f %f %f %f } ", musterCode(flag, muster), x1, x2, std::min(y1, y2),
                         std::max(y1, y2));
}

int ZavInlineZelle(std::FILE* file, int flag, int muster) {
    if (!file) return 0;
    return ZavSchreibenF(file, " ╬{╬R %d -1 -1 -1 -1} ", musterCode(flag, muster));
}

// ---------------------------------------------------------------------------------------------
// List files.

void ZavSetListenSuffix(const char* suffix) { W().listenSuffix = suffix ? suffix : ""; }
const char* ZavGetListenSuffix() { return W().listenSuffix.c_str(); }

namespace {

// Lists open for writing through a side file: the list file itself is replaced only when the list
// is closed without a write failure, so a failed calculation never leaves half a list in place of
// the last good one.
struct OffeneListe {
    std::string seite;
    std::string ziel;
};

std::vector<std::pair<std::FILE*, OffeneListe>>& offeneListen() {
    static std::vector<std::pair<std::FILE*, OffeneListe>> listen;
    return listen;
}

// Opens the side file of a list beside the list (beside the linked file when the list's name is
// a symlink, so that the link stays); a device is written as it is, never replaced; a FIFO, a
// folder or a list without write rights is refused (opening a FIFO would wait for a reader for
// ever).  The side file takes the rights of the list it replaces, or the user's umask.
std::FILE* oeffneSeitendatei(const char* pfad) {
    const std::string ziel = SchreibZiel(pfad);
    switch (SchreibZielPruefen(ziel)) {
    case SchreibZielArt::Geraet:
        return GSU_STDIO_FCT->fopen(ziel.c_str(), "w");
    case SchreibZielArt::Abgelehnt:
        return nullptr;
    default:
        break;
    }
    std::string seite = ziel + kSeitendateiEndung;
    const int fd = ::mkstemp(seite.data());
    if (fd < 0) return nullptr;
    ::fchmod(fd, static_cast<mode_t>(SchreibRechte(ziel)));
    ::close(fd);
    std::FILE* f = GSU_STDIO_FCT->fopen(seite.c_str(), "w");
    if (!f) {
        ::unlink(seite.c_str());
        return nullptr;
    }
    offeneListen().push_back({f, OffeneListe{seite, ziel}});
    return f;
}

}  // namespace

std::FILE* ZavListeOeffnenDatei(const char* pfad, const char* position, const char* titel, int keineNeueSeite) {
    if (!pfad) return nullptr;
    std::FILE* f = oeffneSeitendatei(pfad);
    if (!f) return nullptr;
    ZavSchreibFehlerDateiLoeschen(f);
    if (!keineNeueSeite) ZavSchreiben(f, "#NEWPAGE\n");
    ZAV_setFlags(f, 896);
    ZAV_setLayout(f, 4115);
    ZavSchreiben(f, "#CONTENTS\n");
    // The position and its title are the user's: they go into the head as outside text.
    ZavSchreibenF(f, " POS. %s: %s\n", Fremdtext(position).c_str(), Fremdtext(titel).c_str());
    return f;
}

int ZavListeEinbinden(std::FILE* liste, const char* pfad) {
    if (!liste || !pfad) return -1;
    // The renderer finds an included list beside the list by its file name: the two lists can be
    // moved together. A name that would break the line is not written.
    const std::string name = std::filesystem::path(pfad).filename().string();
    if (name.empty() || std::string_view(pfad).find_first_of("\r\n") != std::string_view::npos) return -1;
    return ZavSchreiben(liste, "#INCLUDE\n" + name + "\n");
}

std::FILE* ZavListeDateiOeffnen(const char* pfad) {
    if (!pfad) return nullptr;
    std::FILE* f = oeffneSeitendatei(pfad);
    if (f) ZavSchreibFehlerDateiLoeschen(f);
    return f;
}

std::FILE* ZavListeOeffnen(const char* position, const char* titel, int keineNeueSeite) {
    const char* name = ComponentFileName(W().listenSuffix.c_str());
    if (!name) return nullptr;
    return ZavListeOeffnenDatei(name, position, titel, keineNeueSeite);
}

int ZavListeSchliessen(std::FILE* file) {
    if (!file) return 0;
    bool fehler = ZavSchreibFehlerDatei(file) != 0;
    ZavSchreibFehlerDateiLoeschen(file);
    // The cause of the first failure, looked up while the file is still open.
    std::string grund;
    if (fehler || std::ferror(file)) grund = SchreibfehlerUrsache(file);
    errno = 0;
    if (std::fflush(file) != 0) {
        fehler = true;
        if (grund.empty()) grund = platform::fehlerText(errno ? errno : EIO);
    }
    if (std::ferror(file)) fehler = true;
    auto& listen = offeneListen();
    const auto it = std::find_if(listen.begin(), listen.end(), [file](const auto& l) { return l.first == file; });
    std::string name = it != listen.end() ? it->second.ziel : std::string();
    // The side file is renamed over the list without an fsync of its own: the rename keeps a
    // half list from ever standing under the list's name (a failed calculation, a reader while the
    // run writes), and what a crash of the machine in the seconds after the run may cost, an empty
    // or short list (the renderer names it damaged), is a result the next calculation writes anew
    // from the input file, whose saving keeps its sync.  A sync per list made runs side by side
    // wait on each other's journal commits (tens of milliseconds each).  Write failures (a full
    // disk, a file-size limit) show in the writes, the flush and the close.
    if (GSU_STDIO_FCT->fclose(file) != 0) {
        if (grund.empty()) grund = platform::fehlerText(errno ? errno : EIO);
        fehler = true;
    }
    if (it != listen.end()) {
        const OffeneListe liste = it->second;
        listen.erase(it);
        if (!fehler && std::rename(liste.seite.c_str(), liste.ziel.c_str()) != 0) {
            grund = platform::fehlerText(errno);
            fehler = true;
        }
        if (fehler) ::unlink(liste.seite.c_str());
    }
    if (!fehler) return 0;
    // Not a bare "Schreibfehler !!!": which list, and why.
    W().listenFehler = (name.empty() ? std::string("Die Liste") : "Die Liste " + name) +
                       " konnte nicht vollständig geschrieben werden: " + (grund.empty() ? "Schreibfehler" : grund);
    // The box in short lines, so that a long path does not run off it.
    const std::string ursache = grund.empty() ? std::string("Schreibfehler") : grund;
    Init_Message();
    Fill_Message("Schreibfehler !!!");
    Fill_Message(name.empty() ? "Die Liste" : ("Die Liste " + name).c_str());
    Fill_Message("konnte nicht vollständig geschrieben werden:");
    Fill_Message(ursache.c_str());
    Draw_Message();
    return 102;
}

const std::string& ZavListenFehler() { return W().listenFehler; }

std::FILE* ZavTempListeOeffnen(const char* suffix) {
    std::FILE* f = OpenComponentFile(suffix, "w+");
    if (f) ZavSchreiben(f, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return f;
}

int ZavFehlerZeile(std::FILE* stream, int code, const char* text) {
    if (stream) ZavSchreibenF(stream, " %s\n", text ? text : "");
    return code;
}

int ZavTabellenFarbenSetzen() {
    WrtState& w = W();
    if (w.farbenGesetzt) return 1;
    w.farbenGesetzt = 1;
    ZAV_TABLE_COLOURS farben{};
    if (!getZAVTableColours(&farben)) return 0;
    const int grau = Nearest_Color_Index(240, 240, 240);
    farben.colour1 = grau;
    farben.colour2 = grau;
    farben.colour5 = BUTTON_CI;
    setZAVTableColours(&farben);
    return 1;
}

void ZavTempListeZeigen(std::FILE* stream) {
    if (!stream) return;
    std::fseek(stream, 0, SEEK_END);
    ZavSchreiben(stream, "#END_OF_TEXT\n");
    std::rewind(stream);
    ZavTabellenFarbenSetzen();
    W().tabellenBlattGesetzt = 1;
    // The layout record of the sheet: nearly the whole screen.
    ZAV_TABLE_LAYOUT layout;
    layout.flags = 512;
    layout.x = 5;
    layout.y = 5;
    layout.width = NPIXEL_X - 12;
    layout.height = NPIXEL_Y - 12;
    layout.cx = (NPIXEL_X - 7) / 2;
    layout.cy = (NPIXEL_Y - 7) / 2;
    ZAV_TABLE_HANDLE tabelle = readZAVTableFromFILE(stream);
    ZAVTablePropSheet("Fehlermeldungen", 0, tabelle, &layout);
    deleteZAVTable(tabelle);
}

int ZavDateiAnhaengen(std::FILE* liste, std::FILE* textDatei) {
    if (!liste || !textDatei) return 1;
    std::rewind(textDatei);
    // The text file is a table block without its end, or with it when it was shown before
    // (ZavTempListeZeigen closes it): the block is closed exactly once.
    std::string text;
    char puffer[201];
    while (std::fgets(puffer, sizeof puffer, textDatei)) text += puffer;
    if (!text.empty() && text.back() != '\n') text += '\n';
    const std::string ende = "#END_OF_TEXT\n";
    while (text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0 &&
           (text.size() == ende.size() || text[text.size() - ende.size() - 1] == '\n'))
        text.resize(text.size() - ende.size());
    if (text.empty()) return 0;
    ZavSchreiben(liste, text);
    ZavSchreiben(liste, ende);
    return 0;
}

int ZavNachweisNichtFuehrbar(std::FILE* liste, std::FILE* textDatei) {
    if (!liste) return 1;
    ZavSchreiben(liste, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    ZavSchreiben(liste, "#END_OF_TEXT\n");
    if (textDatei) ZavDateiAnhaengen(liste, textDatei);
    return 0;
}

void ZavIoliwrtReset() { W() = WrtState{}; }

// ---------------------------------------------------------------------------------------------
// The framed box of a message buffer: the message module hands its lines to the list writer
// through this hook, registered when the list writer is linked.

namespace {

void meldungsKasten(std::FILE* file, const std::vector<std::string>& zeilen) {
    ZavListeLoeschen(4);
    for (const std::string& z : zeilen) ZavListeZeileF1(4, "%s", z.c_str());
    ZavListeRahmen(file, 4, -1.0);
}

const bool kMeldungsKastenRegistriert = [] {
    MsgBuffer_SetZavWriter(meldungsKasten);
    return true;
}();

}  // namespace

TALP_MODULE_RESET(Report, "report/ioliwrt", ZavIoliwrtReset)
