// Reader of the extreme-value engine's input file: the load sections and the checks section, with a
// message for each error.
#include "lastmodell/extrinput.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/ilesen.h"
#include "lastmodell/extrresult.h"
#include "platform/brovwin.h"

namespace {

// Shows a printf-style message, cut to 299 characters, and returns 0 in every case. Readers can
// therefore write "return Fehler(...)" for 0 or false alike. The format attribute lets the
// compiler check the arguments against the format string.
[[gnu::format(printf, 1, 2)]] int Fehler(const char* format, ...) {
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintMessage(text);
    return 0;
}

// A name between apostrophes on the current line (at most 99 characters kept), trailing blanks
// removed.  False when the line holds no name or the name is not closed before the line ends: the
// search for an apostrophe would otherwise run into the following records and take them as name.
bool Name(FILE* f, std::string* s) {
    s->clear();
    int c = std::fgetc(f);
    while (c == ' ' || c == '\t') c = std::fgetc(f);
    if (c != '\'') {
        // The character goes back to the stream so that a line end is still there for whoever
        // reads on.
        if (c != EOF) std::ungetc(c, f);
        return false;
    }
    for (;;) {
        c = std::fgetc(f);
        if (c == EOF || c == '\n' || c == '\r') {
            if (c != EOF) std::ungetc(c, f);
            return false;
        }
        if (c == '\'') break;
        // Characters beyond the 99th are dropped but still consumed, so the search reaches the
        // closing apostrophe.
        if (s->size() < 99) s->push_back(static_cast<char>(c));
    }
    while (!s->empty() && s->back() == ' ') s->pop_back();
    return true;
}

// The leading blank in the format also skips line ends, so the number may stand on a later line.
// When no number follows, n keeps its value.
bool Zahl(FILE* f, int* n) { return std::fscanf(f, " %d", n) == 1; }

// Superposition kind of a folder from its code in the file. Code 1 gives 30, the same kind that
// alternative group 1 gives a load case; an unlisted code is treated like 0.
int OrdnerArt(int code) {
    switch (code) {
    case 0:
        return 1;
    case 1:
        return 30;
    case 2:
        return 1000;
    default:
        return 1;
    }
}

// Reads load-case lines for both load-case sections. One object serves both, so the serial numbers
// of "ADDLOADS" continue those of "LOADCASES".
struct LastLeser {
    FILE* f;
    EinwirkungsGruppe* g;
    // Set when the file lists at least one folder; each load-case line must then end with a folder
    // number.
    bool mitOrdnern = false;
    // Last serial number given out, counting the skipped lines with action 0.
    int lfdLastfall = 0;

    // Load-case lines of "LOADCASES" or "ADDLOADS" after the count.
    bool Lastfaelle(int anzahl) {
        for (int i = 1; i <= anzahl; ++i) {
            // ordner stays 0, meaning no folder, when the lines carry no folder column.
            int nummer = 0, gruppe = 0, aktion = 0, frei = 0, ordner = 0;
            // Alternative groups 1 to 27 are the superposition kinds 30 to 56; beyond them a load
            // case would be summed with the ones it excludes.
            if (std::fscanf(f, " %d %d %d %d", &nummer, &gruppe, &aktion, &frei) != 4 || gruppe < 0 || gruppe > 27)
                return Fehler("Lesefehler: %d. Lastfall.", i);
            std::string name;
            if (!Name(f, &name)) return Fehler("Lesefehler: %d. Lastfall.", i);
            if (mitOrdnern && !Zahl(f, &ordner)) return Fehler("Lesefehler: %d. Lastfall: Lastfallgruppe.", i);
            // Comes before the test of the action, so that a skipped load case has its line
            // consumed as well.
            SkipLine(f);
            if (aktion < 1) {
                // Actions 1, 0, -1, 1 give the serial numbers 1, 2 (unused), none and 3.
                if (aktion == 0) ++lfdLastfall;  // a skipped line still uses up its number
                continue;
            }
            Einwirkung* e = Find_Einwirkung_Nummer(g, aktion);
            if (!e) return Fehler("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", i, aktion);
            TeilEinwirkungsGruppe* o = nullptr;
            if (ordner >= 1) {
                // The folder is looked up by its position in "LOADBOXES" and within the load
                // case's own action, so a folder of another action counts as missing.
                o = Find_TeilEinwirkungsGruppe_LfdNr(e, ordner);
                if (!o)
                    return Fehler("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert nicht.", i,
                                  ordner, aktion);
            }
            // Group 0 is the ordinary kind 1; group 1 becomes 30 and group 27 becomes 56.
            const int art = gruppe > 0 ? 29 + gruppe : 1;
            if (!Create_Add_TeilEinwirkung(e, art, nummer, ++lfdLastfall, name.c_str(), 0, nullptr, o))
                return Fehler("Interner Fehler: %d. Lastfall.", i);
        }
        return true;
    }
};

}  // namespace

