// The load library's side of the editors: the global load model and check group, the sections written for
// and read back from the action and check editors, the synchronisation of the checks and the editor runs.
#include "lastaustausch/brovnchw.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/ienv.h"
#include "lastaustausch/einwkarst.h"
#include "lastmodell/brovextr.h"
#include "lastmodell/brovgpfc.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/lastio.h"
#include "lastmodell/nwgncalc.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwstru.h"
#include "laststruktur/einwtrans.h"
#include "laststruktur/einwverw.h"
#include "laststruktur/einwzav.h"
#include "nachweisverw/nwaustsch.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfenster.h"
#include "nachweisverw/nwrechen.h"
#include "nachweisverw/nwzav.h"
#include "nad/inaddialog.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct NchwZustand {
    EinwirkungsGruppe* modell = nullptr;
    NachweisGruppe* nachweise = nullptr;
    Austausch_Einstellungen einstellungen;
    NachweisErzeugtFkt nachweisHook = nullptr;
    AustauschFehlerFkt fehlerHook = nullptr;
};

NchwZustand& Zustand() {
    static NchwZustand z;
    return z;
}

void Fehler_Melden(int code) {
    if (Zustand().fehlerHook) Zustand().fehlerHook(code);
}

bool IstRegel(LastkollektivGruppe* lg) { return lg->Art == 100 && Get_LastkollektivGruppe_Generierung(lg); }

// The load-collective groups that the section does not carry (every group that is not a
// generation rule) move from the checks of the old group to the checks of the same number read
// back, at their old place among the groups.
void Gruppen_Uebernehmen(NachweisGruppe* alt, NachweisGruppe* neu) {
    for (int i = 0; i < Count_Nachweise(alt); ++i) {
        Nachweis* a = Get_Nachweis(alt, i);
        Nachweis* n = Find_Nachweis_Nummer(neu, a->Nummer);
        if (!n) continue;
        for (int j = 0; j < Count_LastkollektivGruppen(a);) {
            LastkollektivGruppe* lg = Get_LastkollektivGruppe(a, j);
            if (IstRegel(lg)) {
                ++j;
                continue;
            }
            Remove_LastkollektivGruppe(a, j);
            int ziel = std::min(j, Count_LastkollektivGruppen(n));
            if (!Insert_LastkollektivGruppe(n, ziel, lg)) {
                Insert_LastkollektivGruppe(a, j++, lg);
                continue;
            }
            lg->BesitzerNachweis = n;
            if (lg->Ops && lg->Ops->Count && lg->Ops->Get && lg->Art == 0)
                for (int k = 0; k < lg->Ops->Count(lg, lg->Ops); ++k)
                    if (Lastkollektiv* lk = lg->Ops->Get(lg, k, lg->Ops)) lk->BesitzerNachweis = n;
            n->Flagwort |= 4;
        }
    }
}

constexpr int kImperfektionen = 2;   // action flag: holds the imperfections
constexpr int kErmuedung = 0x10000;  // action flag: fatigue relevant
constexpr int kInaktiv = 0x1000;     // check flag word

std::string NameOder(const LastName* k, const char* leer) {
    return k->Name && !k->Name->empty() ? *k->Name : std::string(leer);
}

// A name between « and », as the editors read it: a « or » inside it would end it early (and the
// editor would refuse the section), so it goes out as '"', as the editors write theirs; the
// read-back gives an unchanged name its « and » again.
void Name(std::FILE* f, const LastName* k) {
    std::string n = NameOder(k, " ");
    for (char& c : n)
        if (c == '«' || c == '»') c = '"';
    std::fprintf(f, " «%s»\n", n.c_str());
}

bool IstBehaelter(const Einwirkung* e) { return (e->Flags & kImperfektionen) != 0; }

std::string Ohne_Endblanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int Objektnummer(const LastName* o) {
    if (!o) return 0;
    return o->Nummer > 50000 ? -(o->Nummer - 50000) : o->Nummer;
}

Brov_Nachweis_Data* Gruppendaten(const Nachweis* n) {
    Nachweis_Data* d = Get_Nachweis_Daten(n);
    return d ? static_cast<Brov_Nachweis_Data*>(d->Extra) : nullptr;
}

// A scratch file of the component ("KRST.TMP"), removed by the destructor.
struct Tempdatei {
    char pfad[261] = {};
    bool ok = false;
    Tempdatei() { ok = MakeComponentFileName(pfad, "KRST.TMP", sizeof pfad) != nullptr; }
    ~Tempdatei() {
        if (ok) std::remove(pfad);
    }
    std::FILE* Oeffne(const char* modus) const { return ok ? std::fopen(pfad, modus) : nullptr; }
};

}  // namespace

EinwirkungsGruppe* Get_Lastmodell() { return Zustand().modell; }
void Set_Lastmodell(EinwirkungsGruppe* g) {
    if (Zustand().modell != g) Destroy_EinwirkungsGruppe(Zustand().modell);
    Zustand().modell = g;
}
void Set_Lastmodell_Extern(EinwirkungsGruppe* g) { Zustand().modell = g; }
NachweisGruppe* Get_Globale_NachweisGruppe() { return Zustand().nachweise; }
void Set_Globale_NachweisGruppe(NachweisGruppe* g) {
    if (Zustand().nachweise != g) Destroy_NachweisGruppe(Zustand().nachweise);
    Zustand().nachweise = g;
}
Austausch_Einstellungen& Get_Austausch_Einstellungen() { return Zustand().einstellungen; }

void Reset_BrovNchw_Zustand() {
    Set_Globale_NachweisGruppe(nullptr);
    Set_Lastmodell(nullptr);
    Zustand() = NchwZustand();
}

void Init_Nachweis_DefDatei() {
    Austausch_Einstellungen& e = Zustand().einstellungen;
    if (e.DateiUebergeben) return;
    NW_SetDefinitionsDatei(e.Definitionsdatei);
    e.DateiUebergeben = true;
}

