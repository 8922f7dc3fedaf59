// The list chapter of the load structure: its contents entry, the table of the named alternative groups
// and the strip graphic of the structure's tree.
#include "laststruktur/einwzav.h"

#include <string>
#include <vector>

#include "laststruktur/einwstru.h"
#include "laststruktur/lastgraf.h"
#include "report/zavtext.h"

namespace {

// Deepest nesting whose branch lines are drawn.
constexpr std::size_t kMaxOffeneLinien = 29;

// Holds the open list file, a reference to the load structure and the one piece of changing state,
// offen. The file is neither opened nor closed here. ZavLaststruktur fills the members by
// position, so their order matters.
struct Schreiber {
    std::FILE* f;
    const Laststruktur& s;
    std::vector<int> offen;  // x of the vertical lines of ancestors with children to come (0: done)

    void Symbol(int x, int y, const char* datei) const { std::fprintf(f, "27 %d %d %%FONT%%\\%s\n", x, y, datei); }
    // Names reach the list through ZavZeichnungsText, so a line break or a closing mark inside a
    // name cannot end the entry early. Callers that write a title twice, one or two units apart,
    // make it look bold.
    void Text(int x, const std::string& t) const {
        std::fprintf(f, " 2 %d 16 «%s»\n", x, ZavZeichnungsText(t).c_str());
    }
    void OffeneLinien() const {
        for (int e : offen)
            if (e != 0) std::fprintf(f, " 1 %d 0 %d 58\n", e, e);
    }
    // The line to the parent: from the branch down only for the last child.
    void Zweig(int c, int x, bool letztes) const {
        // c is the x of the vertical line, x the left edge of the child's symbol. A last child
        // leaves 0 to 30 empty, because no sibling follows that the line would have to reach.
        if (letztes)
            std::fprintf(f, " 1 %d 30 %d 58\n", c, c);
        else
            std::fprintf(f, " 1 %d  0 %d 58\n", c, c);
        std::fprintf(f, " 1 %d 30 %d 30\n", c, x);
    }

    static std::string Nummerntext(int nummer, const std::string& name) {
        return std::to_string(nummer) + ": " + Einw_Trim(name);
    }

    // Folders are searched before load cases because the strips are written in that order; the
    // last match is therefore the last child drawn. The result may be either type and serves only
    // for comparing addresses. Null means an empty folder.
    const void* LetztesKind(const EINW_ORDNER* o) const {
        const void* letztes = nullptr;
        for (const EINW_ORDNER* u = s.Ordner.head; u; u = u->next)
            if (u->Oberordner == o) letztes = u;
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
            if (l->Ordner == o) letztes = l;
        return letztes;
    }

    // Writes the folder's own strip, then its subfolders by recursion, then its load cases. The
    // symbol stands at x, the line to the parent at x - 20. Children stand at x + 45 and share the
    // line at x + 25, which is again 20 to their left.
    void Ordnerzweig(const EINW_ORDNER* o, int x, bool letztes) {
        const void* kind = LetztesKind(o);
        std::fputs("58 58\n", f);
        Symbol(x, 53, "LCSEFOLDER.OCM");
        std::fputs("7 4\n", f);
        const std::string name = Einw_Trim(o->Bezeichnung);
        Text(x + 90, name);
        Text(x + 91, name);
        // The right column tells how this folder is superposed within its parent, so the parent's
        // type is asked for, not its own. A top folder has none and gets "additiv".
        const std::string eltern = Ordner_Typtext(o->Oberordner);
        Text(900, eltern);
        Text(901, eltern);
        OffeneLinien();
        Zweig(x - 20, x, letztes);
        std::fputs("0\n", f);

        // The action holds the first entry, so 28 folder levels fit below it. A deeper folder must
        // not touch offen, since back() would then belong to an ancestor. Its children still get
        // their own branch from Zweig; only the line carried past their descendants is missing.
        const bool gepusht = offen.size() < kMaxOffeneLinien;
        if (gepusht) offen.push_back(x + 25);
        for (const EINW_ORDNER* u = s.Ordner.head; u; u = u->next) {
            if (u->Oberordner != o) continue;
            const bool l = u == kind;
            // Cleared before the recursion, so that neither the last subfolder's strip nor those
            // below it carry the line on. With load cases still to come, kind is a load case and
            // the line stays.
            if (l && gepusht) offen.back() = 0;
            Ordnerzweig(u, x + 45, l);
        }
        // Removed before the load cases: Zweig draws their line at x + 25 itself, and a remaining
        // entry would run it at full height through the last one too.
        if (gepusht) offen.pop_back();

        for (const EINW_LASTFALL* lf = s.Lastfaelle.head; lf; lf = lf->next) {
            if (lf->Ordner != o) continue;
            std::fputs("58 58\n", f);
            Symbol(x + 45, 53, "LOADCASE.OCM");
            std::fputs("7 4\n", f);
            Text(x + 135, Nummerntext(lf->Nummer, lf->Bezeichnung));
            Text(900, Ordner_Typtext(o));
            OffeneLinien();
            Zweig(x + 25, x + 45, lf == kind);
            std::fputs("0\n", f);
        }
    }

