// Writer and reader of the check editor's exchange section: all checks with their rules, collectives and
// generation rules and the general settings, with the older versions read.
#include "nachweisverw/nwaustsch.h"

#include <cstring>
#include <string>

#include "dialog/ienv.h"
#include "lastmodell/lastio.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwnadlf.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"

namespace {

// A name between guillemets. A guillemet inside the name (German quotes »so«) would close the field
// early and the rest be read as numbers: it is written as the plain quotation mark, as the library's
// writer of the section gives it.
void SchreibName(std::FILE* f, const std::string& name, std::size_t n) {
    // Padding comes first and each sign is swapped one char for one char, so the field keeps its n
    // characters. The signs are compared as single chars, which holds only while the source is
    // kept in a single-byte code page; the tests spell the same two signs as \xAE and \xAF.
    std::string s = NW_Aufgefuellt(name, n);
    for (char& c : s)
        if (c == '«' || c == '»') c = '"';
    std::fprintf(f, " «%s»\n", s.c_str());
}

// The count comes first, six wide, then the numbers with a line break before index 30, 60 and so
// on. With 31 numbers the first 30 follow the count and the last one stands on a line of its own.
// An empty list is just the count 0.
void SchreibListe(std::FILE* f, const std::vector<int>& l) {
    std::fprintf(f, "%6d", static_cast<int>(l.size()));
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (i > 0 && i % 30 == 0) std::fputs("\n      ", f);
        std::fprintf(f, " %d", l[i]);
    }
    std::fputc('\n', f);
}

// The number of rows is not written here: it has to stand in the head line of
// NW_SchreibFaktortabelle, from which the reader takes it. The factors go out with six decimals,
// so 0.1234567 comes back as 0.123457.
void SchreibFaktorzeilen(std::FILE* f, const std::vector<Faktorzeile>& t) {
    for (const Faktorzeile& z : t)
        std::fprintf(f, " %d %d %f %f %f %f\n", z.Nummer, z.Wirkt, z.F[0], z.F[1], z.F[2], z.F[3]);
}

// The tables grow by the rows read: a count that the rows after it do not fill (a broken file)
// stops reading at the end of the rows instead of asking memory for all the count names.
bool LiesFaktorzeilen(std::FILE* f, std::vector<Faktorzeile>* t, int n) {
    t->clear();
    for (int i = 0; i < n; ++i) {
        Faktorzeile z;
        // A row is appended only after all six of its values were read, so a break-off leaves the
        // complete rows before it and no half-filled one. A count of 0 or less gives an empty
        // table and true.
        if (!lastio::ReadInt(f, &z.Nummer) || !lastio::ReadInt(f, &z.Wirkt)) return false;
        for (double& x : z.F)
            if (!lastio::ReadDouble(f, &x)) return false;
        t->push_back(z);
    }
    return true;
}

// A name between guillemets, read into a buffer of 256 bytes and cut to n characters.
bool LiesName(std::FILE* f, std::string* out, std::size_t n) {
    char puffer[256];
    // Without a quoted field *out keeps its old content, so a caller may use the name only after
    // true.
    if (Env_ReadQuoted(f, puffer) < 0) return false;
    *out = NW_Aufgefuellt(puffer, n);
    return true;
}

// On false the numbers read before the failure already stand in v; the callers drop the whole line
// then.
bool LiesInts(std::FILE* f, int* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!lastio::ReadInt(f, &v[i])) return false;
    return true;
}

// A negative number in the section stands for "take the default of the check's type"; 0 and above
// are kept as read. With a default of 1 a stored -1 becomes 1 and a stored 0 stays 0.
void Vorgabe(int* feld, int wert) {
    if (*feld < 0) *feld = wert;
}

// One scope list; false when it breaks off.
bool LiesBereich(std::FILE* f, std::vector<int>* l) {
    // The list ends up either complete or empty: a number that cannot be read clears what was
    // collected before it.
    l->clear();
    int n;
    if (!lastio::ReadInt(f, &n)) return false;
    for (int i = 0; i < n; ++i) {
        int x;
        if (!lastio::ReadInt(f, &x)) {
            l->clear();
            return false;
        }
        l->push_back(x);
    }
    return true;
}