bool Write_KARST_EINWIRKUNGEN(std::FILE* f) {
    if (!f) return false;
    EinwirkungsGruppe* g = Zustand().modell;
    int familie = Zustand().einstellungen.Normfamilie;
    const EinwKarst_Details& details = Get_EinwKarst_Details();
    std::fprintf(f, "\n%s %d\n", "EINWIRK-2003", 6);
    std::vector<Einwirkung*> aktionen, behaelter;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        (IstBehaelter(e) ? behaelter : aktionen).push_back(e);
    }
    // Only a group with neither actions nor imperfections goes out empty: imperfections alone still
    // go out (and come back), where an empty section would have the read-back sweep them away.
    if (aktionen.empty() && behaelter.empty()) {
        std::fprintf(f, " 0 0 0 0 0 0 0 %d\n -1\n -1\n -1\n", familie);
    } else {
        int maxA = 0, ohneA = 0, nL = 0, maxL = 0, ohneL = 0, nI = 0, maxI = 0, ohneI = 0, nO = 0;
        for (Einwirkung* e : aktionen) {
            if (e->LfdNr > 0)
                maxA = std::max(maxA, e->LfdNr);
            else
                ++ohneA;
            nO += Count_TeilEinwirkungsGruppen(e);
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
                ++nL;
                if (t->LfdNr > 0)
                    maxL = std::max(maxL, t->LfdNr);
                else
                    ++ohneL;
            }
        }
        for (Einwirkung* e : behaelter)
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
                ++nI;
                if (t->LfdNr > 50000)
                    maxI = std::max(maxI, t->LfdNr - 50000);
                else
                    ++ohneI;
            }
        std::fprintf(f, " %d %d %d %d %d %d %d %d\n", static_cast<int>(aktionen.size()), maxA + ohneA, nL, maxL + ohneL,
                     nI, maxI + ohneI, nO, familie);
        for (Einwirkung* e : aktionen) {
            if (e->LfdNr <= 0) e->LfdNr = ++maxA;
            if (e->Klasse <= 0) e->Klasse = e->Flagwort != 0 ? 2 : 1;
            if (e->Typ <= 0) e->Typ = 1;
            auto letztes = details.AktionLetztesFeld.find(e->LfdNr);
            std::fprintf(f, " %d %d %d %d %d %d %d %d", e->LfdNr, e->Nummer, e->Klasse, e->Typ,
                         (e->Flags & kErmuedung) ? 1 : 0, e->Einstellung & 0xF, (e->Einstellung >> 24) & 1,
                         letztes == details.AktionLetztesFeld.end() ? 2 : letztes->second);
            Name(f, e);
        }
        std::fputs(" -1\n", f);
        // The editor resolves folder references by position in this list.
        std::map<const TeilEinwirkungsGruppe*, int> position;
        for (Einwirkung* e : aktionen)
            for (int j = 0; j < Count_TeilEinwirkungsGruppen(e); ++j) {
                int p = static_cast<int>(position.size()) + 1;
                position[Get_TeilEinwirkungsGruppe(e, j)] = p;
            }
        auto ordnerNr = [&position](const TeilEinwirkungsGruppe* o) {
            auto i = o ? position.find(o) : position.end();
            return i == position.end() ? 0 : i->second;
        };
        for (std::size_t a = 0; a < aktionen.size(); ++a)
            for (int j = 0; j < Count_TeilEinwirkungsGruppen(aktionen[a]); ++j) {
                TeilEinwirkungsGruppe* o = Get_TeilEinwirkungsGruppe(aktionen[a], j);
                // The editor's codes: 1 alternative, 2 bridge, 999 split by sections (the kind 0 its
                // code 999 is read into, whose load cases superpose as split ones), 0 additive.
                int code = o->Flagwort == 30 ? 1 : o->Flagwort == 1000 ? 2 : o->Flagwort == 0 ? 999 : 0;
                std::size_t p = static_cast<std::size_t>(ordnerNr(o)) - 1;
                int letztes = p < details.OrdnerLetztesFeld.size() ? details.OrdnerLetztesFeld[p] : 2;
                std::fprintf(f, " %d %d 0 0 %d %d %d", code, o->Ordnertyp, ordnerNr(o->Eltern), static_cast<int>(a),
                             letztes);
                Name(f, o);
            }
        std::fputs(" -1\n", f);
        for (std::size_t a = 0; a < aktionen.size(); ++a)
            for (int j = 0; j < Count_TeilEinwirkungen(aktionen[a]); ++j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(aktionen[a], j);
                if (t->LfdNr <= 0) t->LfdNr = ++maxL;
                int art = t->Flagwort;
                bool alternativ = art >= 30 && art <= 55;
                int code = alternativ ? 2 : art != 0 ? 1 : 999;
                std::fprintf(f, " %d %d %d %d %d %d", t->LfdNr, t->Nummer, code, alternativ ? art - 29 : 1,
                             static_cast<int>(a), ordnerNr(t->Ordner));
                Name(f, t);
            }
        std::fputs(" -1\n", f);
        for (Einwirkung* e : behaelter)
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
                if (t->LfdNr <= 50000) t->LfdNr = 50000 + ++maxI;
                auto d = details.Imperf.find(t->LfdNr - 50000);
                if (d == details.Imperf.end()) {
                    std::fprintf(f, " %d %d 1 0 0 0 0.0 0.0", t->LfdNr - 50000, t->Nummer - 50000);
                    Name(f, t);
                } else {
                    const EinwKarst_Imperfektion& i = d->second;
                    std::fprintf(f, " %d %d %d %d %d %d %f %f", t->LfdNr - 50000, t->Nummer - 50000, i.Typ,
                                 static_cast<int>(i.Zeilen.size()), i.Reserve, i.Eigenform, i.Ausmitte, i.Kriechzahl);
                    Name(f, t);
                    for (const auto& [nr, faktor] : i.Zeilen) std::fprintf(f, "     %d %f\n", nr, faktor);
                }
            }
    }
    std::fputs(" -1\n", f);
    for (int i = 0; i < 10; ++i) {
        std::fprintf(f, " %d «%s»\n", i, details.Gruppennamen[static_cast<std::size_t>(i)].c_str());
    }
    std::fputs(" -1\n", f);
    return std::ferror(f) == 0;
}