// Reads actions, folders and load cases, in this order because each refers to the ones before. A
// group passed in is destroyed first, and *gruppe gets the new one on success alone; after an
// error it is null. Missing sections are no error, so a file without any of them yields an empty
// group.
int Read_Einwirkungen_InputFILE(FILE* f, EinwirkungsGruppe** gruppe) {
    if (!gruppe) return 0;
    if (*gruppe) {
        Destroy_EinwirkungsGruppe(*gruppe);
        *gruppe = nullptr;
    }
    if (!f) return 0;
    EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
    if (!g) return Fehler("Fehler beim Erzeugen der Einwirkungsgruppe");
    // Releases the half-built group. The error returns join it to Fehler with a comma, so the
    // message goes out first and the 0 returned here becomes the result.
    auto scheitern = [g] {
        Destroy_EinwirkungsGruppe(g);
        return 0;
    };
    LastLeser l{f, g};

    if (FindKeywordLine(f, "EINWIRK", 1)) {
        int anzahl = 0;
        if (!Zahl(f, &anzahl)) return Fehler("Lesefehler: Anzahl Einwirkungen."), scheitern();
        SkipLine(f);
        for (int i = 1; i <= anzahl; ++i) {
            // a and b are read to get past their columns and are not used further.
            int nummer = 0, variabel = 0, a = 0, b = 0;
            if (std::fscanf(f, " %d %d %d %d", &nummer, &variabel, &a, &b) != 4)
                return Fehler("Lesefehler: %d. Einwirkung.", i), scheitern();
            std::string name;
            if (!Name(f, &name)) return Fehler("Lesefehler: %d. Einwirkung.", i), scheitern();
            SkipLine(f);
            // Any value other than 0 counts as 1. The kind is stored together with kind + 1, so
            // the pair is 0 and 1 or 1 and 2.
            const int art = variabel != 0 ? 1 : 0;
            if (!Create_Add_Einwirkung(g, art, art + 1, 1, nummer, i, name.c_str(), 0, nullptr))
                return Fehler("Interner Fehler: %d. Einwirkung.", i), scheitern();
        }
    }

    if (FindKeywordLine(f, "LOADBOXES", 1)) {
        int anzahl = 0;
        if (!Zahl(f, &anzahl)) return Fehler("Lesefehler: Anzahl Lastfallgruppen."), scheitern();
        if (anzahl < 0) return Fehler("Lesefehler: Speicher Lastfallgruppen."), scheitern();
        SkipLine(f);
        // Tells the load-case reader to expect the folder column; a section with count 0 leaves
        // the lines without it.
        l.mitOrdnern = anzahl > 0;
        // Folders with the parent numbers from their lines. Parents are linked in a second pass
        // because a folder may name one that is listed further down.
        std::vector<std::pair<TeilEinwirkungsGruppe*, int>> eltern;
        for (int i = 1; i <= anzahl; ++i) {
            int elternNr = 0, aktion = 0, typ = 0, code = 0;
            if (std::fscanf(f, " %d %d %d %d", &elternNr, &aktion, &typ, &code) != 4)
                return Fehler("Lesefehler: %d. Lastfallgruppe.", i), scheitern();
            std::string name;
            if (!Name(f, &name)) return Fehler("Lesefehler: %d. Lastfallgruppe.", i), scheitern();
            SkipLine(f);
            Einwirkung* e = Find_Einwirkung_Nummer(g, aktion);
            if (!e) return Fehler("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, aktion), scheitern();
            // The line's position serves as both number and serial number; parent numbers and the
            // folder column of the load cases refer to it.
            TeilEinwirkungsGruppe* o =
                Create_Add_TeilEinwirkungsGruppe(e, OrdnerArt(code), typ, i, i, name.c_str(), 0, nullptr, nullptr);
            if (!o) return Fehler("Interner Fehler: %d. Lastfallgruppe.", i), scheitern();
            eltern.emplace_back(o, elternNr);
        }
        for (std::size_t i = 0; i < eltern.size(); ++i) {
            auto& [o, nr] = eltern[i];
            // 0 or a negative number means a folder at the top level.
            if (nr <= 0) continue;
            const int zeile = static_cast<int>(i) + 1;
            // A parent that the folder's action does not hold would leave the folder at the top
            // level, where its load cases are summed with the rest instead of taking part in the
            // parent's superposition.
            TeilEinwirkungsGruppe* p = Find_TeilEinwirkungsGruppe_LfdNr(o->Aktion, nr);
            if (!p)
                return Fehler("Fehler: %d. Lastfallgruppe: %d. Lastfallgruppe in Einwirkung %d existiert nicht.", zeile,
                              nr, o->Aktion ? o->Aktion->Nummer : 0),
                       scheitern();
            // A parent chain that leads back to the folder itself is no nesting.
            bool ring = false;
            // Walks up from the intended parent. The walk ends because the links set so far have
            // passed this same test. If folder 1 names 2 and folder 2 names 1, the first link is
            // made and the second is refused; a folder naming itself is caught at the first step.
            for (const TeilEinwirkungsGruppe* q = p; q && !ring; q = q->Eltern) ring = q == o;
            if (ring) return Fehler("Lesefehler: %d. Lastfallgruppe.", zeile), scheitern();
            o->Eltern = p;
        }
    }

    // Without this section the group is complete as it stands, and "ADDLOADS" is not looked for
    // either.
    if (!FindKeywordLine(f, "LOADCASES", 1)) {
        *gruppe = g;
        return 1;
    }
    int anzahl = 0;
    if (!Zahl(f, &anzahl)) return Fehler("Lesefehler: Anzahl Lastfälle."), scheitern();
    SkipLine(f);
    if (!l.Lastfaelle(anzahl)) return scheitern();

    if (FindKeywordLine(f, "ADDLOADS", 1)) {
        // No line has been read yet, so the message names the serial number that the next load
        // case would get.
        if (!Zahl(f, &anzahl))
            return Fehler("Lesefehler: %d. Lastfall: %s.", l.lfdLastfall + 1, "ADDLOADS"), scheitern();
        SkipLine(f);
        if (!l.Lastfaelle(anzahl)) return scheitern();
    }
    *gruppe = g;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Checks section.

namespace {

// Reads the records of the checks section. The counters belong to the object and run on across all
// checks of one call, so a serial number is not tied to the position within its check.
struct NachweisLeser {
    FILE* f;
    EinwirkungsGruppe* ew;
    // Options of the check objects to be marked; null accepts every option.
    const int* filter;
    int filterAnzahl;
    int lfdNachweis = 0;
    int lfdRegel = 0;
    // Sub-rules count from 1000001, apart from the rules, which count from 1.
    int lfdUnterregel = 1000000;
    int lfdKollektiv = 0;         // collectives of checks without an A part or with value hook 2
    int lfdKollektivA = 1000000;  // collectives of checks whose A part has no value hook 2

    // Splits a flag from the file into the stored flag word and the kind of the elements. 16
    // (rules only), 256 and 512 move to bits 16, 20 and 21; whatever remains makes the elements
    // actions (1), otherwise they are load cases (2). A rule with 272 = 256 + 16 gets bits 16 and
    // 20 and kind 2. A collective with 272 keeps the 16 as a remainder and gets kind 1.
    static void Flags(int flag, bool regel, int* flagwort, int* art) {
        int rest = flag & ~(256 | 512 | (regel ? 16 : 0));
        int bits = rest;
        if (regel && (flag & 16)) bits |= 1 << 16;
        if (flag & 256) bits |= 1 << 20;
        if (flag & 512) bits |= 1 << 21;
        *flagwort = bits;
        *art = rest != 0 ? 1 : 2;
    }

    bool Parameter(LastParam* p) {
        // Read into a local first, so that p stays unchanged when the block cannot be read.
        LastParam neu;
        if (!Lies_LastParam(f, 10, 10, 0, &neu)) return false;
        Copy_LastParam(p, &neu);
        SkipLine(f);
        return true;
    }

    // Element lines of a rule; prefix names the rule in the messages.
    bool Elemente(Extremierung* r, int art, int anzahl, int nw, const std::string& wer, const char* lesefehler) {
        for (int i = 1; i <= anzahl; ++i) {
            int nummer = 0;
            // Read as doubles: a single-precision reading would carry 1.35 as 1.3500000238... into
            // every product of the evaluation.
            double w[4] = {};
            // A factor that is no number ("nan", "inf" scan as doubles) would run into every extreme.
            if (std::fscanf(f, " %d %lf %lf %lf %lf", &nummer, &w[0], &w[1], &w[2], &w[3]) != 5 ||
                !std::isfinite(w[0]) || !std::isfinite(w[1]) || !std::isfinite(w[2]) || !std::isfinite(w[3]))
                return Fehler("%s", lesefehler);
            SkipLine(f);
            LastName* objekt = nullptr;
            if (art == 2) {
                objekt = Find_TeilEinwirkung_Nummer(ew, nummer);
                if (!objekt)
                    return Fehler("Fehler: Nachweis %d: %s: Lastfall %d existiert nicht.", nw, wer.c_str(), nummer);
            } else {
                objekt = Find_Einwirkung_Nummer(ew, nummer);
                if (!objekt)
                    return Fehler("Fehler: Nachweis %d: %s: Einwirkung %d existiert nicht.", nw, wer.c_str(), nummer);
            }
            // The factors are passed in reverse order of their columns: a line "5 1.35 1 0.9 0.5"
            // hands over 0.5, 0.9, 1, 1.35.
            if (!Create_ExtremierungsElement(r, art, objekt, w[3], w[2], w[1], w[0]))
                return Fehler("Interner Fehler: Nachweis %d: %s: %d. Zeile", nw, wer.c_str(), i);
        }
        return true;
    }

    // One rule of a check: header line, parameters if option bit 1 is set, sub-rules with their
    // elements if bit 2 is set, and last the rule's own elements. The order is that of the file,
    // so no step can be moved.
    bool Regel(Nachweis* n, int nw, int index) {
        char text[160];
        int nummer = 0, flag = 0, anzahl = 0, option = 0;
        if (std::fscanf(f, " %d %d %d", &nummer, &flag, &anzahl) != 3 || anzahl < 0)
            return Fehler("Lesefehler: Nachweis %d: %d. Extremierung.", nw, index);
        std::string name;
        if (!Name(f, &name) || !ReadIntLine(f, &option, 1))
            return Fehler("Lesefehler: Nachweis %d: %d. Extremierung.", nw, index);
        int flagwort = 0, art = 0;
        Flags(flag, true, &flagwort, &art);
        Extremierung* r = Create_Extremierung(flagwort, nummer, ++lfdRegel, name.c_str());
        // From here the rule belongs to the check. Until then it has to be destroyed here; later
        // errors return without freeing it and leave that to whoever destroys the group.
        if (!r || !Add_Extremierung(n, r)) {
            Destroy_Extremierung(r);
            return Fehler("Interner Fehler: Nachweis %d: %d. Extremierung.", nw, index);
        }
        if ((option & 1) && !Parameter(&r->Parameter))
            return Fehler("Lesefehler: Nachweis %d: %d. Extremierung.", nw, index);
        if (option & 2) {
            int unter = 0;
            if (!Zahl(f, &unter) || unter < 0) return Fehler("Lesefehler: Nachweis %d: Extremierung %d.", nw, nummer);
            SkipLine(f);
            for (int u = 1; u <= unter; ++u) {
                int un = 0, uf = 0, ua = 0, uo = 0;
                if (std::fscanf(f, " %d %d %d", &un, &uf, &ua) != 3 || ua < 0)
                    return Fehler("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", nw, nummer, u);
                std::string uname;
                if (!Name(f, &uname) || !ReadIntLine(f, &uo, 1))
                    return Fehler("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", nw, nummer, u);
                int ufw = 0, uart = 0;
                Flags(uf, true, &ufw, &uart);
                // The parent's kind is not passed on: a sub-rule has its own flag, so it may hold
                // load cases under a rule of actions.
                Extremierung* ur = Create_Extremierung(ufw, un, ++lfdUnterregel, uname.c_str());
                if (!ur || !Add_Unterextremierung(r, ur)) {
                    Destroy_Extremierung(ur);
                    return Fehler("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", nw, nummer,
                                  un);
                }
                // Prepared once, because unreadable parameters and unreadable element lines of the
                // sub-rule share this message.
                std::snprintf(text, sizeof text, "Lesefehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", nw,
                              nummer, un);
                if ((uo & 1) && !Parameter(&ur->Parameter)) return Fehler("%s", text);
                std::string wer =
                    "Extremierung " + std::to_string(nummer) + ", Unterextremierung " + std::to_string(un);
                if (!Elemente(ur, uart, ua, nw, wer, text)) return false;
            }
        }
        // With any option set, a further line stands before the rule's own elements.
        if (option != 0) SkipLine(f);
        // Written anew because a sub-rule may have left its own message in the buffer.
        std::snprintf(text, sizeof text, "Lesefehler: Nachweis %d: %d. Extremierung.", nw, index);
        return Elemente(r, art, anzahl, nw, "Extremierung " + std::to_string(nummer), text);
    }

    // One collective of a check. zaehler is whichever of the two counters the caller has chosen,
    // and groups of the same check draw from it too.
    bool Kollektiv(Nachweis* n, int nw, int index, int* zaehler) {
        int nummer = 0, flag = 0, anzahl = 0, option = 0;
        if (std::fscanf(f, " %d %d %d", &nummer, &flag, &anzahl) != 3 || anzahl < 0)
            return Fehler("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nw, index);
        std::string name;
        if (!Name(f, &name) || !ReadIntLine(f, &option, 1))
            return Fehler("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nw, index);
        int flagwort = 0, art = 0;
        // false: flag 16 has no special meaning for a collective and counts towards the kind of
        // its elements.
        Flags(flag, false, &flagwort, &art);
        Lastkollektiv* k = Create_Lastkollektiv(flagwort, nummer, ++*zaehler, name.c_str());
        if (!k || !Add_Lastkollektiv(n, k)) {
            Destroy_Lastkollektiv(k);
            return Fehler("Interner Fehler: Nachweis %d: Lastkollektiv %d.", nw, nummer);
        }
        if ((option & 1) && !Parameter(&k->Parameter))
            return Fehler("Lesefehler: Nachweis %d: Lastkollektiv %d.", nw, nummer);
        if (option != 0) SkipLine(f);
        for (int i = 1; i <= anzahl; ++i) {
            int on = 0;
            double a = 0, b = 0;
            if (std::fscanf(f, " %d %lf %lf", &on, &a, &b) != 3 || !std::isfinite(a) || !std::isfinite(b))
                return Fehler("Lesefehler: Nachweis %d: Lastkollektiv %d.", nw, nummer);
            SkipLine(f);
            LastName* objekt = nullptr;
            if (art == 1) {
                objekt = Find_Einwirkung_Nummer(ew, on);
                if (!objekt)
                    return Fehler("Fehler: Nachweis %d: Lastkollektiv %d: Einwirkung %d existiert nicht.", nw, nummer,
                                  on);
            } else {
                // A negative load-case number marks a line without an element. Actions have no
                // such exception; there the lookup has to succeed.
                if (on < 0) continue;
                objekt = Find_TeilEinwirkung_Nummer(ew, on);
                if (!objekt)
                    return Fehler("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", nw, nummer,
                                  on);
            }
            // The columns are swapped in the call: an action line "3 0.7 1.5" passes 1.5 and then
            // 0.7.
            if (!Create_LastkollektivElement(k, art, objekt, b, a))
                return Fehler("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", nw, nummer, i);
        }
        return true;
    }

    // One group of collectives. Its kind selects the table of functions that reads and frees the
    // group's data, and a kind without such a table is refused.
    bool Gruppe(Nachweis* n, int nw, int index, int* zaehler) {
        int nummer = 0, flag = 0, art = 0;
        if (std::fscanf(f, " %d %d %d", &nummer, &flag, &art) != 3)
            return Fehler("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, index);
        std::string name;
        if (!Name(f, &name)) return Fehler("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, index);
        SkipLine(f);
        LastkollektivGruppe* g = Create_LastkollektivGruppe(0, nummer, ++*zaehler, name.c_str(), art, nullptr);
        if (!g || !g->Ops || !Add_LastkollektivGruppe(n, g)) {
            Destroy_LastkollektivGruppe(g);
            return Fehler("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", nw, nummer);
        }
        if (g->Ops->Read) {
            // Read returns a new data block, so one the group already has must be freed first. The
            // result is stored even when it is null, which keeps no pointer to the freed block.
            if (g->Daten && g->Ops->Destroy) g->Ops->Destroy(g->Daten, g->Ops);
            g->Daten = g->Ops->Read(f, g, ew);
            if (!g->Daten) return Fehler("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nw, index);
        }
        // The group's collectives take up serial numbers as well. If the group gets 5 and holds 3
        // collectives, the counter moves to 8 and the next one gets 9.
        const int c = Count_GruppenLastkollektive(g);
        if (c > 0) *zaehler += c;
        return true;
    }

    // One line with an object number and an option; it marks that object for the check. A check
    // type without a description or without marks has the line consumed and ignored.
    bool Objekt(Nachweis_Data* d, int nw, int index) {
        int nummer = 0, option = 0;
        if (!Zahl(f, &nummer) || !ReadIntLine(f, &option, 1))
            return Fehler("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", nw, index);
        const Nachweis_Beschreibung* b = d->Beschreibung;
        if (!b || d->Marken.empty()) return true;
        // Tested before the number is looked up, so an unknown object on a filtered-out line is no
        // error.
        if (filter) {
            bool drin = false;
            for (int i = 0; i < filterAnzahl && !drin; ++i) drin = filter[i] == option;
            if (!drin) return true;
        }
        const int i = Find_Nachweisobjekt(nummer, b->ObjektNummern, b->AnzahlObjekte);
        // The index has to fit the marks too, not just the description's list of numbers.
        if (i < 0 || i >= static_cast<int>(d->Marken.size()))
            return Fehler("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", nw, nummer);
        // Sets the lowest bit and keeps the others, so a repeated line changes nothing.
        d->Marken[static_cast<std::size_t>(i)] |= 1;
        return true;
    }

    // One check record; false on an error.  *ende is set at the terminating check number 0.
    bool Nachweis_(NachweisGruppe* g, NachweisBeschreibungFkt beschreibung, int modus, bool* ende) {
        int nw = 0;
        // The number is not known yet, so the message uses the position of the check.
        if (!Zahl(f, &nw)) return Fehler("Lesefehler: Nachweis %d.", lfdNachweis + 1);
        // Number 0 closes the section. It is no check and uses up no serial number.
        if (nw == 0) {
            SkipLine(f);
            *ende = true;
            return true;
        }
        int typ = 0, nRegeln = 0, nKollektive = 0, nObjekte = 0, nGruppen = 0;
        if (std::fscanf(f, " %d %d %d %d", &typ, &nRegeln, &nKollektive, &nObjekte) != 4 || nRegeln < 0 ||
            nKollektive < 0 || nObjekte < 0)
            return Fehler("Lesefehler: Nachweis %d.", nw);
        std::string name;
        if (!Name(f, &name) || !ReadIntLine(f, &nGruppen, 1) || nGruppen < 0)
            return Fehler("Lesefehler: Nachweis %d.", nw);
        // 10 and 10 are the sizes of the two parameter lists filled below, and the reads ask for
        // just as many.
        Nachweis_Data* d = Create_Nachweis_Data(typ, 10, 10, beschreibung);
        if (!d) return Fehler("Interner Fehler: Nachweis %d.", nw);
        // Records which parts the check has: 2 rules, no collectives and 1 group give 1 + 4 = 5.
        const int flags = (nRegeln > 0 ? 1 : 0) | (nKollektive > 0 ? 2 : 0) | (nGruppen > 0 ? 4 : 0);
        Nachweis* n = Create_Nachweis(flags, nw, ++lfdNachweis, name.c_str(), 0, d);
        if (!n || !Add_Nachweis(g, n)) {
            // Check and data are freed separately, as Weg does too.
            if (n) Destroy_Nachweis(n);
            Destroy_Nachweis_Data(d);
            return Fehler("Interner Fehler: Nachweis %d.", nw);
        }
        if (!ReadDoubleLine(f, d->Reals.data(), 10) || !ReadIntLine(f, d->Ints.data(), 10))
            return Fehler("Lesefehler: Nachweis %d: Nachweisparameter.", nw);
        // Collectives and groups count from 1000001 when the check type's A part gives no values
        // of collectives (no value hook 2), otherwise from 1.
        const auto* teilA = d->Beschreibung ? static_cast<const Nachweis_A_Teil*>(d->Beschreibung->TeilA) : nullptr;
        int* zaehler = (teilA && !teilA->Wert2) ? &lfdKollektivA : &lfdKollektiv;
        // The file lists rules, collectives, groups and objects in this order, although the header
        // gives the number of groups last.
        for (int i = 1; i <= nRegeln; ++i)
            if (!Regel(n, nw, i)) return false;
        for (int i = 1; i <= nKollektive; ++i)
            if (!Kollektiv(n, nw, i, zaehler)) return false;
        for (int i = 1; i <= nGruppen; ++i)
            if (!Gruppe(n, nw, i, zaehler)) return false;
        for (int i = 1; i <= nObjekte; ++i)
            if (!Objekt(d, nw, i)) return false;
        // Comes after the object lines, which have to be consumed anyway; with modus bit 1 every
        // object ends up marked whatever the filter let through.
        if ((modus & 1) && d->Beschreibung) Markiere_Nachweisobjekte_Alle(d);
        return true;
    }
};

// Frees a group of checks with its data. The data come first because they are found through the
// checks, which the second call destroys.
void Weg(NachweisGruppe* g) {
    if (!g) return;
    Destroy_Nachweis_Data_Alle(g);
    Destroy_NachweisGruppe(g);
}

}  // namespace

// Reads the checks section into *gruppe, looking up actions and load cases in einwirkungen, which
// therefore has to be read before. modus bit 1 marks all objects; bit 2 adds to an existing group
// instead of replacing it. A missing section is no error and yields an empty or unchanged group.
int Read_Nachweise_InputFILE(FILE* f, EinwirkungsGruppe* einwirkungen, NachweisGruppe** gruppe,
                             NachweisBeschreibungFkt beschreibung, const char* keyword, const int* filter,
                             int filterAnzahl, int /*unbenutzt*/, int modus) {
    if (!einwirkungen) return Fehler("Unzulässige Einwirkungsgruppe");
    if (!f || !gruppe) return 0;
    const bool anhaengen = (modus & 2) != 0;
    if (!anhaengen && *gruppe) {
        Weg(*gruppe);
        *gruppe = nullptr;
    }
    NachweisGruppe* g = *gruppe;
    // Remembers who made the group: one created here is destroyed on an error, one passed in for
    // appending stays with the caller.
    const bool neu = g == nullptr;
    if (neu) {
        g = Create_NachweisGruppe();
        if (!g) return Fehler("Fehler beim Erzeugen der Nachweisgruppe");
    }
    if (FindKeywordLine(f, keyword ? keyword : "#NACHWEISE", 1)) {
        NachweisLeser l{f, einwirkungen, filter, filterAnzahl};
        bool ende = false;
        // Ends at check number 0 alone. A file that stops before it fails at the next number, so a
        // cut section is an error.
        while (!ende) {
            if (!l.Nachweis_(g, beschreibung, modus, &ende)) {
                // *gruppe is null at this point and stays so. A group being extended keeps what
                // was added before the error.
                if (neu) Weg(g);
                return 0;
            }
        }
    }
    *gruppe = g;
    return 1;
}

// Passes the single option as a filter of length 1; the address of the parameter is valid for the
// duration of the call.
int Read_Nachweise_InputFILE_Option(FILE* f, EinwirkungsGruppe* einwirkungen, NachweisGruppe** gruppe,
                                    NachweisBeschreibungFkt beschreibung, const char* keyword, int option, int modus) {
    return Read_Nachweise_InputFILE(f, einwirkungen, gruppe, beschreibung, keyword, &option, 1, 0, modus);
}

// Reads both parts of the file, the actions first because the checks look up their numbers in
// them. Either both groups are delivered or both pointers are null.
int Read_InputFILE(FILE* f, EinwirkungsGruppe** einwirkungen, NachweisGruppe** nachweise,
                   NachweisBeschreibungFkt beschreibung) {
    if (!einwirkungen || !nachweise) return 0;
    if (Read_Einwirkungen_InputFILE(f, einwirkungen) &&
        Read_Nachweise_InputFILE(f, *einwirkungen, nachweise, beschreibung, nullptr, nullptr, 0, 0, 0))
        return 1;
    // The checks go before the actions, since their elements refer to actions and load cases. A
    // group of checks that the caller passed in is destroyed here as well when the load sections
    // already failed.
    Weg(*nachweise);
    *nachweise = nullptr;
    Destroy_EinwirkungsGruppe(*einwirkungen);
    *einwirkungen = nullptr;
    return 0;
}