// How reading goes on after a check. Weiter takes the next one, Abbruch ends NW_LiesNachweise with
// 0 and without the settings, OhneName ends the checks but still lets the settings be read, with
// result 1.
enum class Ende { Weiter, Abbruch, OhneName };

// Reads one check in the order the writer gives it: number line, name, scope lists, option values,
// then extremisation rules, load collectives and generation rules by the counts v[3], v[4] and
// v[5]. The record is made once line and name are complete, and each part goes straight into it,
// so a break-off keeps what was read before.
Ende LiesNachweis(std::FILE* f, int version) {
    int v[9] = {};
    // Version 1 has eight numbers, without the count of generation rules. The last three therefore
    // go to v[6] to v[8], where the scope modes are expected for every version, and v[5] stays 0
    // from the initialisation.
    bool ok = version == 1 ? LiesInts(f, v, 5) && LiesInts(f, v + 6, 3) : LiesInts(f, v, 9);
    if (!ok) return Ende::Abbruch;
    std::string name;
    if (!LiesName(f, &name, 50)) return Ende::OhneName;
    NW_NACHWEIS* n = NW_NeuerNachweis();
    if (!n) return Ende::Abbruch;
    n->Name = name;
    n->Nummer = v[0];
    // An Id that the definitions do not know leaves the type null. The check is still read to its
    // end, because the next check can only be found behind it, and is dropped by fertig
    // afterwards.
    n->Typ = NW_FindNachweistyp(v[1]);
    n->Flags = v[2];
    for (int i = 0; i < 3; ++i) n->Bereichsmodus[i] = v[6 + i];
    const NACHWEISTYP* t = n->Typ;
    // The buttons' defaults go in before the stored values, so options that the section does not
    // list keep them. The limit of 20 is the same one the writer applies.
    if (t)
        for (int i = 0; i < t->AnzahlOptionen && i < 20; ++i)
            n->Optionswerte[i] = t->IndivNachweisPropsButtons[i].Vorgabe;
    n->Baumstatus = 2;
    n->Baumelement = nullptr;
    // Every return after the record was made goes through here, so a check without a type is freed
    // on a break-off too. n may be gone after this call and must not be used again.
    auto fertig = [&](Ende e) {
        if (!n->Typ) NW_FreeNachweis(n);
        return e;
    };
    for (std::vector<int>& l : n->Bereichsliste)
        if (!LiesBereich(f, &l)) return fertig(Ende::Abbruch);
    int anzahl;
    if (!lastio::ReadInt(f, &anzahl)) return fertig(Ende::Abbruch);
    for (int i = 0; i < anzahl; ++i) {
        int x;
        if (!lastio::ReadInt(f, &x)) return fertig(Ende::Abbruch);
        // Values from the 21st on are read but not stored; leaving them unread would shift
        // everything that follows.
        if (i < 20) n->Optionswerte[i] = x;
    }
    for (int i = 0; i < v[3]; ++i) {
        int w[13];
        std::string rn;
        if (!LiesInts(f, w, 13) || !LiesName(f, &rn, 30)) break;
        // The rule is made after its number line and name were read, so a broken head adds no
        // empty rule to the check.
        NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
        if (!e) return fertig(Ende::Abbruch);
        // Both Art fields fall back to the same Nachweisart, while the second rule and the second
        // combination have defaults of their own. Mode, basis and gamma choice are taken as they
        // stand, even when negative.
        if (t) {
            Vorgabe(&w[3], t->Regel);
            Vorgabe(&w[4], t->StandardRegel);
            Vorgabe(&w[7], t->Nachweisart);
            Vorgabe(&w[8], t->Nachweisart);
            Vorgabe(&w[9], t->Kombination);
            Vorgabe(&w[10], t->StandardKombination);
        }
        e->Name = rn;
        e->Nummer = w[0];
        e->Modus = w[2];
        e->Regel = w[3], e->Regel2 = w[4];
        e->Basis = w[5], e->Basis2 = w[6];
        e->Art = w[7], e->Art2 = w[8];
        e->Kombination = w[9], e->Kombination2 = w[10];
        e->GammaWahl = w[11], e->GammaWahl2 = w[12];
        // Counted up with each rule made instead of copied from v[3], so the counter matches the
        // list even when fewer rules follow than announced. The writer puts this counter into the
        // check line.
        ++n->AnzahlExtremierungen;
        // The rows are taken as they are read (see LiesFaktorzeilen).
        for (int r = 0; r < w[1]; ++r) {
            NW_Faktorzeile z;
            if (!lastio::ReadInt(f, &z.Nummer) || !lastio::ReadDouble(f, &z.PsiDom) ||
                !lastio::ReadDouble(f, &z.PsiSub) || !lastio::ReadDouble(f, &z.GammaSup) ||
                !lastio::ReadDouble(f, &z.GammaInf)) {
                // A broken row empties the whole table: the rule stays in the check without rows
                // rather than with a part of them.
                e->Zeilen.clear();
                return fertig(Ende::Abbruch);
            }
            e->Zeilen.push_back(z);
        }
    }
    for (int i = 0; i < v[4]; ++i) {
        // Twelve numbers instead of the thirteen of an extremisation rule, since there is no mode.
        // From the rule field on, each index is one lower than in the block above.
        int w[12];
        std::string kn;
        if (!LiesInts(f, w, 12) || !LiesName(f, &kn, 30)) break;
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
        if (!k) return fertig(Ende::Abbruch);
        if (t) {
            Vorgabe(&w[2], t->Regel);
            Vorgabe(&w[3], t->StandardRegel);
            Vorgabe(&w[6], t->Nachweisart);
            Vorgabe(&w[7], t->Nachweisart);
            Vorgabe(&w[8], t->Kombination);
            Vorgabe(&w[9], t->StandardKombination);
        }
        k->Name = kn;
        k->Nummer = w[0];
        k->Regel = w[2], k->Regel2 = w[3];
        k->EineEinwirkung = w[4], k->EineEinwirkung2 = w[5];
        k->Art = w[6], k->Art2 = w[7];
        k->Kombination = w[8], k->Kombination2 = w[9];
        k->GammaWahl = w[10], k->GammaWahl2 = w[11];
        ++n->AnzahlLastkollektive;
        for (int r = 0; r < w[1]; ++r) {
            NW_LkZeile z;
            if (!lastio::ReadInt(f, &z.Lastfall) || !lastio::ReadInt(f, &z.Wert2) || !lastio::ReadDouble(f, &z.Psi) ||
                !lastio::ReadDouble(f, &z.Gamma)) {
                k->Zeilen.clear();
                return fertig(Ende::Abbruch);
            }
            // The factor is not part of the section and is formed again from psi and gamma, e.g.
            // 0.7 * 1.5 = 1.05. A factor that differs from this product does not outlast writing
            // and reading.
            z.Faktor = z.Psi * z.Gamma;
            k->Zeilen.push_back(z);
        }
    }
    if (version >= 2) {
        for (int i = 0; i < v[5]; ++i) {
            // The zeros matter for versions 2 and 3, whose line has ten numbers: w[10], the sign
            // of the imperfections, then stays 0. Version 4 reads it as an eleventh number before
            // the name.
            int w[11] = {};
            std::string gn;
            if (!LiesInts(f, w, 10) || (version >= 4 && !lastio::ReadInt(f, &w[10])) || !LiesName(f, &gn, 30)) break;
            NW_LKGENERIERUNG* g = NW_NeueLkGenerierungsvorschrift(n);
            if (!g) return fertig(Ende::Abbruch);
            g->Name = gn;
            g->Nummer = w[0];
            // The stored number of collectives is a field of the rule itself; the count of the
            // rows that follow is w[2], which drives the loop below and is not kept.
            g->AnzahlLastkollektive = w[1];
            g->Regel = w[3];
            g->Grenzzustand = w[4];
            g->Kombination = w[5];
            g->OhneImperfektionen = w[6];
            g->MehrereImperfektionen = w[7];
            g->LeitendUnguenstig = w[8];
            g->Hauptkombinationen = w[9];
            g->ImperfektionVorzeichen = w[10];
            ++n->AnzahlLkGenerierungen;
            for (int r = 0; r < w[2]; ++r) {
                NW_Generierungszeile z;
                if (!lastio::ReadInt(f, &z.Art) || !lastio::ReadInt(f, &z.Referenz) || !lastio::ReadInt(f, &z.Wert) ||
                    !lastio::ReadInt(f, &z.Gruppierung)) {
                    g->Zeilen.clear();
                    return fertig(Ende::Abbruch);
                }
                g->Zeilen.push_back(z);
            }
            // In version 2 the next rule or check follows the rows directly; reading a factor
            // table there would use up its numbers.
            if (version >= 3) NW_LiesFaktortabelle(f, g);
        }
    }
    return fertig(Ende::Weiter);
}