bool Write_KARST_NACHWEISE(std::FILE* f) {
    if (!f) return false;
    NachweisGruppe* g = Zustand().nachweise;
    std::fprintf(f, "\n%s %d\n%d\n", "NACHWEISE-2003", Count_Nachweise(g), 4);
    for (int i = 0; i < Count_Nachweise(g); ++i) {
        Nachweis* n = Get_Nachweis(g, i);
        std::vector<LastkollektivGruppe*> regeln;
        for (int j = 0; j < Count_LastkollektivGruppen(n); ++j) {
            LastkollektivGruppe* lg = Get_LastkollektivGruppe(n, j);
            if (IstRegel(lg)) regeln.push_back(lg);
        }
        int nE = Count_Extremierungen(n), nK = Count_Lastkollektive(n);
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d", n->Nummer, n->Typ, (n->Flagwort & kInaktiv) ? 0 : 1, nE, nK,
                     static_cast<int>(regeln.size()), n->Bereichsmodus[0], n->Bereichsmodus[1], n->Bereichsmodus[2]);
        Name(f, n);
        for (const std::vector<int>& liste : n->Bereichsliste) {
            std::fprintf(f, " %d", static_cast<int>(liste.size()));
            for (int x : liste) std::fprintf(f, " %d", x);
        }
        std::fputc('\n', f);
        Nachweis_Data* d = Get_Nachweis_Daten(n);
        int werte[20] = {};
        int m = d ? NW_OptionswerteSammeln(d->Typ, d->Ints.data(), d->AnzahlInts, werte, 20) : 0;
        std::fprintf(f, "%d\n", m);
        for (int k = 0; k < m; ++k) std::fprintf(f, "%d\n", werte[k]);
        const Brov_Nachweis_Data* b = Gruppendaten(n);
        for (int k = 0; k < nE; ++k) {
            Extremierung* r = Get_Extremierung(n, k);
            // Elements without object are left out: a line " 0 0 0 0 0" would fail the read-back.
            std::vector<const ExtremierungsElement*> el;
            for (int e = 0; e < Count_ExtremierungsElemente(r); ++e)
                if (Get_ExtremierungsElement(r, e)->Objekt) el.push_back(Get_ExtremierungsElement(r, e));
            std::fprintf(f, " %d %d %d", r->Nummer, static_cast<int>(el.size()), (r->Flagwort & 0x20000) ? 1 : 2);
            const int* z = b && k < b->AnzahlZeilen ? Get_Brov_Nachweis_Zeile(b, k) : nullptr;
            if (z && z[0] == r->Nummer) {
                for (int v = 2; v < 12; ++v) std::fprintf(f, " %d", z[v]);
            } else {
                std::fprintf(f, " %d -1 %d 0 -1 -1 -1 -1 0 0", (r->Flagwort & 0x10000) ? 4 : -1,
                             (r->Flagwort & 2) ? 1 : 0);
            }
            Name(f, r);
            for (const ExtremierungsElement* e : el)
                std::fprintf(f, " %d %f %f %f %f\n", Objektnummer(e->Objekt), e->PsiLead, e->Psi, e->GammaSup,
                             e->GammaInf);
        }
        for (int j = 0; j < nK; ++j) {
            Lastkollektiv* k = Get_Lastkollektiv(n, j);
            std::vector<const LastkollektivElement*> el;
            for (int e = 0; e < Count_LastkollektivElemente(k); ++e)
                if (Get_LastkollektivElement(k, e)->Objekt) el.push_back(Get_LastkollektivElement(k, e));
            std::fprintf(f, " %d %d", k->Nummer, static_cast<int>(el.size()));
            int zeile = nE + j;
            const int* z = b && zeile < b->AnzahlZeilen ? Get_Brov_Nachweis_Zeile(b, zeile) : nullptr;
            bool mitZeile = z && z[0] == k->Nummer;
            if (mitZeile) {
                for (int v = 2; v < 12; ++v) std::fprintf(f, " %d", z[v]);
            } else {
                std::fputs(" -1 -1 0 0 -1 -1 -1 -1 0 0", f);
            }
            Name(f, k);
            const int* paare = mitZeile ? Get_Brov_Nachweis_LkSup(b, zeile) : nullptr;
            int anzahlPaare = paare ? b->AnzahlLkSup - z[1] : 0;
            for (std::size_t e = 0; e < el.size(); ++e) {
                int nr = Objektnummer(el[e]->Objekt), zweiter = 1;
                if (paare && static_cast<int>(e) < anzahlPaare) {
                    const auto& p = b->LkSup[static_cast<std::size_t>(z[1]) + e];
                    if (p[0] == nr) zweiter = p[1];
                }
                std::fprintf(f, " %d %d %f %f\n", nr, zweiter, el[e]->Faktor2, el[e]->Faktor1);
            }
        }
        for (LastkollektivGruppe* lg : regeln) {
            const BROV_LGRP_FCT_0* r = Get_LastkollektivGruppe_Generierung(lg);
            std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d", lg->Nummer, r->AnzahlGeneriert, r->AnzahlZeilen,
                         r->EinstellungA, r->EinstellungB, r->StaendigWahl, r->Option[0], r->Option[1], r->Option[2],
                         r->Option[3], r->Option[4]);
            Name(f, lg);
            for (int z = 0; z < r->AnzahlZeilen && 4 * z + 3 < static_cast<int>(r->Zeilen.size()); ++z)
                std::fprintf(f, "%d %d %d %d\n", r->Zeilen[4 * z], r->Zeilen[4 * z + 1], r->Zeilen[4 * z + 2],
                             r->Zeilen[4 * z + 3]);
            // The section's factor-table header gives the load-case rows before the action rows; the
            // rows themselves follow in the table's order: actions, load cases, imperfections.
            std::fprintf(f, "%d %d %d %d %d\n", r->Tabellengroesse[1], r->Tabellengroesse[0], r->Tabellenschalter1,
                         r->Tabellenschalter2, r->Tabellengroesse[2]);
            for (const LkFaktorzeile& t : r->Tabelle)
                std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", t.Art, t.Referenz, t.Faktor[0], t.Faktor[1], t.Faktor[2],
                             t.Faktor[3]);
        }
    }
    if (const BROV_NACHWEIS_GRUPPE* p = Get_BROV_NACHWEIS_GRUPPE(g)) {
        std::fprintf(f, "Snow: %d\n", p->Schnee);
        std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", p->Stahl_Regel, p->Staendig_Wahl,
                     p->GammaC_Grund, p->GammaS_Grund, p->GammaC_Aussergewoehnlich, p->GammaS_Aussergewoehnlich,
                     p->GammaC_Ermuedung, p->GammaS_Ermuedung, p->GammaC_Erdbeben, p->GammaS_Erdbeben);
        std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", p->Holz_Nutzungsklasse, p->Holz_GammaM_Standard,
                     p->Holz_Kmod_Standard, p->Holz_Schalter4, p->GammaM_Grund, p->GammaM_Erdbeben,
                     p->GammaM_Aussergewoehnlich, p->Kdef);
        for (double k : p->Kmod) std::fprintf(f, " %.2f", k);
        std::fputc('\n', f);
        std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", p->Durchbiegung_Standard, p->Durchbiegung[0],
                     p->Durchbiegung[1], p->Durchbiegung[2], p->Durchbiegung[3], p->Durchbiegung[4],
                     p->Durchbiegung[5]);
    } else {
        std::fprintf(f, "Snow: %d\n", (Zustand().einstellungen.Nachweisoptionen >> 2) & 1);
    }
    return std::ferror(f) == 0;
}