    static std::string Lastfalltext(const EINW_LASTFALL* l) {
        switch (l->Lastfalltyp) {
        case 2:
            // Gruppe counts from 1, so 2 gives 'B'.
            return std::string("alternativ in Gruppe ") + static_cast<char>('A' + l->Gruppe - 1);
        case 999:
            return "additiv (abschnittsweise aufzuteilen)";
        case 1:
            return "additiv";
        default:
            return "?????";
        }
    }

    // Takes only objects directly under the action; anything inside a folder is reached through
    // Ordnerzweig. The last child is found first, by the same order as in LetztesKind, since it
    // decides where the line at 25 ends.
    void Einwirkung(const EINW_EINWIRKUNG* e) {
        const void* kind = nullptr;
        for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next)
            if (o->Einwirkung == e && !o->Oberordner) kind = o;
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
            if (l->Einwirkung == e && !l->Ordner) kind = l;

        std::fputs("65 260\n", f);
        Symbol(0, 59, "EINWIRKUNG.OCM");
        std::fputs("7 4\n", f);
        const std::string name = Nummerntext(e->Nummer, e->Bezeichnung);
        Text(90, name);
        Text(92, name);
        const std::string kategorie = Einwirkung_Kategorietext(e->Art, e->Typ);
        Text(900, kategorie);
        Text(902, kategorie);
        std::fputs("0\n", f);

