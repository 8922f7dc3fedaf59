// The paragraph writer of the ZAV output lists and the byte-level writers of the list file, with the
// paragraph settings and the failed writes remembered for the caller that closes the list.
#include "report/zavpara.h"
#include "base/itext.h"
#include "report/zavtext.h"

#include <algorithm>
#include <cstdarg>
#include <map>
#include <vector>

#include "platform/gsu.h"
#include "platform/modulereset.h"

namespace {

struct TabStop {
    int unitFlags;
    double position;
};

// The module's state: one list at a time.
struct ParaState {
    int zustand = 0;  // 0 not started, 1 no paragraph, 2 open at line start, 3 open within a line
    ZAV_ABSATZ aktuell;
    ZAV_ABSATZ geschrieben;
    long aenderung = 0;
    long aenderungGeschrieben = 0;
    int tabAnzahl = 0;  // -1 one regular grid, 0 none
    std::vector<TabStop> tabs;
    int ausgabeFormat = 338;
    int schreibFehler = 0;
    std::map<const std::FILE*, int> fehlerJeDatei;
};

ParaState& S() {
    static ParaState s;
    return s;
}

void tabsLeeren() {
    S().tabAnzahl = 0;
    S().tabs.clear();
    S().aktuell.tabSchreiber = nullptr;
}

void starten() {
    ParaState& s = S();
    s.zustand = 1;
    s.aktuell = ZAV_ABSATZ{};
    s.geschrieben = ZAV_ABSATZ{};
    tabsLeeren();
    s.aenderung = 0;
    s.aenderungGeschrieben = 0;
}

void startenWennNoetig() {
    if (S().zustand == 0) starten();
}

// The module's own tab writer: the tab grid or the list of tab stops.
int modulTabSchreiber(std::FILE* file, void*) {
    const ParaState& s = S();
    if (s.tabAnzahl < 0) {
        const TabStop& t = s.tabs.front();
        return ZavTabRasterSchreiben(file, t.unitFlags, t.position);
    }
    if (ZavSchreibenF(file, "0x%x %d\n", 0u, s.tabAnzahl) < 0) return 0;
    for (const TabStop& t : s.tabs) {
        if (ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(t.unitFlags), t.position) < 0) return 0;
    }
    return 1;
}

// The closing record the writer builds from the current record and the last one written.
ZAV_ABSATZENDE eigenerAbschluss() {
    const ParaState& s = S();
    ZAV_ABSATZENDE e;
    if ((s.aktuell.flags & 0x80) && (s.geschrieben.flags & 0x80)) e.flags = 0x100;
    if (s.aktuell.abstand != 0.0) {
        e.abstand = s.aktuell.abstand;
        e.flags |= 0x1000;
    }
    if (s.geschrieben.flags & 0x2000) e.flags |= 0x2000;
    return e;
}

// Writes the pieces of a text line by line into the open paragraph.
int textSchreiben(std::FILE* file, std::string_view text) {
    ParaState& s = S();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t ende = lf == std::string_view::npos ? text.size() : lf;
        if (s.zustand != 3) {
            if (ZavSchreiben(file, " ") < 0) return -1;
            s.zustand = 3;
        }
        if (ende > pos && ZavSchreiben(file, text.substr(pos, ende - pos)) < 0) return -1;
        if (lf == std::string_view::npos) break;
        if (ZavSchreiben(file, "\n") < 0) return -1;
        s.zustand = 2;
        pos = lf + 1;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int ZavSchreiben(std::FILE* file, std::string_view bytes) {
    if (!file) return -1;
    if (bytes.empty()) return 0;
    // The bytes are written as they stand, without a copy; a text longer than a precision can
    // count goes in pieces.
    int r = 0;
    for (std::size_t pos = 0; pos < bytes.size() && r >= 0;) {
        const std::size_t n = std::min<std::size_t>(bytes.size() - pos, 1u << 30);
        r = GSU_STDIO_FCT->fprintf(file, "%.*s", static_cast<int>(n), bytes.data() + pos);
        pos += n;
    }
    if (r < 0) {
        ++S().schreibFehler;
        ++S().fehlerJeDatei[file];
        return -1;
    }
    return 0;
}

std::string ZavVFormat(const char* format, std::va_list args) {
    if (!format) return {};
    std::va_list kopie;
    va_copy(kopie, args);
    char puffer[512];
    const int n = std::vsnprintf(puffer, sizeof puffer, format, kopie);
    va_end(kopie);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof puffer) return std::string(puffer, n);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    va_copy(kopie, args);
    std::vsnprintf(s.data(), s.size(), format, kopie);
    va_end(kopie);
    s.resize(n);
    return s;
}

std::string ZavFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string s = ZavVFormat(format, args);
    va_end(args);
    return s;
}