namespace {

struct Leser {
    std::FILE* f;
    EinwirkungsGruppe* modell;
    NachweisGruppe* g;
    int version = 4;
    int nachweisNr = 0;
    int extremierungNr = 0;
    int kollektivNr = 1000000;
    int kollektivNr2 = 0;
    int* zaehler = &kollektivNr;

    bool Zahl(int* x) { return lastio::ReadInt(f, x); }
    bool Zahlen(int* v, int n) {
        for (int i = 0; i < n; ++i)
            if (!Zahl(&v[i])) return false;
        return true;
    }
    bool Reell(double* x) { return lastio::ReadDouble(f, x); }
    // Whether n rows of at least the given bytes can still follow in the file: a count read from
    // the file is never taken for an allocation before its rows are there.
    bool Platz(long long n, long long bytesJeZeile) {
        if (n <= 0) return true;
        const long pos = std::ftell(f);
        if (pos < 0 || std::fseek(f, 0, SEEK_END) != 0) return false;
        const long ende = std::ftell(f);
        if (std::fseek(f, pos, SEEK_SET) != 0) return false;
        return ende >= pos && n <= (ende - pos) / bytesJeZeile;
    }
    bool Name(std::string* s) {
        std::string puffer;
        if (Env_ReadQuoted(f, &puffer) < 0) return false;
        *s = Ohne_Endblanks(std::move(puffer));
        return true;
    }
    // The section names objects by number only.  A number two actions (or two load cases) share
    // cannot say which one the element meant: it is taken as an object that does not exist, so
    // the read fails and the checks keep the objects they held, instead of one of them silently
    // changing to the other.
    LastName* Objekt(int art, int nummer) {
        LastName* gefunden = nullptr;
        const int gesucht = art == 1 || nummer >= 0 ? nummer : Imperfektion_Nummer_Intern(-nummer);
        for (int i = 0; i < Count_Einwirkungen(modell); ++i) {
            Einwirkung* e = Get_Einwirkung(modell, i);
            if (art == 1) {
                if (e->Nummer != gesucht) continue;
                if (gefunden) return nullptr;
                gefunden = e;
                continue;
            }
            for (int j = 0; j < Count_TeilEinwirkungen(e); ++j) {
                TeilEinwirkung* t = Get_TeilEinwirkung(e, j);
                if (t->Nummer != gesucht) continue;
                if (gefunden) return nullptr;
                gefunden = t;
            }
        }
        return gefunden;
    }
    static int SonderBits(const LastName* o, int art) {
        const Einwirkung* e =
            art == 1 ? static_cast<const Einwirkung*>(o) : static_cast<const TeilEinwirkung*>(o)->Aktion;
        if (!e) return 0;
        return e->Klasse == 6 ? 0x100000 : e->Klasse == 7 ? 0x200000 : 0;
    }

    bool Nachweis1() {
        int v[9];
        std::string name;
        if (!Zahlen(v, 9) || !Name(&name)) return false;
        int flags = (v[3] > 0 ? 1 : 0) | (v[4] > 0 ? 2 : 0) | (v[5] > 0 ? 4 : 0) | (v[2] == 0 ? kInaktiv : 0);
        Nachweis* n = New_Nachweis(g, flags, v[0], ++nachweisNr, name.c_str(), v[1], nullptr);
        if (!n) return false;
        for (int s = 0; s < 3; ++s) {
            n->Bereichsmodus[s] = v[6 + s];
            int k, x;
            if (!Zahl(&k)) return false;
            for (int i = 0; i < k; ++i) {
                if (!Zahl(&x)) return false;
                n->Bereichsliste[s].push_back(x);
            }
        }
        // The host's hook may choose the numbering of this check's collectives.
        zaehler = &kollektivNr;
        if (Zustand().nachweisHook && (Zustand().nachweisHook(n) & 1)) zaehler = &kollektivNr2;
        int m;
        if (!Zahl(&m)) return false;
        std::vector<int> werte;
        for (int i = 0; i < m; ++i) {
            int x;
            if (!Zahl(&x)) return false;
            if (i < 20) werte.push_back(x);
        }
        Nachweis_Data* d = Get_Nachweis_Daten(n);
        if (d && !werte.empty())
            NW_OptionswerteVerteilen(d->Typ, werte.data(), static_cast<int>(werte.size()), d->Ints.data(),
                                     d->AnzahlInts);
        Brov_Nachweis_Data* b = Gruppendaten(n);
        if (b) Resize_Brov_Nachweis_Data(b, v[3] + v[4]);
        for (int k = 0; k < v[3]; ++k) {
            int w[13];
            std::string rn;
            if (!Zahlen(w, 13) || !Name(&rn)) return false;
            if (b)
                if (int* z = Use_Brov_Nachweis_Zeile(b, k)) {
                    z[0] = w[0];
                    z[1] = -1;
                    for (int i = 3; i < 13; ++i) z[i - 1] = w[i];
                }
            int art = w[5] == 1 ? 2 : 1;
            int fw = art | (w[2] == 1 ? 0x20000 : 0) | (w[3] == 4 ? 0x10000 : 0);
            Extremierung* r = New_Extremierung(n, fw, w[0], ++extremierungNr, rn.c_str());
            if (!r) return false;
            for (int e = 0; e < w[1]; ++e) {
                int nr;
                double x[4];
                if (!Zahl(&nr) || !Reell(&x[0]) || !Reell(&x[1]) || !Reell(&x[2]) || !Reell(&x[3])) return false;
                LastName* o = Objekt(art, nr);
                if (!o || !Create_ExtremierungsElement(r, art, o, x[3], x[2], x[1], x[0])) return false;
                r->Flagwort |= SonderBits(o, art);
            }
        }
        for (int j = 0; j < v[4]; ++j) {
            int w[12];
            std::string kn;
            if (!Zahlen(w, 12) || !Name(&kn)) return false;
            int* paare = nullptr;
            int zeile = v[3] + j;
            if (b)
                if (int* z = Use_Brov_Nachweis_Zeile(b, zeile)) {
                    z[0] = w[0];
                    z[1] = -1;
                    for (int i = 2; i < 12; ++i) z[i] = w[i];
                    if (w[1] > 0) paare = Use_Brov_Nachweis_LkSup(b, zeile, w[1]);
                }
            Lastkollektiv* k = New_Lastkollektiv(n, 2, w[0], ++*zaehler, kn.c_str());
            if (!k) return false;
            for (int e = 0; e < w[1]; ++e) {
                int nr, zweiter;
                double psi, gamma;
                if (!Zahl(&nr) || !Zahl(&zweiter) || !Reell(&psi) || !Reell(&gamma)) return false;
                if (paare) {
                    auto& p = b->LkSup[static_cast<std::size_t>(Get_Brov_Nachweis_Zeile(b, zeile)[1]) + e];
                    p[0] = nr;
                    p[1] = zweiter;
                }
                LastName* o = Objekt(2, nr);
                if (!o || !Create_LastkollektivElement(k, 2, o, gamma, psi)) return false;
                k->Flagwort |= SonderBits(o, 2);
            }
        }
        for (int j = 0; j < v[5]; ++j) {
            int w[11] = {};
            std::string gn;
            if (!Zahlen(w, 10) || (version >= 4 && !Zahl(&w[10])) || !Name(&gn)) return false;
            if (!Platz(w[2], 8)) return false;  // four numbers per row
            BROV_LGRP_FCT_0* r = CREATE_BROV_LGRP_FCT_0(w[2] > 0 ? w[2] : 0, 0, 0, 0);
            if (!r) return false;
            LastkollektivGruppe* lg = Create_LastkollektivGruppe(0, w[0], ++*zaehler, gn.c_str(), 100, r);
            if (!lg) {
                DESTROY_BROV_LGRP_FCT_0(r);
                return false;
            }
            if (!Add_LastkollektivGruppe(n, lg)) {
                Destroy_LastkollektivGruppe(lg);
                return false;
            }
            lg->BesitzerNachweis = n;
            r->AnzahlGeneriert = w[1];
            r->EinstellungA = w[3];
            r->EinstellungB = w[4];
            r->StaendigWahl = w[5];
            for (int i = 0; i < 5; ++i) r->Option[i] = w[6 + i];
            for (int z = 0; z < r->AnzahlZeilen; ++z)
                if (!Zahlen(&r->Zeilen[static_cast<std::size_t>(4 * z)], 4)) return false;
            int t[5];
            if (!Zahlen(t, 5)) return false;
            // Header: load-case rows, action rows, the two switches, imperfection rows; the resize
            // sets the table sizes and the table (actions, load cases, imperfections).
            const auto zeilen = [](int n) { return n > 0 ? static_cast<long long>(n) : 0LL; };
            if (!Platz(zeilen(t[0]) + zeilen(t[1]) + zeilen(t[4]), 12)) return false;  // six numbers per row
            if (!RESIZE_BROV_LGRP_FCT_0(r, r->AnzahlZeilen, t[1], t[0], t[4])) return false;
            r->Tabellenschalter1 = t[2];
            r->Tabellenschalter2 = t[3];
            for (LkFaktorzeile& z : r->Tabelle) {
                double x[4];
                if (!Zahl(&z.Art) || !Zahl(&z.Referenz) || !Reell(&x[0]) || !Reell(&x[1]) || !Reell(&x[2]) ||
                    !Reell(&x[3]))
                    return false;
                for (int i = 0; i < 4; ++i) z.Faktor[i] = static_cast<float>(x[i]);
            }
            *zaehler += std::max(0, r->AnzahlGeneriert);
        }
        return true;
    }

