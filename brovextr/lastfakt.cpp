#include "brovextr/lastfakt.h"

#include <new>

#include "brovextr/einwstru.h"
#include "brovextr/einwtrans.h"
#include "brovextr/nwlisten.h"
#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr int kStandardCodes = 30;

struct LastFaktZustand {
    double psi[kStandardCodes] = {};
    double gamma[kStandardCodes] = {};
    int definiert = 0;
    int verfuegbar = 0;
    std::vector<LASTFALL_FAKTOR> zeilen;
    int typ = 0;
    int ansicht = 0;
    int modus = 0;
};

LastFaktZustand& Z() {
    static LastFaktZustand z;
    return z;
}

LASTFALL_FAKTORTABELLE* NeueTabelle() { return new (std::nothrow) LASTFALL_FAKTORTABELLE; }

}  // namespace

void Set_Lastfall_Standardfaktoren(int n, const double* psi, const double* gamma) {
    LastFaktZustand& z = Z();
    if (n > 0 && psi && gamma) {
        const int m = n < kStandardCodes ? n : kStandardCodes;
        for (int i = 0; i < m; ++i) {
            z.psi[i] = psi[i];
            z.gamma[i] = gamma[i];
        }
    }
    z.definiert = 1;
    z.verfuegbar = 1;
}

void Lade_Lastfall_Faktortabelle(const LASTFALL_FAKTORTABELLE* tabelle) {
    NW_Laststruktur& l = NW_Listen();
    if (l.Lastfaelle.empty()) return;
    LastFaktZustand& z = Z();
    z.zeilen.assign(l.Lastfaelle.size(), LASTFALL_FAKTOR{});
    for (std::size_t i = 0; i < l.Lastfaelle.size(); ++i) {
        NW_LASTFALL& lf = l.Lastfaelle[i];
        LASTFALL_FAKTOR& r = z.zeilen[i];
        r.Lastfall = lf.Nummer;
        lf.Ausgewaehlt = 0;
        if (!tabelle) continue;
        for (const LASTFALL_FAKTOR& t : tabelle->Zeilen) {
            if (t.Lastfall != lf.Nummer) continue;
            r.Psi = t.Psi;
            r.Gamma = t.Gamma;
            r.Faktor = r.Psi * r.Gamma;
            lf.Ausgewaehlt = 1;
            break;
        }
    }
}

LASTFALL_FAKTORTABELLE* Make_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* alt) {
    Free_Lastfall_Faktortabelle(alt);
    LASTFALL_FAKTORTABELLE* t = NeueTabelle();
    if (!t) return nullptr;
    const NW_Laststruktur& l = NW_Listen();
    const LastFaktZustand& z = Z();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i)
        if (l.Lastfaelle[i].Ausgewaehlt) t->Zeilen.push_back(z.zeilen[i]);
    t->Anzahl = static_cast<int>(t->Zeilen.size());
    t->Typ = z.typ;
    return t;
}

LASTFALL_FAKTORTABELLE* Make_Lastfall_Standardtabelle() {
    LastFaktZustand& z = Z();
    if (!z.definiert) return nullptr;
    Transfer_Laststruktur_Nachweise(0);
    Lade_Lastfall_Faktortabelle(nullptr);
    int h = Count_Ordner_Ueberlagerungstyp(116);
    int t = Count_Lastfaelle_Ueberlagerungstyp(118);
    if (h < 1) h = 1;
    if (t < 1) t = 1;
    NW_Laststruktur& l = NW_Listen();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i) {
        NW_LASTFALL& lf = l.Lastfaelle[i];
        const int c = lf.Ordner ? lf.Ordner->Art : 0;
        if (c < 101 || c > 100 + kStandardCodes) continue;
        LASTFALL_FAKTOR& r = z.zeilen[i];
        r.Psi = z.psi[c - 101];
        r.Gamma = z.gamma[c - 101];
        if (c == 117) r.Gamma /= h;
        if (c == 118) r.Gamma /= t;
        r.Faktor = r.Psi * r.Gamma;
        lf.Ausgewaehlt = r.Faktor > 0 ? 1 : 0;
    }
    const int typ = z.typ;
    z.typ = 1;
    LASTFALL_FAKTORTABELLE* tab = Make_Lastfall_Faktortabelle(nullptr);
    z.typ = typ;
    if (tab) tab->Typ = 1;
    return tab;
}

void Lastfall_Faktoren_Abgleichen() {
    LastFaktZustand& z = Z();
    const NW_Laststruktur& l = NW_Listen();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i) {
        if (!l.Lastfaelle[i].Ausgewaehlt) continue;
        LASTFALL_FAKTOR& r = z.zeilen[i];
        if (z.modus == 0) {
            if (r.Psi == 0) r.Psi = 1.0;
            if (r.Gamma == 0) r.Gamma = 1.0;
            r.Faktor = r.Gamma * r.Psi;
        } else if (r.Faktor == 0) {
            r.Faktor = r.Psi = r.Gamma = 1.0;
        } else if (r.Faktor >= 1.0) {
            r.Psi = 1.0;
            r.Gamma = r.Faktor;
        } else {
            r.Psi = r.Faktor;
            r.Gamma = 1.0;
        }
    }
}