int ZavSchreibenF(std::FILE* file, const char* format, ...) {
    if (!file) return -1;
    std::va_list args;
    va_start(args, format);
    const std::string s = ZavVFormat(format, args);
    va_end(args);
    return ZavSchreiben(file, s);
}

std::string ZavEinzeilig(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

std::string ZavZeichnungsText(std::string_view text) {
    std::string out = FremdtextBereinigen(text);
    for (char& c : out)
        if (c == '»') c = '>';
    return out;
}

std::string ZavOhneNegativeNull(std::string_view text) {
    std::string out(text);
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '-' || (i > 0 && (ziffer(out[i - 1]) || buchstabe(out[i - 1]) || out[i - 1] == '.'))) continue;
        std::size_t k = i + 1;
        bool nurNullen = true, ziffern = false;
        while (k < out.size() && (ziffer(out[k]) || out[k] == '.')) {
            if (out[k] != '0' && out[k] != '.') nurNullen = false;
            ziffern = ziffern || ziffer(out[k]);
            ++k;
        }
        // "-0", "-0.00" and the like, but not "-0.00e+05" or "-.": the number must end there.
        const bool endet = k == out.size() || (out[k] != 'e' && out[k] != 'E');
        if (ziffern && nurNullen && endet && ziffer(out[i + 1])) {
            out.erase(i, 1);
            i = k - 2;
        }
    }
    return out;
}