    void Parameter() {
        char zeile[512];
        long pos = std::ftell(f);
        bool schnee = false;
        int wert = 0;
        while (Env_ReadLine(zeile, sizeof zeile, f))
            if (!std::strncmp(zeile, "Snow:", 5)) {
                schnee = std::sscanf(zeile + 5, "%d", &wert) == 1;
                break;
            }
        if (!schnee) {
            std::fseek(f, pos, SEEK_SET);
            return;
        }
        Austausch_Einstellungen& e = Zustand().einstellungen;
        e.Nachweisoptionen = wert ? (e.Nachweisoptionen | 4) : (e.Nachweisoptionen & ~4);
        auto* p = g && Get_BROV_NACHWEIS_GRUPPE(g) ? static_cast<BROV_NACHWEIS_GRUPPE*>(g->Daten) : nullptr;
        if (!p) return;
        BROV_NACHWEIS_GRUPPE neu;
        bool ok = Env_ReadLine(zeile, sizeof zeile, f) &&
                  std::sscanf(zeile, "Para: %d %d %lf %lf %lf %lf %lf %lf %lf %lf", &neu.Stahl_Regel,
                              &neu.Staendig_Wahl, &neu.GammaC_Grund, &neu.GammaS_Grund, &neu.GammaC_Aussergewoehnlich,
                              &neu.GammaS_Aussergewoehnlich, &neu.GammaC_Ermuedung, &neu.GammaS_Ermuedung,
                              &neu.GammaC_Erdbeben, &neu.GammaS_Erdbeben) == 10;
        if (ok && version >= 4) {
            ok = Env_ReadLine(zeile, sizeof zeile, f) &&
                 std::sscanf(zeile, "Holz: %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &neu.Holz_Nutzungsklasse,
                             &neu.Holz_GammaM_Standard, &neu.Holz_Kmod_Standard, &neu.Holz_Schalter4, &neu.GammaM_Grund,
                             &neu.GammaM_Erdbeben, &neu.GammaM_Aussergewoehnlich, &neu.Kdef, &neu.Kmod[0], &neu.Kmod[1],
                             &neu.Kmod[2], &neu.Kmod[3], &neu.Kmod[4]) == 13 &&
                 Env_ReadLine(zeile, sizeof zeile, f) &&
                 std::sscanf(zeile, "more: %d %lf %lf %lf %lf %lf %lf", &neu.Durchbiegung_Standard,
                             &neu.Durchbiegung[0], &neu.Durchbiegung[1], &neu.Durchbiegung[2], &neu.Durchbiegung[3],
                             &neu.Durchbiegung[4], &neu.Durchbiegung[5]) == 7;
        }
        *p = ok ? neu : BROV_NACHWEIS_GRUPPE();
        p->Schnee = wert;
    }
};

}  // namespace

bool Read_KARST_NACHWEISE(std::FILE* f) {
    NachweisGruppe* neu = Create_NachweisGruppe();
    if (!neu) return false;
    if (!f) {
        Destroy_NachweisGruppe(neu);
        return false;
    }
    Leser l{f, Zustand().modell, neu};
    int anzahl = 0;
    bool ok = Env_FindKeyLine("NACHWEISE-2003", f, &anzahl) && l.Zahl(&l.version) && (l.version == 3 || l.version == 4);
    for (int i = 0; ok && i < anzahl; ++i) ok = l.Nachweis1();
    if (!ok) {
        Destroy_NachweisGruppe(neu);
        return false;
    }
    l.Parameter();
    Gruppen_Uebernehmen(Zustand().nachweise, neu);
    Set_Globale_NachweisGruppe(neu);
    return true;
}

