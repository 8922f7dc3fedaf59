// The list graphic of the load structure: the source hook, the texts of actions, folders and load cases,
// and the strip graphic with its legend and the table of alternative groups.
#include "laststruktur/lastgraf.h"
#include "platform/hookregistry.h"

#include "report/zavsymbol.h"
#include "report/zavtext.h"

#include <vector>

namespace {

// No module reset: the load-structure source is a hook set at start-up; the empty structure of
// ZavLastStrukturGrafik is a constant.
const LS_Struktur* (*gQuelle)() = nullptr;

// Indexed by the bridge type of a folder, so the order is fixed: a text inserted in the middle
// would rename the types after it. Position 15 is the main lane, 16 its surcharge and 17 its
// tandem position, which matches the codes 116, 117 and 118 of the factor table when 101 is added.
const char* const kBrueckentypen[27] = {"Eigengewicht G1",
                                        "Eigengewicht G2",
                                        "Eigengewicht G3",
                                        "horizontaler Erddruck",
                                        "Vorspannung mit sofortigem Verbund",
                                        "Vorspannung mit nachträgl. Verbund",
                                        "wahrscheinliche Stützensenkung",
                                        "mögliche Stützensenkung",
                                        "Lagerwechsel",
                                        "alt. gleichmäßige Temperatur",
                                        "alt. ungleichmäßige Temperatur",
                                        "alternative Windlast",
                                        "Restflächenlast (p=2.5 kN/m2)",
                                        "Gehwegflächenlast (p=5.0 kN/m2)",
                                        "alternative Spur",
                                        "Hauptspur",
                                        "Flächenüberlast einer Hauptspur",
                                        "Tandem-Stellung einer Hauptspur",
                                        "alternative Erdbebenlast",
                                        "alternative Sonderlast",
                                        "Fahrzeug LM3",
                                        "alternative Eisenbahnlasttypen",
                                        "alternative UIC71-Stellungen",
                                        "alternative SW/0-Stellungen",
                                        "alternative SW/2-Stellungen",
                                        "verbundlose Vorspannung",
                                        "externe Vorspannung"};

// Greatest number of connector entries kept; folders nested deeper are still drawn but add no line
// of their own.
constexpr std::size_t kStapelGroesse = 499;

// Writes the rows of one drawing. The stack is shared by the whole recursion: each open level
// holds the x of its vertical line there, so that rows deeper in the tree can continue the lines
// of the levels above them.
struct Zeichner {
    FILE* f;
    const LS_Struktur& s;
    std::vector<int> stapel;  // x of the connector lines of the open levels; 0 = no line

    // Continues the lines of the open levels over the full row height, 0 to 58. A level whose last
    // child has been reached holds 0 and is left out.
    void StapelLinien() {
        for (int a : stapel)
            if (a != 0) std::fprintf(f, " 1 %d 0 %d 58\n", a, a);
    }

    // Gives the index of the last load case directly in the folder, or -1. Rows are written in
    // list order, so this one closes the connector.
    int LetzterLastfallImOrdner(int ordner) const {
        int letzter = -1;
        for (std::size_t i = 0; i < s.Lastfaelle.size(); ++i)
            if (s.Lastfaelle[i].Ordner == ordner) letzter = static_cast<int>(i);
        return letzter;
    }

    // With eltern -1 it looks for the last top-level folder of the action. Below a folder the
    // parent alone decides and the action is not compared.
    int LetzterUnterordner(int eltern, int einwirkung) const {
        int letzter = -1;
        for (std::size_t i = 0; i < s.Ordner.size(); ++i)
            if (s.Ordner[i].Eltern == eltern && (eltern >= 0 || s.Ordner[i].Einwirkung == einwirkung))
                letzter = static_cast<int>(i);
        return letzter;
    }