// The settings lines after the checks; a missing line leaves its values.
void LiesEinstellungen(std::FILE* f) {
    NW_EINSTELLUNGEN& s = NW_Einstellungen();
    char zeile[512];
    // Lines are known by their first word and others are passed over, so the rest of the last
    // check's line does no harm. The values go directly into the current settings.
    while (Env_ReadLine(zeile, sizeof zeile, f)) {
        const char* p = zeile;
        while (*p == ' ') ++p;
        if (!std::strncmp(p, "Snow:", 5)) {
            int x = 0;
            // A missing, unreadable or negative number counts as 0, so "Snow: -2" gives 0.
            if (std::sscanf(p + 5, "%d", &x) != 1 || x < 0) x = 0;
            s.Snow = x;
        } else if (!std::strncmp(p, "Para:", 5)) {
            int a, b;
            double d[8];
            int n = std::sscanf(p + 5, "%d%d%lf%lf%lf%lf%lf%lf%lf%lf", &a, &b, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5],
                                &d[6], &d[7]);
            // A full line gives ten values. With eight or nine the last two factors are set to 1.5
            // and 1.15; with fewer than eight the line changes nothing.
            if (n >= 8) {
                s.StahlRegel = a;
                s.GammaWahl = b;
                if (n < 10) d[6] = 1.5, d[7] = 1.15;
                for (int i = 0; i < 8; ++i) s.Beton[i] = d[i];
            }
        } else if (!std::strncmp(p, "Holz:", 5)) {
            int i4[4];
            double d[9];
            int n = std::sscanf(p + 5, "%d%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf", &i4[0], &i4[1], &i4[2], &i4[3], &d[0],
                                &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8]);
            // The four whole numbers are enough for a valid line. The nine factors are taken
            // together or not at all: with 5 to 12 values read, GammaM, Kdef and Kmod keep what
            // they had.
            if (n >= 4) {
                s.Nutzungsklasse = i4[0], s.HolzStandard = i4[1], s.KmodStandard = i4[2], s.HolzFlag4 = i4[3];
                if (n == 13) {
                    for (int i = 0; i < 3; ++i) s.GammaM[i] = d[i];
                    s.Kdef = d[3];
                    for (int i = 0; i < 5; ++i) s.Kmod[i] = d[4 + i];
                }
            }
        } else if (!std::strncmp(p, "more:", 5)) {
            int a;
            double d[6];
            int n = std::sscanf(p + 5, "%d%lf%lf%lf%lf%lf%lf", &a, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
            if (n >= 1) {
                s.DurchbiegungStandard = a;
                if (n == 7)
                    for (int i = 0; i < 6; ++i) s.Durchbiegung[i] = d[i];
            }
            // The writer ends the section with this line, so reading stops here and leaves
            // whatever follows in the file to the next reader.
            break;
        }
    }
}

}  // namespace