namespace {

// Steps of the synchronisation that fill the check editor's lists: the load structure through the
// action editor, then the checks.  The file stays for the caller.
bool Lade_Editorlisten(const Tempdatei& t) {
    if (!t.ok) return false;
    std::FILE* f = t.Oeffne("w+");
    if (!f) return false;
    bool ok = Write_KARST_EINWIRKUNGEN(f);
    std::rewind(f);
    if (ok) Lies_EINWIRK(f);
    std::fclose(f);
    if (!ok) return false;
    Transfer_Laststruktur_Nachweise(0);
    std::remove(t.pfad);
    f = t.Oeffne("w+");
    if (!f) return false;
    ok = Write_KARST_NACHWEISE(f);
    std::rewind(f);
    ok = ok && NW_LiesNachweise(f) == 1;
    std::fclose(f);
    return ok;
}

// The objects of a check group by check: the check, then its rules, collectives and generation
// rules in list order.
std::vector<std::vector<LastName*>> Benannte(NachweisGruppe* g) {
    std::vector<std::vector<LastName*>> v;
    for (int i = 0; i < Count_Nachweise(g); ++i) {
        Nachweis* n = Get_Nachweis(g, i);
        std::vector<LastName*> l{n};
        for (int k = 0; k < Count_Extremierungen(n); ++k) l.push_back(Get_Extremierung(n, k));
        for (int k = 0; k < Count_Lastkollektive(n); ++k) l.push_back(Get_Lastkollektiv(n, k));
        for (int k = 0; k < Count_LastkollektivGruppen(n); ++k)
            if (IstRegel(Get_LastkollektivGruppe(n, k))) l.push_back(Get_LastkollektivGruppe(n, k));
        v.push_back(std::move(l));
    }
    return v;
}

using Namen = std::vector<std::vector<std::pair<int, std::string>>>;

Namen Namen_Merken(NachweisGruppe* g) {
    Namen v;
    for (const std::vector<LastName*>& l : Benannte(g)) {
        v.emplace_back();
        for (const LastName* o : l) v.back().emplace_back(o->Nummer, o->Name.value_or(""));
    }
    return v;
}

// The check editor holds a check's name in 50 characters and a rule's or collective's in 30, and
// writes a « or » as '"'.  A synchronisation opens no window, so a name that comes back as such a
// cut or changed copy of the name that went is the editor's doing: the name that went is kept.
void Namen_Zurueck(const Namen& alt, NachweisGruppe* neu) {
    std::vector<std::vector<LastName*>> jetzt = Benannte(neu);
    if (jetzt.size() != alt.size()) return;
    for (std::size_t i = 0; i < alt.size(); ++i) {
        if (jetzt[i].size() != alt[i].size()) continue;
        for (std::size_t k = 0; k < alt[i].size(); ++k) {
            const auto& [nummer, vorher] = alt[i][k];
            LastName* o = jetzt[i][k];
            if (o->Nummer != nummer || !o->Name || *o->Name == vorher) continue;
            std::string gesendet = vorher;
            for (char& c : gesendet)
                if (c == '«' || c == '»') c = '"';
            if (gesendet.compare(0, o->Name->size(), *o->Name) == 0) o->Name = vorher;
        }
    }
}

bool Abgleich_Durchfuehren() {
    const Namen alt = Namen_Merken(Zustand().nachweise);
    Tempdatei t;
    if (!Lade_Editorlisten(t)) return false;
    NW_StandardFaktorenPruefen();
    std::FILE* f = t.Oeffne("w");
    if (!f) return false;
    NW_SchreibNachweise(f);
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) return false;
    f = t.Oeffne("r");
    if (!f) return false;
    // A read-back that fails keeps the checks as they were and is a failed synchronisation.
    ok = Read_KARST_NACHWEISE(f);
    std::fclose(f);
    if (ok) Namen_Zurueck(alt, Zustand().nachweise);
    return ok;
}

void Melde_Lesefehler() {
    Init_Message();
    Fill_Message("Lesefehler: Die Nachweise konnten nicht gelesen werden.");
    Draw_Message();
    Fehler_Melden(3);
}

// After a group was read: the synchronisation, 1 when it succeeded.
int Abgleich_Nach_Lesen() {
    if (Abgleich_Nachweise()) return 1;
    // The checks read stay in force, not synchronised; the caller learns it from the result.
    Init_Message();
    Fill_Message("Fehler: Die Nachweise konnten nicht mit der Struktur der Belastung abgeglichen werden.");
    Draw_Message();
    return 0;
}

}  // namespace

void Set_NachweisErzeugt_Hook(NachweisErzeugtFkt fkt) { Zustand().nachweisHook = fkt; }
TALP_TEST_SEAM(Lastaustausch, "Set_NachweisErzeugt_Hook",
               "unset, the collectives are numbered from 1000001 as the program wants",
               [] { return Zustand().nachweisHook != nullptr; })
void Set_AustauschFehler_Hook(AustauschFehlerFkt fkt) { Zustand().fehlerHook = fkt; }
TALP_TEST_SEAM(Lastaustausch, "Set_AustauschFehler_Hook",
               "a failed exchange is reported by its caller's result as well",
               [] { return Zustand().fehlerHook != nullptr; })

bool Abgleich_Nachweise() {
    bool ok = Abgleich_Durchfuehren();
    if (!ok) Fehler_Melden(3);
    return ok;
}

int Lies_Nachweise_Abgleich(std::FILE* f) {
    Init_Nachweis_DefDatei();
    NachweisGruppe* neu = Lies_NachweisGruppe(f, Zustand().modell);
    if (!neu) {
        // The checks read before stay in force; the failure is reported.
        Melde_Lesefehler();
        return 0;
    }
    Set_Globale_NachweisGruppe(neu);
    return Abgleich_Nach_Lesen();
}

int Lies_Nachweise_Ergaenzen(std::FILE* f) {
    NachweisGruppe* g = Zustand().nachweise;
    if (!g) return Lies_Nachweise_Abgleich(f);
    Init_Nachweis_DefDatei();
    const int vorher = Count_Nachweise(g);
    if (!Lies_NachweisGruppe_Dazu(f, Zustand().modell, g)) {
        // The checks added before the read broke off go again: the group stays as it was.
        while (Count_Nachweise(g) > vorher) Destroy_Nachweis(Remove_Nachweis(g, Count_Nachweise(g) - 1));
        Melde_Lesefehler();
        return 0;
    }
    return Abgleich_Nach_Lesen();
}

TALP_MODULE_RESET(Lastaustausch, "lastaustausch/brovnchw", Reset_BrovNchw_Zustand)

// ---- the check editor's window and list output through the library