std::string ZavProzentZusammenfassen(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

int ZavSchreibFehler() { return S().schreibFehler; }

void ZavSchreibFehlerLoeschen() {
    S().schreibFehler = 0;
    S().fehlerJeDatei.clear();
}

int ZavSchreibFehlerDatei(const std::FILE* file) {
    const auto it = S().fehlerJeDatei.find(file);
    return it == S().fehlerJeDatei.end() ? 0 : it->second;
}

void ZavSchreibFehlerDateiLoeschen(const std::FILE* file) { S().fehlerJeDatei.erase(file); }

int ZavEinheitCode(int unitFlags) {
    if (unitFlags & 0x2) return 2;
    if (unitFlags & 0x1) return 1;
    return 4;
}

// ---------------------------------------------------------------------------------------------
// Paragraph text.

int ZavParaPrintf(std::FILE* file, const char* format, ...) {
    if (!file || !format) return -1;
    std::va_list args;
    va_start(args, format);
    char puffer[ZAV_PARA_TEXT_MAX];
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    if (n < 0 || n >= ZAV_PARA_TEXT_MAX) return -1;
    return ZavParaText(file, std::string_view(puffer, n));
}

int ZavParaText(std::FILE* file, std::string_view text) {
    if (!file) return -1;
    ParaState& s = S();
    if (s.zustand == 0) starten();
    if (s.zustand < 0 || s.zustand > 3) return -1;
    if (s.zustand == 1) {
        if (ZavParaSchreiben(file, &s.aktuell, 1) < 0) return -1;
        if (ZavKopfEnde(file) < 0) return -1;
        s.zustand = 2;
        s.aktuell.abstand = 0.0;
        s.geschrieben = s.aktuell;
        s.aenderung = 0;
        s.aenderungGeschrieben = 0;
    } else if (!(s.aktuell == s.geschrieben) || s.aenderung != s.aenderungGeschrieben) {
        if (s.zustand == 3) {
            if (ZavSchreiben(file, "\n") < 0) return -1;
            s.zustand = 2;
        }
        const ZAV_ABSATZENDE ende = eigenerAbschluss();
        s.aktuell.abstand = 0.0;
        if (ZavTextEnde(file) < 0) return -1;
        if (ZavParaWechselSchreiben(file, &ende, &s.aktuell) < 0) return -1;
        if (ZavKopfEnde(file) < 0) return -1;
        s.geschrieben = s.aktuell;
        s.aenderungGeschrieben = s.aenderung;
    }
    if (text.empty()) return 0;
    return textSchreiben(file, ZavOhneNegativeNull(text));
}

int ZavParaEnde(std::FILE* file) {
    ParaState& s = S();
    int result = -1;
    if (s.zustand == 0) starten();
    if (file && (s.zustand == 2 || s.zustand == 3)) {
        result = 0;
        if (s.zustand == 3 && ZavSchreiben(file, "\n") < 0) result = -1;
        if (result == 0) {
            const ZAV_ABSATZENDE ende = eigenerAbschluss();
            if (ZavTextEnde(file) < 0 || ZavParaSchlussSchreiben(file, &ende) < 0) result = -1;
        }
    }
    s.zustand = 1;
    s.aktuell = ZAV_ABSATZ{};
    tabsLeeren();
    ++s.aenderung;
    return result;
}

void ZavParaAnfang() {
    startenWennNoetig();
    S().aktuell = ZAV_ABSATZ{};
    tabsLeeren();
    ++S().aenderung;
}

// ---------------------------------------------------------------------------------------------
// Settings.

void ZavParaSetStil(int stil) {
    startenWennNoetig();
    S().aktuell.stil = stil;
}

void ZavParaAbstand(double x) {
    startenWennNoetig();
    S().aktuell.abstand += x;
}

void ZavParaSetEinzelwert(double x) {
    startenWennNoetig();
    S().aktuell.einzelwert = x;
}

void ZavParaSetFaktor(double x) {
    startenWennNoetig();
    S().aktuell.faktor = x;
}

void ZavParaSetPaarwert1(double x) {
    startenWennNoetig();
    S().aktuell.paarwert1 = x;
}

void ZavParaSetPaarwert2(double x) {
    startenWennNoetig();
    S().aktuell.paarwert2 = x;
}

std::uint32_t ZavParaSetFlags(std::uint32_t bits) {
    startenWennNoetig();
    ZAV_ABSATZ& a = S().aktuell;
    a.flags = (a.flags & ~std::uint32_t{0x188}) | (bits & 0x188);
    return a.flags;
}

void ZavParaSetEndeMarke() {
    startenWennNoetig();
    S().geschrieben.flags |= 0x2000;
}

void ZavParaSetTabs(int unitFlags, const int* unitFlagList, const double* positions, int n) {
    startenWennNoetig();
    ParaState& s = S();
    if (n > 0 && positions) {
        const int k = std::min(n, ZAV_MAX_TABS);
        s.tabs.clear();
        for (int i = 0; i < k; ++i) s.tabs.push_back({unitFlagList ? unitFlagList[i] : unitFlags, positions[i]});
        s.tabAnzahl = k;
        s.aktuell.tabSchreiber = modulTabSchreiber;
        ++s.aenderung;
    } else {
        ZavParaTabsLoeschen();
    }
}

void ZavParaSetTabRaster(int unitFlags, double step) {
    startenWennNoetig();
    ParaState& s = S();
    if (step > 0.0) {
        s.tabs.assign(1, TabStop{unitFlags, step});
        s.tabAnzahl = -1;
        s.aktuell.tabSchreiber = modulTabSchreiber;
        ++s.aenderung;
    } else {
        ZavParaTabsLoeschen();
    }
}

void ZavParaTabsLoeschen() {
    startenWennNoetig();
    if (S().tabAnzahl != 0) {
        tabsLeeren();
        ++S().aenderung;
    }
}

int ZavParaGetStil() {
    startenWennNoetig();
    return S().aktuell.stil;
}

double ZavParaGetEinzelwert() {
    startenWennNoetig();
    return S().aktuell.einzelwert;
}

double ZavParaGetFaktor() {
    startenWennNoetig();
    return S().aktuell.faktor;
}

double ZavParaGetPaarwert1() {
    startenWennNoetig();
    return S().aktuell.paarwert1;
}

double ZavParaGetPaarwert2() {
    startenWennNoetig();
    return S().aktuell.paarwert2;
}

// ---------------------------------------------------------------------------------------------
// Record writers.

int ZavParaSchreiben(std::FILE* file, const ZAV_ABSATZ* record, int opening) {
    if (!file) return -1;
    const ZAV_ABSATZ r = record ? *record : ZAV_ABSATZ{};
    std::uint32_t f = r.flags & ~std::uint32_t{0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800};
    if (r.kopf1) f |= 0x1;
    if (r.kopf2) f |= 0x2;
    if (r.abstand != 0.0) f |= 0x10;
    if (r.paarwert1 != 0.0 || r.paarwert2 != 0.0) f |= 0x20;
    if (r.tabSchreiber) f |= 0x40;
    if (r.ganzzahl[0] != 0 || r.ganzzahl[1] != 0) f |= 0x200;
    if (r.faktor != 1.0) f |= 0x400;
    if (r.einzelwert != 0.0) f |= 0x800;

    if (opening && ZavSchreiben(file, "\n#SHOWPARA\n") < 0) return -1;
    if (ZavSchreibenF(file, "0x%x\n", f) < 0) return -1;
    if (r.kopf1 && !r.kopf1(file, r.kontext)) return -1;
    if (r.kopf2 && !r.kopf2(file, r.kontext)) return -1;
    if (ZavSchreibenF(file, "%d\n", r.stil) < 0) return -1;
    if ((f & 0x10) && ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(r.einheitAbstand), r.abstand) < 0) return -1;
    if ((f & 0x20) && ZavSchreibenF(file, "%d %.6g %d %.6g\n", ZavEinheitCode(r.einheitPaarwert1), r.paarwert1,
                                    ZavEinheitCode(r.einheitPaarwert2), r.paarwert2) < 0)
        return -1;
    if ((f & 0x40) && !r.tabSchreiber(file, r.kontext)) return -1;
    if ((f & 0x400) && ZavSchreibenF(file, "%.6g\n", r.faktor) < 0) return -1;
    if ((f & 0x800) && ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(r.einheitEinzelwert), r.einzelwert) < 0)
        return -1;
    if ((f & 0x200) && ZavSchreibenF(file, "%d %d\n", r.ganzzahl[0], r.ganzzahl[1]) < 0) return -1;
    return 0;
}