void NW_SchreibFaktortabelle(std::FILE* f, const NW_LKGENERIERUNG* g) {
    if (!f || !g) return;
    if (NW_LkGenerator().Schreib_Faktortabelle) {
        NW_LkGenerator().Schreib_Faktortabelle(f, g);
        return;
    }
    // The head names the load cases first, but the rows start with the actions, then come load
    // cases and imperfections. "0 1 2 1 0" announces one action row, definition 2 and situation 1.
    // The reader depends on both orders.
    std::fprintf(f, "%d %d %d %d %d\n", static_cast<int>(g->Lastfalltabelle.size()),
                 static_cast<int>(g->Einwirkungstabelle.size()), g->Definition, g->Situation,
                 static_cast<int>(g->Imperfektionstabelle.size()));
    SchreibFaktorzeilen(f, g->Einwirkungstabelle);
    SchreibFaktorzeilen(f, g->Lastfalltabelle);
    SchreibFaktorzeilen(f, g->Imperfektionstabelle);
}

void NW_LiesFaktortabelle(std::FILE* f, NW_LKGENERIERUNG* g) {
    if (!f || !g) return;
    if (NW_LkGenerator().Lies_Faktortabelle) {
        NW_LkGenerator().Lies_Faktortabelle(f, g);
        return;
    }
    // Emptied and set to 1 before reading, so a head that breaks off leaves a rule with empty
    // tables, definition 1 and situation 1 instead of its former values.
    g->Lastfalltabelle.clear();
    g->Einwirkungstabelle.clear();
    g->Imperfektionstabelle.clear();
    g->Definition = 1;
    g->Situation = 1;
    int h[5];
    if (!LiesInts(f, h, 5)) return;
    g->Definition = h[2];
    g->Situation = h[3];
    // The order follows the rows in the file, hence h[1] before h[0]. The first table that breaks
    // off ends the reading, and the tables after it stay empty.
    if (!LiesFaktorzeilen(f, &g->Einwirkungstabelle, h[1]) || !LiesFaktorzeilen(f, &g->Lastfalltabelle, h[0]) ||
        !LiesFaktorzeilen(f, &g->Imperfektionstabelle, h[4]))
        return;
}

