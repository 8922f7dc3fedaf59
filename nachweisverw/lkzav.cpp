// List output of load collectives: the factors per load case of a check's collectives, or of the
// collectives generated for one of its generation rules, as one table of an output list.
#include "nachweisverw/lkzav.h"

#include "nachweisverw/lkgen.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"

namespace {

bool MitSituation(int id) { return id == 31 || id == 39 || id == 121 || id == 125; }
bool Holz(int id) { return id == 121 || id == 125; }

double Materialfaktor(const char* situation) { return situation[0] == 'A' ? 1.0 : 1.3; }

// Product of the collective's first row with that number, or null.
const NW_LkZeile* Zeile(const NW_LASTKOLLEKTIV* k, int nummer) {
    for (const NW_LkZeile& z : k->Zeilen)
        if (z.Lastfall == nummer) return &z;
    return nullptr;
}

void Feld(std::FILE* f, const NW_LASTKOLLEKTIV* k, int nummer) {
    const NW_LkZeile* z = Zeile(k, nummer);
    if (z)
        std::fprintf(f, "%5.2f", z->Faktor);
    else
        std::fputs("  -  ", f);
}

}  // namespace

const char* Bemessungssituation(const NW_LASTKOLLEKTIV* k) {
    if (Has_Lastkollektiv_Erdbebenlast(k)) return "E ";
    if (Has_Lastkollektiv_Sonderlast(k)) return "A ";
    return "SV";
}