LASTFALL_FAKTORTABELLE* Refresh_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle) {
    LastFaktZustand& z = Z();
    Transfer_Laststruktur_Nachweise(0);
    if (tabelle) {
        if (tabelle->Typ == 0) {
            Lade_Lastfall_Faktortabelle(tabelle);
            z.typ = 0;
            return Make_Lastfall_Faktortabelle(tabelle);
        }
        const int typ = tabelle->Typ;
        Free_Lastfall_Faktortabelle(tabelle);
        if (typ == 1) {
            z.typ = 1;
            return Make_Lastfall_Standardtabelle();
        }
        z.typ = 0;
        return nullptr;
    }
    if (z.verfuegbar == 0) return nullptr;
    if (z.verfuegbar == 1) {
        z.typ = 1;
        return Make_Lastfall_Standardtabelle();
    }
    z.typ = 0;
    return nullptr;
}

LASTFALL_FAKTORTABELLE* Reset_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle, int typ) {
    Free_Lastfall_Faktortabelle(tabelle);
    if (typ == 1) {
        LASTFALL_FAKTORTABELLE* t = Make_Lastfall_Standardtabelle();
        if (t) Z().typ = t->Typ;
        return t;
    }
    Z().typ = 0;
    return nullptr;
}

int Schreib_Lastfall_Faktortabelle(FILE* f, const LASTFALL_FAKTORTABELLE* tabelle) {
    if (!f || !tabelle) return 0;
    if (std::fprintf(f, " %d %d\n", tabelle->Anzahl, tabelle->Typ) < 0) return 0;
    for (int i = 0; i < tabelle->Anzahl && i < static_cast<int>(tabelle->Zeilen.size()); ++i) {
        const LASTFALL_FAKTOR& r = tabelle->Zeilen[static_cast<std::size_t>(i)];
        if (std::fprintf(f, " %d %.2f %.2f\n", r.Lastfall, r.Psi, r.Gamma) < 0) return 0;
    }
    return 1;
}

LASTFALL_FAKTORTABELLE* Lies_Lastfall_Faktortabelle(FILE* f, LASTFALL_FAKTORTABELLE* alt) {
    // The old table is kept until the new one is complete: a damaged text loses nothing.
    if (!f) return alt;
    int anzahl = 0, typ = 0;
    if (std::fscanf(f, "%d %d", &anzahl, &typ) != 2) return alt;
    LASTFALL_FAKTORTABELLE* t = NeueTabelle();
    if (!t) return alt;
    t->Typ = typ;
    for (int i = 0; i < anzahl; ++i) {
        LASTFALL_FAKTOR r;
        if (std::fscanf(f, "%d%lf%lf", &r.Lastfall, &r.Psi, &r.Gamma) != 3) {
            Free_Lastfall_Faktortabelle(t);
            return alt;
        }
        r.Faktor = r.Psi * r.Gamma;
        t->Zeilen.push_back(r);
    }
    t->Anzahl = static_cast<int>(t->Zeilen.size());
    Free_Lastfall_Faktortabelle(alt);
    return t;
}

void Free_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle) { delete tabelle; }

void Zeige_Verkehrslast_Hinweis(int sva, int* y) {
    static const char* const zeilen[] = {
        "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten",
        "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten",
        "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen.",
        "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte",
        "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.",
    };
    if (!y) return;
    const int farbe = Nearest_Color_Index(100, 160, 180);
    for (const char* z : zeilen) {
        SVA_AddText(sva, 15, *y, z, 4098, farbe, 0);
        *y += 11;
    }
}

void Zeige_Lastfall_Hinweis(int sva, int* y) {
    if (Z().typ == 1) Zeige_Verkehrslast_Hinweis(sva, y);
}

const std::vector<LASTFALL_FAKTOR>& Get_Lastfall_Arbeitszeilen() { return Z().zeilen; }
int Get_Lastfall_Faktortyp() { return Z().typ; }
void Set_Lastfall_Faktortyp(int typ) { Z().typ = typ; }
void Set_Lastfall_Editiermodus(int modus) { Z().modus = modus; }
void Set_Lastfall_Arbeitszeile(int i, double psi, double gamma, double faktor) {
    LastFaktZustand& z = Z();
    if (i < 0 || i >= static_cast<int>(z.zeilen.size())) return;
    z.zeilen[static_cast<std::size_t>(i)].Psi = psi;
    z.zeilen[static_cast<std::size_t>(i)].Gamma = gamma;
    z.zeilen[static_cast<std::size_t>(i)].Faktor = faktor;
}

void Reset_LastFakt_Zustand() { Z() = LastFaktZustand{}; }

TALP_MODULE_RESET(Checks, "brovextr/lastfakt", Reset_LastFakt_Zustand)