void NW_SchreibNachweise(std::FILE* f) {
    if (!f) return;
    // Writing also changes the editor's state: this call refreshes the factor tables of
    // NW_Beiwerte() from the active national parameters before the first line goes out.
    NW_UebernimmNADLastfaktoren();
    std::fprintf(f, "\nNACHWEISE-2003 %d\n", NW_AnzahlNachweise());
    // The version of the layout below. A change to the lines needs a new number here, a matching
    // branch in LiesNachweis and a higher limit in NW_LiesNachweise.
    std::fputs("4\n", f);
    for (const NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        // The three child counts come from the record's counters, while the children are written
        // by walking the lists. Code that adds or removes a child has to keep both equal, or the
        // reader loses its place.
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d", n->Nummer, n->Typ ? n->Typ->Id : 0, n->Flags,
                     n->AnzahlExtremierungen, n->AnzahlLastkollektive, n->AnzahlLkGenerierungen, n->Bereichsmodus[0],
                     n->Bereichsmodus[1], n->Bereichsmodus[2]);
        SchreibName(f, n->Name, 50);
        for (const std::vector<int>& l : n->Bereichsliste) SchreibListe(f, l);
        int k = n->Typ ? n->Typ->AnzahlOptionen : 0;
        if (k > 20) k = 20;
        std::fprintf(f, "%6d", k);
        for (int i = 0; i < k; ++i) std::fprintf(f, " %d", n->Optionswerte[i]);
        std::fputc('\n', f);
        for (const NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            std::fprintf(f, "      %d %d %d %d %d %d %d %d %d %d %d %d %d", e->Nummer,
                         static_cast<int>(e->Zeilen.size()), e->Modus, e->Regel, e->Regel2, e->Basis, e->Basis2, e->Art,
                         e->Art2, e->Kombination, e->Kombination2, e->GammaWahl, e->GammaWahl2);
            SchreibName(f, e->Name, 30);
            for (const NW_Faktorzeile& z : e->Zeilen)
                std::fprintf(f, "          %d %f %f %f %f\n", z.Nummer, z.PsiDom, z.PsiSub, z.GammaSup, z.GammaInf);
        }
        for (const NW_LASTKOLLEKTIV* c = n->ErstesLastkollektiv; c; c = c->next) {
            std::fprintf(f, "      %d %d %d %d %d %d %d %d %d %d %d %d", c->Nummer, static_cast<int>(c->Zeilen.size()),
                         c->Regel, c->Regel2, c->EineEinwirkung, c->EineEinwirkung2, c->Art, c->Art2, c->Kombination,
                         c->Kombination2, c->GammaWahl, c->GammaWahl2);
            SchreibName(f, c->Name, 30);
            for (const NW_LkZeile& z : c->Zeilen)
                std::fprintf(f, "          %d %d %f %f\n", z.Lastfall, z.Wert2, z.Psi, z.Gamma);
        }
        // The eleven numbers of version 4. The row count is taken from the table itself and so
        // cannot differ from the rows written below.
        for (const NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) {
            std::fprintf(f, "      %d %d %d %d %d %d %d %d %d %d %d", g->Nummer, g->AnzahlLastkollektive,
                         static_cast<int>(g->Zeilen.size()), g->Regel, g->Grenzzustand, g->Kombination,
                         g->OhneImperfektionen, g->MehrereImperfektionen, g->LeitendUnguenstig, g->Hauptkombinationen,
                         g->ImperfektionVorzeichen);
            SchreibName(f, g->Name, 30);
            for (const NW_Generierungszeile& z : g->Zeilen)
                std::fprintf(f, "          %d %d %d %d\n", z.Art, z.Referenz, z.Wert, z.Gruppierung);
            NW_SchreibFaktortabelle(f, g);
        }
    }
    const NW_EINSTELLUNGEN& s = NW_Einstellungen();
    std::fprintf(f, "Snow: %d\n", s.Snow);
    // Two decimals are kept, so a setting is rounded by its first writing: 1.234 becomes 1.23 and
    // then stays the same.
    std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.StahlRegel, s.GammaWahl, s.Beton[0],
                 s.Beton[1], s.Beton[2], s.Beton[3], s.Beton[4], s.Beton[5], s.Beton[6], s.Beton[7]);
    std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.Nutzungsklasse, s.HolzStandard, s.KmodStandard,
                 s.HolzFlag4, s.GammaM[0], s.GammaM[1], s.GammaM[2], s.Kdef);
    // Continues the "Holz:" line. The line break may come only after these factors, because the
    // reader takes them only if all 13 values stand on one line.
    for (double k : s.Kmod) std::fprintf(f, " %.2f", k);
    std::fputc('\n', f);
    std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", s.DurchbiegungStandard, s.Durchbiegung[0],
                 s.Durchbiegung[1], s.Durchbiegung[2], s.Durchbiegung[3], s.Durchbiegung[4], s.Durchbiegung[5]);
}

