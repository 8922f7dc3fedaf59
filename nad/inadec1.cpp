// The EC1 wind and snow tables of a national annex: the shared table definitions, the per-annex values
// loaded, saved and compared, and their text form.
#include "nad/inadec1.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/idatei.h"
#include "nad/nadtext.h"
#include "platform/laufkonfig.h"
#include "platform/textzeile.h"

namespace {

std::string envPath(const std::optional<std::string>& v, const char* rest) {
    if (!v) return {};
    return *v + rest;
}

bool beginntMit(const std::string& line, const char* prefix) {
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// The table number after a "#TAB" or "~TAB" prefix; 0 when none.
int tabNummer(const std::string& line) {
    const char* p = line.c_str() + 4;
    char* end = nullptr;
    const long n = std::strtol(p, &end, 10);
    return end == p ? 0 : static_cast<int>(n);
}

void werteLoeschen(NAD_EC1_TABELLE* t) {
    if (!t) return;
    t->WerteTitel.clear();
    t->HatWerteTitel = false;
    t->WerteDa = 0;
}

}  // namespace

int Lies_EC1_Tabellen(NAD_EC1* s) {
    if (!s) return 0;
    const std::string path = envPath(talp::laufKonfiguration().data, "/NAD/ZIDI-Tabs.def");
    if (path.empty()) return 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    for (auto& t : s->Tabelle) t.reset();
    for (int& a : s->Auswahl) a = 0;
    int count = 0;
    std::string line;
    bool ok = true;
    while (ok && LiesTextzeile(f, line)) {
        if (!beginntMit(line, "#TAB")) continue;
        const int n = tabNummer(line);
        if (n < 1 || n > NAD_EC1_TABELLEN) continue;
        auto t = std::make_unique<NAD_EC1_TABELLE>();
        if (!LiesTextzeile(f, t->Titel1) || !LiesTextzeile(f, t->Titel2)) break;
        for (int& b : t->Bild)
            if (!nadtext::Ganzzahl(f, b)) ok = false;
        if (!ok || !nadtext::Ganzzahl(f, t->Spalten) || !nadtext::Ganzzahl(f, t->Zeilen) || !nadtext::Wort(f, t->Name))
            break;
        // Table sizes come from the file: refuse what no table of an annex can be.
        if (t->Spalten < 1 || t->Zeilen < 1 || t->Spalten > NAD_EC1_MAX_SPALTEN || t->Zeilen > NAD_EC1_MAX_ZEILEN)
            break;
        t->Bild[4] -= t->Bild[0];
        t->Bild[5] -= t->Bild[1];
        t->Werte.assign(static_cast<size_t>(t->Spalten) * static_cast<size_t>(t->Zeilen), 0.0);
        LiesTextzeile(f, line);  // rest of the size line
        s->Tabelle[n - 1] = std::move(t);
        ++count;
    }
    std::fclose(f);
    return count;
}

void Lies_EC1_Werte(std::FILE* f, NAD_EC1* s) {
    if (!f || !s) return;
    std::string line;
    while (LiesTextzeile(f, line)) {
        if (beginntMit(line, "#NAD")) return;
        if (beginntMit(line, "~TAB99")) {
            int count = 0, unused = 0;
            if (!nadtext::Ganzzahl(f, count) || !nadtext::Ganzzahl(f, unused)) continue;
            if (count < 1) continue;
            if (count > NAD_EC1_TABELLEN) count = NAD_EC1_TABELLEN;
            for (int i = 0; i < count; ++i)
                if (!nadtext::Ganzzahl(f, s->Auswahl[i])) break;
            continue;
        }
        if (!beginntMit(line, "~TAB")) continue;
        const int n = tabNummer(line);
        if (n < 1 || n > NAD_EC1_TABELLEN || !s->Tabelle[n - 1]) continue;
        NAD_EC1_TABELLE& t = *s->Tabelle[n - 1];
        if (!LiesTextzeile(f, t.WerteTitel)) return;
        t.HatWerteTitel = true;
        for (double& v : t.Werte)
            if (!nadtext::Zahl(f, v)) break;
        t.WerteDa = 1;
    }
}

// Reads every section of the file whose name line is the name. The name is compared whole: over
// the searched name's length only, the search for annex "A" would load the values of an annex "AB"
// that stands in the same file. The "#NAD" line that ends a section read is the head of the next
// one, and that section is examined too, so that two sections of one name end with the later.
void SucheNADAbschnitt(const char* path, const char* name, NAD_EC1* s) {
    if (!path || !name || !s) return;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return;
    std::string line, sectionName;
    bool pendingNad = false;
    while (pendingNad || LiesTextzeile(f, line)) {
        pendingNad = false;
        if (!beginntMit(line, "#NAD")) continue;
        if (!LiesTextzeile(f, sectionName)) break;
        if (sectionName != name) continue;
        int mode = 0;
        if (nadtext::Ganzzahl(f, mode)) s->Modus = mode;
        Lies_EC1_Werte(f, s);
        // The section reader took the "#NAD" line that starts the next section.
        line = "#NAD";
        pendingNad = !std::feof(f);
    }
    std::fclose(f);
}

void Lade_EC1_Werte(int n, const char* name, NAD_EC1* s) {
    const std::string path = n != 0 ? envPath(talp::laufKonfiguration().kolt, "/ZIDI-NADs.def")
                                    : envPath(talp::laufKonfiguration().data, "/NAD/ZIDI-Tabs.val");
    if (path.empty()) return;
    SucheNADAbschnitt(path.c_str(), name, s);
}

void Lade_EC1_Standardwerte(NAD_EC1* s) { Lade_EC1_Werte(0, "EC-Standardparameter", s); }

void Schreib_EC1_Werte(std::FILE* f, const NAD_EC1* s) {
    if (!f || !s) return;
    for (int n = 0; n < NAD_EC1_TABELLEN; ++n) {
        const NAD_EC1_TABELLE* t = s->Tabelle[n].get();
        if (!t || !t->WerteDa) continue;
        std::fprintf(f, "~TAB%d\n%s\n", n + 1, t->WerteTitel.c_str());
        for (int r = 0; r < t->Zeilen; ++r) {
            for (int c = 0; c < t->Spalten; ++c)
                std::fprintf(f, " %6.3f", t->Werte[static_cast<size_t>(r * t->Spalten + c)]);
            std::fputc('\n', f);
        }
        std::fputc('\n', f);
    }
    std::fprintf(f, "~TAB99\n %d 0", NAD_EC1_TABELLEN);
    for (int a : s->Auswahl) std::fprintf(f, " %d", a);
    std::fprintf(f, "\n\n");
}

int Speichere_EC1_Werte(int append, const char* name, const NAD_EC1* s) {
    const std::string path = envPath(talp::laufKonfiguration().kolt, "/ZIDI-NADs.def");
    if (path.empty() || !name || !s) return 1;
    // An append copies the old sections into the side file first, so a failed write leaves the
    // old file whole instead of a half section at its end.
    SichereDatei datei(path, append ? "ab" : "wb");
    std::FILE* f = datei.datei();
    if (!f) return 1;
    std::fprintf(f, "#NAD\n%s\n%d\n\n", name, s->Modus);
    Schreib_EC1_Werte(f, s);
    return datei.Abschliessen();
}

void SetModus_NAD_EC1(NAD_EC1* s, int mode) {
    if (!s) return;
    if (mode != 0) {
        s->Modus = 2;
        werteLoeschen(s->Tabelle[8].get());
    } else {
        s->Modus = 1;
        werteLoeschen(s->Tabelle[7].get());
    }
}

int Vergleich_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b) {
    if (!a || !b) return 1;
    for (int n = 0; n < NAD_EC1_TABELLEN; ++n) {
        const NAD_EC1_TABELLE* ta = a->Tabelle[n].get();
        const NAD_EC1_TABELLE* tb = b->Tabelle[n].get();
        if (!ta || !tb) continue;
        if (ta->WerteDa != tb->WerteDa) return 1;
        if (!ta->WerteDa) continue;
        // Tables of different size cannot hold the same values.
        if (ta->Spalten != tb->Spalten || ta->Zeilen != tb->Zeilen) return 1;
        for (size_t i = 0; i < ta->Werte.size(); ++i)
            if (std::fabs(ta->Werte[i] - tb->Werte[i]) > 0.0001) return 1;
    }
    for (int i = 0; i < NAD_EC1_TABELLEN; ++i)
        if (a->Auswahl[i] != b->Auswahl[i]) return 1;
    return 0;
}

void Copy_NAD_EC1(NAD_EC1* dst, const NAD_EC1* src) {
    if (!dst || !src || dst == src) return;
    for (int n = 0; n < NAD_EC1_TABELLEN; ++n) {
        NAD_EC1_TABELLE* td = dst->Tabelle[n].get();
        const NAD_EC1_TABELLE* ts = src->Tabelle[n].get();
        if (!td) continue;
        // Values are taken over only between tables of the same size.
        if (ts && ts->WerteDa && ts->Spalten == td->Spalten && ts->Zeilen == td->Zeilen) {
            td->WerteTitel = "benutzerdefiniert, editierbar";
            td->HatWerteTitel = true;
            td->Werte = ts->Werte;
            td->WerteDa = 1;
        } else {
            td->WerteDa = 0;
        }
    }
    std::memcpy(dst->Auswahl, src->Auswahl, sizeof dst->Auswahl);
}

void Free_NAD_EC1(NAD_EC1* s) {
    if (!s) return;
    for (auto& t : s->Tabelle) t.reset();
}