int ZavParaKopfSchreiben(std::FILE* file, const ZAV_ABSATZ* record) { return ZavParaSchreiben(file, record, 1); }

int ZavParaEndeSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing, int final) {
    if (!file) return -1;
    const ZAV_ABSATZENDE e = closing ? *closing : ZAV_ABSATZENDE{};
    std::uint32_t f = e.flags;
    if (e.abstand != 0.0)
        f |= 0x1000;
    else
        f &= ~std::uint32_t{0x1000};
    if (final)
        f &= ~std::uint32_t{0x4};
    else
        f |= 0x4;
    if (ZavSchreibenF(file, "0x%x\n", f) < 0) return -1;
    if ((f & 0x1000) && ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(e.einheit), e.abstand) < 0) return -1;
    if (final && ZavSchreiben(file, "-1\n") < 0) return -1;
    return 0;
}

int ZavParaWechselSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing, const ZAV_ABSATZ* record) {
    if (ZavParaEndeSchreiben(file, closing, 0) < 0) return -1;
    return ZavParaSchreiben(file, record, 0);
}

int ZavParaSchlussSchreiben(std::FILE* file, const ZAV_ABSATZENDE* closing) {
    return ZavParaEndeSchreiben(file, closing, 1);
}

int ZavKopfEnde(std::FILE* file) { return ZavSchreiben(file, "-1\n"); }

int ZavTextEnde(std::FILE* file) { return ZavSchreiben(file, "#END_OF_TEXT\n"); }

int ZavDiagrammKopfSchreiben(std::FILE* file, const ZAV_DIAGRAMMKOPF* head) {
    if (!file) return -1;
    const ZAV_DIAGRAMMKOPF k = head ? *head : ZAV_DIAGRAMMKOPF{};
    if (ZavSchreiben(file, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    if (k.kopf1 ? !k.kopf1(file, k.kontext) : ZavSchreiben(file, "0 0 0\n") < 0) return -1;
    if (k.kopf2 ? !k.kopf2(file, k.kontext) : ZavSchreiben(file, "0 0 0\n") < 0) return -1;
    if (k.flags != 0 && ZavSchreibenF(file, "-999 %d ", k.flags) < 0) return -1;
    if (ZavSchreibenF(file, "%d\n", k.art) < 0) return -1;
    if ((k.flags & 0x10000) &&
        ZavSchreibenF(file, "%.6g %.6g %.6g %.6g\n", k.fenster2[0], k.fenster2[1], k.fenster2[2], k.fenster2[3]) < 0)
        return -1;
    if (ZavSchreibenF(file, "%.6g %.6g %.6g %.6g\n", k.fenster[0], k.fenster[1], k.fenster[2], k.fenster[3]) < 0)
        return -1;
    if (k.art == 3 && ZavSchreibenF(file, "%.6g\n", k.wert3) < 0) return -1;
    return 0;
}

int ZavDiagrammAbschluss(std::FILE* file) { return ZavSchreiben(file, "0\n\n"); }

int ZavTabListeSchreiben(std::FILE* file, int unitFlags, const int* unitFlagList, const double* positions, int n) {
    if (!file) return 0;
    if (n < 0 || !positions) n = 0;
    if (ZavSchreibenF(file, "0x%x %d\n", 0u, n) < 0) return 0;
    for (int i = 0; i < n; ++i) {
        const int w = unitFlagList ? unitFlagList[i] : unitFlags;
        if (ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(w), positions[i]) < 0) return 0;
    }
    return 1;
}

int ZavTabRasterSchreiben(std::FILE* file, int unitFlags, double step) {
    if (!file) return 0;
    if (ZavSchreibenF(file, "0x%x\n", 2u) < 0) return 0;
    if (ZavSchreibenF(file, "%d %.6g\n", ZavEinheitCode(unitFlags), step) < 0) return 0;
    return 1;
}

void ZavSetAusgabeFormat(int n) { S().ausgabeFormat = n; }
int ZavGetAusgabeFormat() { return S().ausgabeFormat; }

void ZavParaReset() { S() = ParaState{}; }

TALP_MODULE_RESET(Report, "report/zavpara", ZavParaReset)