int NW_LiesNachweise(std::FILE* f) {
    // The definitions are needed to find the types by their Ids. When they cannot be read, the
    // function returns before the editor's list is touched.
    if (!f || !NW_LiesDefinitionen()) return 0;
    // From here on the old checks are gone, even if no section is found below and the result is 0.
    NW_FreeNachweise();
    int anzahl = 0, version = 0;
    if (Env_FindKeyLine("NACHWEISE-2003", f, &anzahl)) {
        if (!lastio::ReadInt(f, &version)) return 0;
    } else if (Env_FindKeyLine("NACHWEISE-2001", f, &anzahl)) {
        // The 2001 heading has no version line after it; its name alone stands for version 1.
        version = 1;
    } else {
        return 0;
    }
    if (version > 4) {
        Init_Message("Warnung");
        Fill_Message("Die das System beschreibende Datei wurde mit");
        Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
        Fill_Message("Der Versuch, die Struktur der definierten");
        Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
        Draw_Message();
        // After the warning a newer section is read by the rules of version 4, as far as its lines
        // fit them.
        version = 4;
    }
    // Version 0 counts as success, but neither checks nor settings are read from it.
    if (version == 0) return 1;
    for (int i = 0; i < anzahl; ++i) {
        Ende e = LiesNachweis(f, version);
        if (e == Ende::Abbruch) return 0;
        if (e == Ende::OhneName) break;
    }
    LiesEinstellungen(f);
    return 1;
}