namespace {

struct Editorzustand {
    bool knoepfeRegistriert = false;
    int (*filter)(int) = nullptr;
    bool nadSchalter = false;
    void (*detail)() = nullptr;
};

Editorzustand& EZ() {
    static Editorzustand z;
    return z;
}

void resetEditor() { EZ() = Editorzustand{}; }

void nadEC2() { NADAuswahlDialog(); }
void nadAllgemein() {
    if (!EZ().nadSchalter) return;
    InitNADDialog();
    NADAuswahlDialog();
}
void detailknopf() {
    if (EZ().detail) EZ().detail();
}

void Registriere_Knoepfe() {
    if (EZ().knoepfeRegistriert) return;
    EZ().knoepfeRegistriert = true;
    const int o = Zustand().einstellungen.Nachweisoptionen;
    if (o & 16)
        NW_RegistriereZusatzknopf("NAD/Nad-EC2-Button.bmp", "Parameter der nationalen\nAnwendungsdokumente (EC2)",
                                  nadEC2);
    else if ((o & 32) && EZ().nadSchalter)
        NW_RegistriereZusatzknopf("NAD/Nad-EC2-Button.bmp", "Parameter der nationalen\nAnwendungsdokumente",
                                  nadAllgemein);
    if (o & 8) NW_RegistriereZusatzknopf("dtlnchwb.bmp", "Detailnachweispunkte\nbearbeiten", detailknopf);
}

Nachweis* NachweisVon(bool (*enthaelt)(const Nachweis*, const void*), const void* objekt) {
    NachweisGruppe* g = Zustand().nachweise;
    for (int i = 0; g && i < Count_Nachweise(g); ++i)
        if (Nachweis* n = Get_Nachweis(g, i); n && enthaelt(n, objekt)) return n;
    return nullptr;
}

Nachweisbearbeitung_Anfrage Anfrage_Mit(Nachweis* n) {
    Nachweisbearbeitung_Anfrage a;
    a.Flags = Zustand().einstellungen.Nachweisflags;
    a.AktuellerNachweis = n;
    a.Filter = EZ().filter;
    return a;
}

}  // namespace

TALP_MODULE_RESET(Lastaustausch, "lastaustausch/brovnchw-editor", resetEditor)

void Set_Nachweistyp_Filter(int (*filter)(int typ)) { EZ().filter = filter; }
TALP_TEST_SEAM(Lastaustausch, "Set_Nachweistyp_Filter", "this program allows every check type of its definition file",
               [] { return EZ().filter != nullptr; })
void Set_NAD_Schalter(bool an) { EZ().nadSchalter = an; }
void Set_Detail_Hook(void (*hook)()) { EZ().detail = hook; }
TALP_TEST_SEAM(Lastaustausch, "Set_Detail_Hook", "the extra button of the national annex is off in this program",
               [] { return EZ().detail != nullptr; })

bool Nachweistyp_Zulaessig(int typ) { return !EZ().filter || EZ().filter(typ) != 0; }

bool Nachweis_Zulaessig(const Nachweis* n) {
    const Nachweis_Data* d = n ? Get_Nachweis_Daten(n) : nullptr;
    return d && Nachweistyp_Zulaessig(d->Typ);
}

bool Bearbeite_Nachweise(Nachweisbearbeitung_Anfrage* anfrage) {
    Init_Nachweis_DefDatei();
    Tempdatei t;
    if (!Lade_Editorlisten(t)) return false;
    Nachweiseditor_Auftrag auftrag;
    if (anfrage) {
        auftrag.Flags = anfrage->Flags | 0x80;
        // Both sides name the current objects by the numbers the user sees: the editor selects and
        // reports them so, and they survive the read-back where sequence numbers do not.
        auftrag.Nachweis = anfrage->AktuellerNachweis ? anfrage->AktuellerNachweis->Nummer : -1;
        auftrag.Extremierung = anfrage->AktuelleExtremierung ? anfrage->AktuelleExtremierung->Nummer : -1;
        auftrag.Lastkollektiv = anfrage->AktuellesLastkollektiv ? anfrage->AktuellesLastkollektiv->Nummer : -1;
        auftrag.LkGenerierung = anfrage->AktuelleLkGruppe ? anfrage->AktuelleLkGruppe->Nummer : -1;
        auftrag.Filter = anfrage->Filter;
    }
    Registriere_Knoepfe();
    if (!NW_VerwaltungDerNachweise(anfrage ? &auftrag : nullptr)) return false;
    std::FILE* f = t.Oeffne("w");
    bool ok = f != nullptr;
    if (f) {
        NW_SchreibNachweise(f);
        ok = std::ferror(f) == 0;
        std::fclose(f);
    }
    f = ok ? t.Oeffne("r") : nullptr;
    ok = f && Read_KARST_NACHWEISE(f);
    if (f) std::fclose(f);
    if (!ok) {
        // The checks stay as they were; the caller learns that the edit was not taken.
        Fehler_Melden(2);
        return false;
    }
    if (anfrage) {
        anfrage->AktuelleExtremierung = nullptr;
        anfrage->AktuellesLastkollektiv = nullptr;
        anfrage->AktuelleLkGruppe = nullptr;
        anfrage->AktuellerNachweis = nullptr;
        if (auftrag.Nachweis >= 0 && Zustand().nachweise)
            anfrage->AktuellerNachweis = Find_Nachweis_Nummer(Zustand().nachweise, auftrag.Nachweis);
    }
    return true;
}

bool Bearbeite_Nachweis(Nachweis* n) {
    Nachweisbearbeitung_Anfrage a = Anfrage_Mit(n);
    return Bearbeite_Nachweise(&a);
}

bool Bearbeite_Extremierung(Extremierung* e) {
    Nachweisbearbeitung_Anfrage a = Anfrage_Mit(
        NachweisVon([](const Nachweis* n,
                       const void* o) { return IndexOf_Extremierung(n, static_cast<const Extremierung*>(o)) >= 0; },
                    e));
    a.AktuelleExtremierung = e;
    return Bearbeite_Nachweise(&a);
}

bool Bearbeite_Lastkollektiv(Lastkollektiv* k) {
    Nachweisbearbeitung_Anfrage a = Anfrage_Mit(
        NachweisVon([](const Nachweis* n,
                       const void* o) { return IndexOf_Lastkollektiv(n, static_cast<const Lastkollektiv*>(o)) >= 0; },
                    k));
    a.AktuellesLastkollektiv = k;
    return Bearbeite_Nachweise(&a);
}