    // Draws the folder's own row, then its subfolders with their contents, then its load cases. x
    // is the left edge of the symbol and grows by 45 per level; the connector stands at x - 20. At
    // x = 45 that is 25, the children start at 90 and their connector is at 70, which is the x +
    // 25 pushed here. Since a folder has a single parent, starting from a top-level folder reaches
    // each one below it once and the recursion ends.
    void _ZavLastfallordnerZeilen(int ordner, int x, bool letzt) {
        const LS_Ordner& o = s.Ordner[static_cast<std::size_t>(ordner)];
        int letzterLastfall = LetzterLastfallImOrdner(ordner);
        // Load cases are drawn after the subfolders, so a subfolder can be the last child only if
        // the folder has no load cases of its own.
        int letzterOrdner = letzterLastfall < 0 ? LetzterUnterordner(ordner, o.Einwirkung) : -1;
        std::fprintf(f, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x);
        std::fprintf(f, " 2 %d 16 «%s»\n", x + 90, ZavZeichnungsText(o.Name).c_str());
        // Folder names are written twice, shifted by one unit, unlike the names of load cases.
        std::fprintf(f, " 2 %d 16 «%s»\n", x + 91, ZavZeichnungsText(o.Name).c_str());
        const LS_Ordner* eltern = o.Eltern >= 0 ? &s.Ordner[static_cast<std::size_t>(o.Eltern)] : nullptr;
        // The right-hand column tells how this folder is combined inside its parent, so the
        // parent's text is used. At the top level the pointer is null, which gives "additiv".
        std::string text = Ueberlagerungstext_Ordner(eltern);
        std::fprintf(f, " 2 900 16 «%s»\n 2 901 16 «%s»\n", ZavZeichnungsText(text).c_str(),
                     ZavZeichnungsText(text).c_str());
        StapelLinien();
        // The line of the last child ends at 30, where the branch to the symbol leaves; otherwise
        // it runs through to 0 and meets the next row.
        if (letzt)
            std::fprintf(f, " 1 %d 30 %d 58\n", x - 20, x - 20);
        else
            std::fprintf(f, " 1 %d  0 %d 58\n", x - 20, x - 20);
        std::fprintf(f, " 1 %d 30 %d 30\n0\n", x - 20, x);

        // Only what was pushed is taken off again, so deep nesting keeps the parents' entries.
        bool gestapelt = stapel.size() <= kStapelGroesse - 1;
        if (gestapelt) stapel.push_back(x + 25);
        for (std::size_t i = 0; i < s.Ordner.size(); ++i) {
            if (s.Ordner[i].Eltern != ordner) continue;
            bool letzterKind = static_cast<int>(i) == letzterOrdner;
            // Cleared before the last subfolder is drawn, or the line of this level would run on
            // beside everything inside that subfolder. The subfolder draws its own end piece.
            if (letzterKind && gestapelt) stapel.back() = 0;
            _ZavLastfallordnerZeilen(static_cast<int>(i), x + 45, letzterKind);
        }
        // Taken off before the load cases, because these draw the line at x + 25 themselves. A
        // remaining entry would carry it through the last row as well.
        if (gestapelt) stapel.pop_back();

        // The load cases show the rule of the folder they are in, the same text for each of them.
        std::string eigen = Ueberlagerungstext_Ordner(&o);
        for (std::size_t i = 0; i < s.Lastfaelle.size(); ++i) {
            const LS_Lastfall& t = s.Lastfaelle[i];
            if (t.Ordner != ordner) continue;
            std::fprintf(f, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", x + 45);
            std::fprintf(f, " 2 %d 16 «%d: %s»\n", x + 135, t.Nummer, ZavZeichnungsText(t.Name).c_str());
            std::fprintf(f, " 2 900 16 «%s»\n", ZavZeichnungsText(eigen).c_str());
            StapelLinien();
            if (static_cast<int>(i) == letzterLastfall)
                std::fprintf(f, " 1 %d 30 %d 58\n", x + 25, x + 25);
            else
                std::fprintf(f, " 1 %d  0 %d 58\n", x + 25, x + 25);
            std::fprintf(f, " 1 %d 30 %d 30\n0\n", x + 25, x + 45);
        }
    }
};

// Describes a load case directly under an action; inside a folder the folder's text is shown
// instead.
std::string LastfallText(const LS_Lastfall& t) {
    switch (t.Ueberlagerung) {
    case 2: {
        char text[40];
        // Groups count from 1, so 1 gives 'A' (65) and 3 gives 'C'. The letters agree with the
        // group table at the end of the graphic, which counts from 0.
        std::snprintf(text, sizeof text, "alternativ in Gruppe %c", static_cast<char>(64 + t.Gruppe));
        return text;
    }
    case 999:
        return "additiv (abschnittsweise aufzuteilen)";
    case 1:
        return "additiv";
    default:
        return "?????";
    }
}

}  // namespace

// Stores the function that supplies the structure. It is asked again at each drawing, so the
// graphic shows the state at that time; null switches back to the empty structure.
void Set_Laststruktur_Quelle(const LS_Struktur* (*quelle)()) { gQuelle = quelle; }
TALP_HOOK(Laststruktur, "Set_Laststruktur_Quelle", [] { return gQuelle != nullptr; })

const char* Einwirkungsart_Text(int klasse, int typ, int familie) {
    // Entry typ - 1 belongs to type typ. Family 0 uses the whole table, family 1 just the first
    // three entries, so a change here can affect both.
    static const char* const kVeraenderlich[11] = {"veränderliche Nutzlasten in Wohn-, Büroräumen",
                                                   "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
                                                   "veränderliche Nutzlasten in Lagerräumen",
                                                   "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
                                                   "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
                                                   "veränderliche Dachlasten",
                                                   "veränderliche Schneelasten",
                                                   "veränderliche Windlasten",
                                                   "veränderliche Temperaturlasten",
                                                   "veränderliche Baugrundsetzungen",
                                                   "sonstige veränderliche Einwirkungen"};
    const char* unbekannt = "????????";
    const char* sonder = "Sonderlast für außergewöhnliche Bemessungssituation";
    // The family selects the set of texts, within it the class and in places the type. A
    // combination without a text gives the question marks rather than null, so the result can be
    // printed directly.
    switch (familie) {
    case 0:
        switch (klasse) {
        case 1:
            return "ständige Lasten";
        case 2:
            // The range test protects the table access; type 0 or 12 gives the unknown text.
            return (typ >= 1 && typ <= 11) ? kVeraenderlich[typ - 1] : unbekannt;
        case 3:
            // ZAV_GAMMA is joined to its neighbours by the compiler, so it must remain a string
            // literal.
            return "Flüssigkeitsdruck/Maschinenlasten (" ZAV_GAMMA "=1.35)";
        case 4:
            if (typ == 9) return "Zwang aus Temperatur";
            if (typ == 10) return "Zwang aus Baugrundsetzungen";
            if (typ == 11) return "Zwang aus sonstigen Einwirkunge)";
            return unbekannt;
        case 5:
            return "Vorspannung";
        case 6:
            return sonder;
        case 7:
            return "Erdbebenlast";
        default:
            return unbekannt;
        }
    case 1:
        if (klasse == 1) return "ständige Lasten";
        // Classes 2 to 5 share their texts in this family. Types without a text of their own, 4 to
        // 6 and 9 to 11, fall under the general one.
        if (klasse >= 2 && klasse <= 5) {
            if (typ >= 1 && typ <= 3) return kVeraenderlich[typ - 1];
            if (typ == 7) return "veränderliche Schneelasten";
            if (typ == 8) return "veränderliche Windlasten";
            if ((typ >= 4 && typ <= 6) || (typ >= 9 && typ <= 11)) return "sonstige veränderliche Einwirkungen";
            return unbekannt;
        }
        return klasse == 6 ? sonder : unbekannt;
    case 2:
        if (klasse == 1) return "ständige Lasten)";
        if (klasse >= 2 && klasse <= 5) return "veränderliche Lasten";
        return klasse == 6 ? sonder : unbekannt;
    case 3:
        if (klasse == 1) return "ständige Lasten";
        if (klasse == 4) return "Zwangslasten";
        if (klasse == 2 || klasse == 3 || klasse == 5 || klasse == 6) return "veränderliche Lasten";
        return unbekannt;
    case 4:
        if (klasse == 1) return "ständige Lasten";
        if (klasse >= 2 && klasse <= 6) return "veränderliche Lasten";
        return unbekannt;
    default:
        return unbekannt;
    }
}

// A null folder stands for the level directly under an action, where things are simply added.
// Callers can therefore pass the parent without testing it.
std::string Ueberlagerungstext_Ordner(const LS_Ordner* o) {
    if (!o) return "additiv";
    switch (o->Ueberlagerung) {
    case 0:
        return "allgemein additiv";
    case 1:
        return "allgemein alternativ";
    case 2:
        // 26 is the last index of the text table; a value outside it gives the placeholder instead
        // of reading past the end.
        if (o->Brueckentyp >= 0 && o->Brueckentyp <= 26)
            return std::string("Brückenbau: ") + kBrueckentypen[o->Brueckentyp];
        return "Brückenbau:  ??? ";
    case 999:
        return "additiv (abschnittsweise aufzuteilen)";
    default:
        return "?????";
    }
}

// If no source is set, or the source returns null, the graphic is drawn from an empty structure:
// introduction and legend appear, but no rows.
void ZavLastStrukturGrafik(FILE* f, int flags, LastfallFilter filter) {
    static const LS_Struktur leer;
    const LS_Struktur* s = gQuelle ? gQuelle() : nullptr;
    ZavLastStrukturGrafik_Struktur(f, s ? *s : leer, flags, filter);
}

// Writes the graphic from top to bottom: introduction, legend, the tree per action, load cases
// without an action, imperfections and finally the table of group names. Indices tie the lists
// together, with a negative value for "none", so they must fit the vectors of the same structure.
void ZavLastStrukturGrafik_Struktur(FILE* f, const LS_Struktur& s, int flags, LastfallFilter filter) {
    if (!f) return;
    const bool ordner = !s.Ordner.empty();
    // Bit value 2 in flags suppresses the imperfections, in the legend as well as in the rows.
    const bool imperfektionen = !(flags & 2) && !s.Imperfektionen.empty();

    std::fputs("#STRIPEGRAFIC\n", f);
    if (ordner) {
        // The 4 fits the blank line and the three text lines that follow, as the 3 in the other
        // branch fits one blank line and two. Adding a line of text means changing this number
        // too.
        std::fputs("0 0 4\n \n", f);
        std::fputs(
            " Auf der linken Seite sind die Einwirkungen, Lastfallordner und Lastfälle in einer Baumstruktur "
            "dargestellt. Auf der rechten\n",
            f);
        std::fputs(
            " Seite sind deren überlagerungsspezifische Eigenschaften angegeben. Ein Lastfallordner entspricht "
            "überlagerungstechnisch \n",
            f);
        std::fputs(
            " einer Extremierung der in ihm definierten Objekte und kann seinerseits wiederum additiv oder "
            "alternativ überlagert werden.\n",
            f);
    } else {
        std::fputs("0 0 3\n \n", f);
        std::fputs(
            " Auf der linken Seite sind die Einwirkungen und Lastfälle in einer Baumstruktur dargestellt. Auf "
            "der rechten Seite\n",
            f);
        std::fputs(" sind deren überlagerungsspezifische Eigenschaften angegeben.\n", f);
    }
    std::fputs("0 0 0\n-2\n", f);

    std::fputs("0 2000 0 85\n7 4\n", f);
    std::fprintf(f, " 2 %d 46 «verwendete Symbole:»\n", 0);
    std::fprintf(f, "27 %d 89 %%FONT%%\\EINWIRKUNG.OCM\n", 435);
    std::fprintf(f, " 2 %d 46 «Einwirkung»\n", 520);
    // p is the right end of the legend so far. Without folders the load-case symbol stands at 1065
    // - 280 = 785, the place the folder symbol takes otherwise; with folders it moves to 1165.
    int p = 1065;
    if (ordner) {
        std::fprintf(f, "27 %d 89 %%FONT%%\\LCSEFOLDER.OCM\n", 785);
        std::fprintf(f, " 2 %d 46 «Lastfallordner»\n", 870);
        p = 1445;
    }
    std::fprintf(f, "27 %d 89 %%FONT%%\\LOADCASE.OCM\n", p - 280);
    std::fprintf(f, " 2 %d 46 «Lastfall»\n", p - 195);
    if (imperfektionen) {
        std::fprintf(f, "27 %d 89 %%FONT%%\\IMPRFOLDER.OCM\n", p);
        std::fprintf(f, " 2 %d 46 «Imperfektionsfälle»\n", p + 85);
        p += 405;
    }
    // The closing line is as long as the legend really is: with folders and imperfections 1445 +
    // 405 = 1850.
    std::fprintf(f, " 1 0 15 %d 15\n0\n", p);

    Zeichner z{f, s, {}};
    // The filter names what to hide: a load case is shown when the filter returns false, or when
    // there is no filter.
    auto sichtbar = [filter](const LS_Lastfall& t) { return !filter || !filter(t.LfdNr); };
    for (std::size_t a = 0; a < s.Einwirkungen.size(); ++a) {
        const int ai = static_cast<int>(a);
        bool hat = false;
        int letzterLastfall = -1;
        for (std::size_t i = 0; i < s.Lastfaelle.size(); ++i) {
            const LS_Lastfall& t = s.Lastfaelle[i];
            if (t.Einwirkung != ai) continue;
            // Load cases inside folders count here as well, so an action whose load cases are all
            // in folders is still drawn.
            if (sichtbar(t)) hat = true;
            // The last row drawn closes the connector: a hidden load case after it would leave the
            // line running on into the rows below.
            if (t.Ordner < 0 && sichtbar(t)) letzterLastfall = static_cast<int>(i);
        }
        // An action without a visible load case is left out together with its folders.
        if (!hat) continue;
        // Same rule as inside a folder: the last folder closes the line only if no load case
        // follows directly under the action.
        int letzterOrdner = letzterLastfall < 0 ? z.LetzterUnterordner(-1, ai) : -1;
        const LS_Einwirkung& e = s.Einwirkungen[a];
        std::fputs("65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n", f);
        std::fprintf(f, " 2 90 16 «%d: %s»\n 2 92 16 «%d: %s»\n", e.Nummer, ZavZeichnungsText(e.Name).c_str(), e.Nummer,
                     ZavZeichnungsText(e.Name).c_str());
        const char* art = Einwirkungsart_Text(e.Klasse, e.Typ);
        std::fprintf(f, " 2 900 16 «%s»\n 2 902 16 «%s»\n0\n", art, art);
        // Each action starts with a fresh stack holding the one connector at 25, the column of its
        // direct children.
        z.stapel.assign(1, 25);
        for (std::size_t o = 0; o < s.Ordner.size(); ++o) {
            if (s.Ordner[o].Eltern >= 0 || s.Ordner[o].Einwirkung != ai) continue;
            bool letzt = static_cast<int>(o) == letzterOrdner;
            // Ends the action's line before the last folder, so that it does not run on beside
            // that folder's contents.
            if (letzt) z.stapel.front() = 0;
            z._ZavLastfallordnerZeilen(static_cast<int>(o), 45, letzt);
        }
        for (std::size_t i = 0; i < s.Lastfaelle.size(); ++i) {
            const LS_Lastfall& t = s.Lastfaelle[i];
            // Must skip the same load cases as the search for letzterLastfall above; otherwise the
            // row meant to close the line might never be drawn.
            if (t.Einwirkung != ai || t.Ordner >= 0 || !sichtbar(t)) continue;
            std::fputs("58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n", f);
            std::fprintf(f, " 2 135 16 «%d: %s»\n", t.Nummer, ZavZeichnungsText(t.Name).c_str());
            std::fprintf(f, "2 900 16 «%s»\n", ZavZeichnungsText(LastfallText(t)).c_str());
            std::fputs(static_cast<int>(i) == letzterLastfall ? " 1 25 30 25 58\n" : " 1 25  0 25 58\n", f);
            std::fputs(" 1 25 30 45 30\n0\n", f);
        }
    }
    // Load cases without an action stand at the left edge without a connector, since they belong
    // to no branch of the tree.
    for (const LS_Lastfall& t : s.Lastfaelle) {
        if (t.Einwirkung >= 0) continue;
        std::fputs("58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n", f);
        std::fprintf(f, " 2 90 16 «%d: %s»\n", t.Nummer, ZavZeichnungsText(t.Name).c_str());
        std::fputs("2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n", f);
    }
    if (imperfektionen) {
        std::fputs("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n", f);
        std::fputs(" 2 90 16 «Imperfektionsfälle»\n 2 92 16 «Imperfektionsfälle»\n0\n", f);
        for (std::size_t i = 0; i < s.Imperfektionen.size(); ++i) {
            const LS_Imperfektion& m = s.Imperfektionen[i];
            std::fputs("58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n", f);
            std::fprintf(f, " 2 135 16 «%d: %s»\n", m.Nummer, ZavZeichnungsText(m.Name).c_str());
            // Writing the test as i + 1 < size avoids size - 1 on an unsigned value.
            std::fputs(i + 1 < s.Imperfektionen.size() ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n", f);
            std::fputs(" 1 25 30 45 30\n0\n", f);
        }
    }
    bool tabelle = false;
    for (int g = 0; g < 10; ++g) {
        const std::string& name = s.Gruppennamen[g];
        // The first three characters of a group name are a prefix that is cut off below, so a name
        // of up to three characters has no text to show and gets no row.
        if (name.size() <= 3) continue;
        // The heading is written with the first named group, so a structure without group names
        // gets no empty table.
        if (!tabelle) {
            std::fputs(
                "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
                " Gruppe  Bezeichnung\n",
                f);
            tabelle = true;
        }
        std::fprintf(f, "    %c    %s\n", static_cast<char>('A' + g), ZavZeichnungsText(name.substr(3)).c_str());
    }
    // Closes the table only if it was opened.
    if (tabelle) std::fputs("#END_OF_TEXT\n\n", f);
}