int ZavGenerierteLastkollektive(NW_NACHWEIS* n, NW_LKGENERIERUNG* g, std::FILE* f) {
    if (!n || !f) return 0;
    const NW_Laststruktur& l = NW_Listen();
    const int L = static_cast<int>(l.Lastfaelle.size());
    const int I = static_cast<int>(l.Imperfektionen.size());
    const int id = n->Typ ? n->Typ->Id : 0;
    const bool imp = n->Typ && n->Typ->Rechenmodus == 2 && I > 0;
    const int anzahl = imp ? L + I : L;
    const bool situation = MitSituation(id);
    const bool holz = Holz(id);
    const int grenze = (id == 31 || id == 39) ? 24 : holz ? 22 : 25;
    const bool kompakt = anzahl <= grenze;

    std::fputs("#SHOWTABLE\n", f);
    std::fprintf(f, "0 1 %d\n", situation ? 2 : 1);
    if (g)
        std::fprintf(f, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n", g->Nummer, n->Nummer);
    else
        std::fprintf(f, " ╬HLastkollektive zum Nachweis %d╬r\n", n->Nummer);
    std::fputs(" Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n", f);
    if (situation)
        std::fputs(" BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n", f);

    if (kompakt) {
        const int spalten = imp && situation ? 3 : 2;
        std::fprintf(f, "1 0 -1 -1 %d", spalten);
        if (anzahl > 17) std::fputs(" 0 0 0 0 0 0 0 2", f);
        std::fputs("\n", f);
        std::fprintf(f, "6.0 %.1f", 5.0 * L + 6.7);
        if (spalten == 3) std::fprintf(f, " %.1f", 5.0 * anzahl + 8.0);
        std::fputs("\n", f);
        std::fputs("  LK  ", f);
        for (const NW_LASTFALL& lf : l.Lastfaelle) std::fprintf(f, "%4d ", lf.Nummer);
        if (imp) {
            std::fputs(" ", f);
            for (const NW_IMPERFEKTION& i : l.Imperfektionen) std::fprintf(f, "%4d ", -i.Nummer);
        }
        if (holz)
            std::fputs("   BS  k╬\\mod╬r  └╬\\M╬r", f);
        else if (situation)
            std::fputs("   BS", f);
        std::fputs("\n", f);
        const NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv;
        for (int j = 0; j < n->AnzahlLastkollektive && k; ++j, k = k->next) {
            std::fprintf(f, "%5d  ", k->Nummer);
            for (const NW_LASTFALL& lf : l.Lastfaelle) Feld(f, k, lf.Nummer);
            if (imp) {
                std::fputs(" ", f);
                for (const NW_IMPERFEKTION& i : l.Imperfektionen) Feld(f, k, -i.Nummer);
            }
            const char* bs = Bemessungssituation(k);
            if (situation) std::fprintf(f, "  %s", bs);
            if (holz) {
                std::fprintf(f, "  %.2f", NW_MaxLastfallBeiwert(static_cast<int>(k->Zeilen.size()), k->Zeilen.data()));
                std::fprintf(f, " %.2f", Materialfaktor(bs));
            }
            std::fputs("\n", f);
        }
    } else {
        std::fputs("1 0 -1 -1 3\n", f);
        std::fputs("0.0 4.0 10.0\n", f);
        std::fputs("  LF  Fakt.\n", f);
        const NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv;
        for (int j = 0; j < n->AnzahlLastkollektive && k; ++j, k = k->next) {
            std::fputs(" ╬{╬R0xf00} ╬b", f);
            std::fprintf(f, "LK %d:", k->Nummer);
            if (situation) std::fprintf(f, " (%s)", Bemessungssituation(k));
            std::fputs("╬r\n", f);
            if (holz)
                std::fprintf(f, " ╬{╬R0xf00} kmod=%.2f╬r\n",
                             NW_MaxLastfallBeiwert(static_cast<int>(k->Zeilen.size()), k->Zeilen.data()));
            for (const NW_LkZeile& z : k->Zeilen) std::fprintf(f, " %3d %5.2f\n", z.Lastfall, z.Faktor);
        }
    }
    std::fputs("#END_OF_TEXT\n\n", f);
    return 1;
}

int Zav_LkTabelle_Zeilenweise(std::FILE* f) {
    const NW_NACHWEIS* n = NW_Editor().Nachweis;
    if (!f) return -1;
    const NW_Laststruktur& l = NW_Listen();
    const int L = static_cast<int>(l.Lastfaelle.size());
    // The block of the load cases is W characters wide; the imperfections follow it.
    const int W = L < 5 ? 24 : 5 * L + 1;
    auto auffuellen = [f](int geschrieben, int breite) {
        for (int i = geschrieben; i < breite; ++i) std::fputc(' ', f);
    };
    std::fputs("#SHOWTABLE\n", f);
    std::fputs("0 1 0\n", f);
    std::fputs(" generierte Lastkollektive (zeilenweise)\n", f);
    std::fputs("2 0 -1 -1 2\n", f);
    std::fprintf(f, "6.0 %f\n", static_cast<double>(W + 6));
    std::fputs(" Last-  Faktoren der Lastfälle  ", f);
    if (!l.Imperfektionen.empty()) {
        auffuellen(24, W);
        std::fputs("Imperfekt.\n", f);
    } else {
        std::fputs("\n", f);
    }
    std::fputs(" koll.", f);
    for (const NW_LASTFALL& lf : l.Lastfaelle) std::fprintf(f, "%5d", lf.Nummer);
    auffuellen(5 * L, W);
    for (const NW_IMPERFEKTION& i : l.Imperfektionen) std::fprintf(f, "%5d", i.Nummer);
    std::fputs("\n", f);
    auto feld = [f](const NW_LASTKOLLEKTIV* k, int nummer) {
        if (const NW_LkZeile* z = Zeile(k, nummer))
            std::fprintf(f, " %.2f", z->Faktor);
        else
            std::fputs("  -  ", f);
    };
    const NW_LASTKOLLEKTIV* k = n ? n->ErstesLastkollektiv : nullptr;
    for (int j = 0; n && j < n->AnzahlLastkollektive && k; ++j, k = k->next) {
        std::fprintf(f, "%5d  ", j + 1);
        for (const NW_LASTFALL& lf : l.Lastfaelle) feld(k, lf.Nummer);
        auffuellen(5 * L, W);
        for (const NW_IMPERFEKTION& i : l.Imperfektionen) feld(k, -i.Nummer);
        std::fputs("\n", f);
    }
    return std::fputs("#END_OF_TEXT\n\n", f);
}