bool Bearbeite_LastkollektivGruppe(LastkollektivGruppe* g) {
    Nachweisbearbeitung_Anfrage a = Anfrage_Mit(NachweisVon(
        [](const Nachweis* n, const void* o) {
            return IndexOf_LastkollektivGruppe(n, static_cast<const LastkollektivGruppe*>(o)) >= 0;
        },
        g));
    a.AktuelleLkGruppe = g;
    return Bearbeite_Nachweise(&a);
}

bool Lade_Nachweiseditor() {
    Init_Nachweis_DefDatei();
    Tempdatei t;
    return Lade_Editorlisten(t);
}

bool Zav_Nachweise_Editor(std::FILE* liste) {
    if (!liste || !Lade_Nachweiseditor()) return false;
    NW_ZavBeschreibung(liste);
    return std::ferror(liste) == 0;
}

// ---- the action editor's window through the library

namespace {

struct Einwirkungseditor {
    VerwaltungEinwirkungenFkt verwaltung = &Verwaltung_Einwirkungen_Auftrag;
};

Einwirkungseditor& EE() {
    static Einwirkungseditor z;
    return z;
}

void resetEinwEditor() { EE() = Einwirkungseditor{}; }

Einwirkung* AktionVon(EinwirkungsGruppe* m, const TeilEinwirkung* t) {
    for (int i = 0; m && t && i < Count_Einwirkungen(m); ++i)
        if (Einwirkung* e = Get_Einwirkung(m, i); e && IndexOf_TeilEinwirkung(e, t) >= 0) return e;
    return nullptr;
}

// The editor's record: flags, current action and load case twice, the standard codes, lists A and B.
std::vector<int> Editorauftrag(const Einwirkungsbearbeitung_Anfrage& a, int aktion, int lastfall) {
    std::vector<int> r{a.Flags | 0x9e0, aktion, lastfall, -1, aktion, lastfall, -1};
    std::vector<int> codes;
    if (a.Flags & 0x20) {
        for (int b = 0; b < 6; ++b)
            if ((a.Standard >> b) & 1) codes.push_back(b);
    } else {
        codes.push_back(a.Standard);
    }
    r.push_back(static_cast<int>(codes.size()));
    r.insert(r.end(), codes.begin(), codes.end());
    const int na = std::clamp(a.AnzahlA, 0, 8), nb = std::clamp(a.AnzahlB, 0, 8);
    r.push_back(na);
    r.insert(r.end(), a.ListeA, a.ListeA + na);
    r.push_back(nb);
    r.insert(r.end(), a.ListeB, a.ListeB + nb);
    return r;
}

}  // namespace

TALP_MODULE_RESET(Lastaustausch, "lastaustausch/brovnchw-einwirkungen", resetEinwEditor)

void Set_Verwaltung_Einwirkungen(VerwaltungEinwirkungenFkt fkt) { EE().verwaltung = fkt; }

Einwirkungsbearbeitung_Anfrage Einwirkungsbearbeitung_Standard() {
    Einwirkungsbearbeitung_Anfrage a;
    a.Flags = Zustand().einstellungen.Editorflags + 0xa40;
    a.Standard = Zustand().einstellungen.Standardsatz;
    return a;
}

bool Bearbeite_Einwirkungen(Einwirkungsbearbeitung_Anfrage* anfrage) {
    Tempdatei t;
    if (!t.ok) return false;
    bool ok = false;
    std::FILE* f = t.Oeffne("w+");
    if (f) {
        ok = Write_KARST_EINWIRKUNGEN(f);
        std::rewind(f);
        if (ok) Lies_EINWIRK(f);
        std::fclose(f);
    }
    EinwirkungsGruppe* m = Zustand().modell;
    const int aktion = anfrage && anfrage->AktuelleEinwirkung ? anfrage->AktuelleEinwirkung->LfdNr : -1;
    const int lastfall = anfrage && anfrage->AktuellerLastfall ? anfrage->AktuellerLastfall->LfdNr : -1;
    std::vector<int> auftrag;
    if (anfrage) auftrag = Editorauftrag(*anfrage, aktion, lastfall);
    ok = ok && EE().verwaltung && EE().verwaltung(anfrage ? auftrag.data() : nullptr) != 0;
    if (ok) {
        f = t.Oeffne("w");
        ok = f != nullptr;
        if (f) {
            Schreib_EINWIRK(f);
            ok = std::ferror(f) == 0;
            std::fclose(f);
        }
        f = ok ? t.Oeffne("r") : nullptr;
        ok = f && Read_KARST_EINWIRKUNGEN(f);
        if (f) std::fclose(f);
    }
    if (ok && anfrage) {
        m = Zustand().modell;
        anfrage->AktuelleEinwirkung = nullptr;
        anfrage->AktuellerLastfall = nullptr;
        TeilEinwirkung* l = Find_TeilEinwirkung_LfdNr(m, lastfall >= 0 ? lastfall : auftrag[2]);
        Einwirkung* e = AktionVon(m, l);
        if (!l || !e) {
            l = nullptr;
            e = Find_Einwirkung_LfdNr(m, aktion >= 0 ? aktion : auftrag[1]);
            if (e && Count_TeilEinwirkungen(e) > 0) l = Get_TeilEinwirkung(e, 0);
        }
        if (!e) {
            for (int i = 0; m && i < Count_Einwirkungen(m) && !e; ++i)
                if (Einwirkung* x = Get_Einwirkung(m, i); x && Count_TeilEinwirkungen(x) > 0) {
                    e = x;
                    l = Get_TeilEinwirkung(x, 0);
                }
        }
        anfrage->AktuelleEinwirkung = e;
        anfrage->AktuellerLastfall = l;
    }
    if (ok && Zustand().nachweise) Abgleich_Nachweise();
    Free_Laststruktur();
    return ok;
}

bool Bearbeite_Einwirkung(Einwirkung* e) {
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    a.AktuelleEinwirkung = e;
    return Bearbeite_Einwirkungen(&a);
}

bool Bearbeite_Lastfall(TeilEinwirkung* t) {
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    a.AktuellerLastfall = t;
    a.AktuelleEinwirkung = AktionVon(Zustand().modell, t);
    return Bearbeite_Einwirkungen(&a);
}

bool Zav_Laststruktur_Editor(std::FILE* liste) {
    Tempdatei t;
    std::FILE* f = t.Oeffne("w+");
    if (!f) return false;
    const bool ok = Write_KARST_EINWIRKUNGEN(f);
    std::rewind(f);
    if (ok) Lies_EINWIRK(f);
    std::fclose(f);
    if (ok) ZavLaststruktur(liste);
    Free_Laststruktur();
    return ok && liste && std::ferror(liste) == 0;
}