        // Starts afresh for each action, with the line at 25 for children whose symbols stand at
        // 45.
        offen.assign(1, 25);
        for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
            if (o->Einwirkung != e || o->Oberordner) continue;
            const bool l = o == kind;
            if (l) offen[0] = 0;
            Ordnerzweig(o, 45, l);
        }
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->Einwirkung != e || l->Ordner) continue;
            std::fputs("58 58\n", f);
            Symbol(45, 53, "LOADCASE.OCM");
            std::fputs("7 4\n", f);
            Text(135, Nummerntext(l->Nummer, l->Bezeichnung));
            std::fprintf(f, "2 900 16 «%s»\n", ZavZeichnungsText(Lastfalltext(l)).c_str());
            if (l == kind)
                std::fputs(" 1 25 30 25 58\n", f);
            else
                std::fputs(" 1 25  0 25 58\n", f);
            std::fputs(" 1 25 30 45 30\n", f);
            std::fputs("0\n", f);
        }
    }

    void Gruppentabelle() const {
        bool kopf = false;
        for (int i = 0; i < 10; ++i) {
            const std::string& g = s.Gruppenname[i];
            // Drops the three leading characters: "B: Kranstellungen" becomes "Kranstellungen",
            // and the letter is printed from the index instead. The length test keeps substr from
            // throwing on shorter names; a bare prefix gives no row.
            const std::string text = g.size() > 3 ? Einw_Trim(g.substr(3)) : std::string();
            if (text.empty()) continue;
            // The table is opened by the first row found, so without named groups neither head nor
            // end mark is written.
            if (!kopf) {
                std::fputs(
                    "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
                    " Gruppe  Bezeichnung\n",
                    f);
                kopf = true;
            }
            std::fprintf(f, "    %c    %s\n", static_cast<char>('A' + i), ZavZeichnungsText(text).c_str());
        }
        if (kopf) std::fputs("#END_OF_TEXT\n\n", f);
    }

    // Opens the strip graphic and writes the legend. It must come after the group table and before
    // the first object, whose strips continue this graphic.
    void Kopf() const {
        std::fputs("#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n", f);
        std::fputs(
            " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle zueinander in "
            "einer Baumstruktur dargestellt. Auf der\n",
            f);
        std::fputs(
            " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
            "zugeordnet angegeben. Ein Lastfallordner entspricht\n",
            f);
        std::fputs(
            " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits wiederum "
            "additiv oder alternativ überlagert werden.\n",
            f);
        std::fputs("0 0 0\n-2\n0 2200 0 85\n7 4\n", f);
        std::fputs(" 2 0 46 «verwendete Symbole:»\n", f);
        Symbol(500, 89, "EINWIRKUNG.OCM");
        std::fputs(" 2 590 46 «Einwirkung»\n", f);
        Symbol(860, 87, "LCSEFOLDER.OCM");
        std::fputs(" 2 950 46 «Lastfallordner»\n", f);
        Symbol(1285, 87, "LOADCASE.OCM");
        std::fputs(" 2 1360 46 «Lastfall»\n", f);
        Symbol(1550, 89, "IMPRFOLDER.OCM");
        std::fputs(" 2 1640 46 «Imperfektionsfälle»\n", f);
        std::fputs(" 1 0 15 2200 15\n0\n", f);
    }

    void Ohne_Einwirkung() const {
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->Einwirkung) continue;
            std::fputs("58 58\n", f);
            Symbol(0, 53, "LOADCASE.OCM");
            std::fputs("7 4\n", f);
            Text(90, Nummerntext(l->Nummer, l->Bezeichnung));
            std::fputs("2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n", f);
        }
    }

    // This list is written unfiltered, so a missing next already marks the last entry and no
    // search is needed.
    void Imperfektionen() const {
        if (!s.Imperfektionen.head) return;
        std::fputs("58 58\n", f);
        Symbol(0, 53, "IMPRFOLDER.OCM");
        std::fputs("7 4\n 2 90 16 «Imperfektionsfälle»\n 2 92 16 «Imperfektionsfälle»\n0\n", f);
        for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
            std::fputs("58 58\n", f);
            Symbol(45, 53, "IMPERFEKTION.OCM");
            std::fputs("7 4\n", f);
            Text(135, Nummerntext(i->Nummer, i->Bezeichnung));
            std::fputs(i->next ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n", f);
            std::fputs(" 1 25 30 45 30\n0\n", f);
        }
    }
};

}  // namespace

std::string Ordner_Typtext(const EINW_ORDNER* o) {
    if (!o) return "additiv";
    // Only these two fields are filled; if the text ever depends on another one, it must be copied
    // here as well.
    LS_Ordner l;
    l.Ueberlagerung = o->Ordnertyp;
    l.Brueckentyp = o->Brueckentyp;
    return Ueberlagerungstext_Ordner(&l);
}

void ZavLaststruktur(std::FILE* f) {
    if (!f) return;
    // Runs before the structure is read for the output. A null file returns earlier, without this
    // update.
    Kled_Aktualisieren();
    const Laststruktur& s = Get_Laststruktur();
    std::fputs("\n#CONTENTS\n Struktur der Belastung\n\n", f);
    Schreiber w{f, s, {}};
    w.Gruppentabelle();
    w.Kopf();
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) w.Einwirkung(e);
    w.Ohne_Einwirkung();
    w.Imperfektionen();
}
