// Writer and reader of the load structure's text section: the version 6 writer, the reader of all older
// versions, the headerless mode of the stored definitions and the messages of newer or damaged sections.
#include "laststruktur/einwdatei.h"

#include <new>
#include <string>

#include "dialog/ienv.h"
#include "lastmodell/lastio.h"
#include "laststruktur/einwhook.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Result of the last Lies_EINWIRK call, kept between calls for Get_EINWIRK_Lesestatus. Gelesen
// also stands for "nothing read yet".
struct Zustand {
    EinwLesestatus Status = EinwLesestatus::Gelesen;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

constexpr unsigned char kAuf = 0xAE;
constexpr unsigned char kZu = 0xAF;

// The name is stored between kAuf and kZu, so one of these bytes inside it would end it too early
// on reading. Each becomes a plain quote, one byte for one byte, so the length stays the same. The
// change touches the copy only; the name in the structure keeps its characters.
std::string Maskiert(const std::string& name) {
    std::string s = name;
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u == kAuf || u == kZu) c = '"';
    }
    return s;
}

void Name(FILE* f, const std::string& name) { std::fprintf(f, "%c%s%c", kAuf, Maskiert(name).c_str(), kZu); }

// Counts from 0 at the head. A negative position and one past the end both give nullptr, so a
// wrong reference in a file becomes "no reference" and needs no check by the caller.
template <class T>
T* AnPosition(const EinwListe<T>& l, int pos) {
    if (pos < 0) return nullptr;
    T* p = l.head;
    for (int i = 0; p && i < pos; ++i) p = p->next;
    return p;
}

// Counterpart of AnPosition: the first node is 0, and -1 stands for a null pointer or a node that
// is not in the list.
template <class T>
int Position(const EinwListe<T>& l, const T* node) {
    if (!node) return -1;
    int i = 0;
    for (const T* p = l.head; p; p = p->next, ++i) {
        if (p == node) return i;
    }
    return -1;
}

bool Int(FILE* f, int* v) { return lastio::ReadInt(f, v); }
bool Real(FILE* f, double* v) { return lastio::ReadDouble(f, v); }

// A name between guillemets; false when it is missing or empty.
bool LiesName(FILE* f, std::string* out) { return Env_ReadQuoted(f, out) > 0; }

// Each list ends with -1. If the count in the head line is smaller than the number of rows, the
// next row's first number is met here instead and the section counts as damaged.
bool Terminator(FILE* f) {
    int v = 0;
    return Int(f, &v) && v == -1;
}

void Warnung_JuengereVersion() {
    Init_Message("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
    Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
    Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

void Meldung_Beschaedigt() {
    Init_Message("Lesefehler");
    Fill_Message("Die Struktur von Einwirkungen und Lastfällen ist");
    Fill_Message("unvollständig oder fehlerhaft gespeichert.");
    Fill_Message("Die bisherige Struktur bleibt unverändert erhalten.");
    Draw_Message();
}

}  // namespace

// Both settings act on the global structure. The writer looks at kopflos only and omits the
// keyword line; the reader then has no line to take a version from and relies on the one given
// here.
void Set_EINWIRK_Kopflos(int kopflos, int version) {
    Get_Laststruktur().Kopflos = kopflos;
    Get_Laststruktur().Kopflos_Version = version;
}

void Schreib_EINWIRK(FILE* f) { Schreib_EINWIRK(f, Get_Laststruktur()); }

// Not const: before writing it renews the derived Kled values and numbers the folders. The order
// of the blocks and of the fields in a row must match Lies_EINWIRK_Struktur, which reads by
// position alone.
void Schreib_EINWIRK(FILE* f, Laststruktur& s) {
    if (!f) return;
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        if (e->KledAuto == 1) e->Kled = Kled_Regel(e->Art, e->Typ);
    }
    // Folders are numbered from 1 in list order before any row is written, because a folder may
    // name a parent that stands later in the list. 0 stays free for "no folder".
    int index = 0;
    for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) o->Index = ++index;

    if (!s.Kopflos) std::fprintf(f, "\nEINWIRK-2003 %d\n", kEinwirkVersion);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", s.Einwirkungen.Anzahl, s.EinwirkungsId, s.Lastfaelle.Anzahl,
                 s.LastfallId, s.Imperfektionen.Anzahl, s.ImperfektionsId, s.Ordner.Anzahl, s.Normtyp);
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        std::fprintf(f, " %d %d %d %d %d %d %d %d ", e->Id, e->Nummer, e->Art, e->Typ, e->Ermuedung, e->Kled,
                     e->KledAuto, e->Baumzustand);
        Name(f, e->Bezeichnung);
        std::fputc('\n', f);
    }
    std::fprintf(f, " -1\n");
    // The two fixed zeros fill fields that the reader takes in and drops. The parent goes out as a
    // number from 1 (0 for none), the action as a position from 0 (-1 for none).
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        std::fprintf(f, " %d %d 0 0 %d %d %d ", o->Ordnertyp, o->Brueckentyp, o->Oberordner ? o->Oberordner->Index : 0,
                     Position(s.Einwirkungen, o->Einwirkung), o->Baumzustand);
        Name(f, o->Bezeichnung);
        std::fputc('\n', f);
    }
    std::fprintf(f, " -1\n");
    // Mixed counting as in the folder rows: a load case of the first action that lies in no folder
    // ends with "0 0" before its name, one in the first folder with "0 1".
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        std::fprintf(f, " %d %d %d %d %d %d ", l->Id, l->Nummer, l->Lastfalltyp, l->Gruppe,
                     Position(s.Einwirkungen, l->Einwirkung), l->Ordner ? l->Ordner->Index : 0);
        Name(f, l->Bezeichnung);
        std::fputc('\n', f);
    }
    std::fprintf(f, " -1\n");
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
        // The count written must equal the factor rows that follow. If AnzahlFaktoren does not fit
        // the vector, say 3 with only 2 entries, the row says 0 and no factors are written, which
        // also keeps the index below within the vector.
        const int n = i->AnzahlFaktoren > 0 && static_cast<std::size_t>(i->AnzahlFaktoren) <= i->Faktoren.size()
                          ? i->AnzahlFaktoren
                          : 0;
        std::fprintf(f, " %d %d %d %d %d %d %f %f ", i->Id, i->Nummer, i->Imperfektionstyp, n, i->Reserve, i->Eigenform,
                     i->Ausmitte, i->Kriechzahl);
        Name(f, i->Bezeichnung);
        std::fputc('\n', f);
        for (int k = 0; k < n; ++k) {
            std::fprintf(f, "     %d %f\n", i->Faktoren[static_cast<std::size_t>(k)].Nummer,
                         i->Faktoren[static_cast<std::size_t>(k)].Faktor);
        }
    }
    std::fprintf(f, " -1\n");
    for (int g = 0; g < 10; ++g) {
        const std::string& t = s.Gruppenname[g];
        // The first three characters are a prefix that is not stored; the reader puts it back from
        // its own structure. A text of three characters or fewer has no name behind the prefix and
        // gets no row.
        if (t.size() > 3) {
            std::fprintf(f, " %d ", g);
            Name(f, t.substr(3));
            std::fputc('\n', f);
        }
    }
    std::fprintf(f, " -1\n");
}

// Fills s block by block: actions, folders, load cases, imperfections, group names. Later blocks
// refer to earlier ones by position, so the order is fixed and the lists of s must be empty at the
// start. After an error s stays partly filled; Lies_EINWIRK therefore passes a temporary
// structure.
EinwLesestatus Lies_EINWIRK_Struktur(FILE* f, Laststruktur& s) {
    using S = EinwLesestatus;
    if (!f) return S::KeinAbschnitt;
    int version = 6;
    if (s.Kopflos) {
        version = s.Kopflos_Version;
    } else if (Env_FindKeyLine("EINWIRK-2003", f, &version)) {
        // the number behind the keyword; without one the version of the writer
    } else if (Env_FindKeyLine("EINWIRK-2001", f, nullptr)) {
        version = 1;
    } else {
        Hook_KeinEinwirkAbschnitt();
        return S::KeinAbschnitt;
    }
    // A warning only: reading goes on, and a higher number is read with the same fields as version
    // 6, since every version test below then holds.
    if (version > kEinwirkVersion) Warnung_JuengereVersion();

    // Head line.
    int nEinw = 0, nLf = 0, nImp = 0, nOrd = 0;
    int idE = 0, idL = 0, idI = 0, normtyp = 0;
    if (!Int(f, &nEinw) || !Int(f, &idE) || !Int(f, &nLf) || !Int(f, &idL) || !Int(f, &nImp) || !Int(f, &idI)) {
        return S::Beschaedigt;
    }
    // Older sections lack these fields, and reading them anyway would shift all later numbers.
    // Version 1 has six head numbers, version 2 seven, from version 3 on there are eight. A
    // missing Normtyp becomes 0.
    if (version >= 2 && !Int(f, &nOrd)) return S::Beschaedigt;
    if (version >= 3 && !Int(f, &normtyp)) return S::Beschaedigt;
    s.EinwirkungsId = idE;
    s.LastfallId = idL;
    s.ImperfektionsId = idI;
    s.Normtyp = normtyp;

    // Actions.
    for (int k = 0; k < nEinw; ++k) {
        int id, nummer, art, typ, ermuedung = 0, kled = -1, kledAuto = 0, baum;
        if (!Int(f, &id) || !Int(f, &nummer) || !Int(f, &art) || !Int(f, &typ)) return S::Beschaedigt;
        if (version >= 4 && !Int(f, &ermuedung)) return S::Beschaedigt;
        if (version >= 5 && !Int(f, &kled)) return S::Beschaedigt;
        if (version >= 6 && !Int(f, &kledAuto)) return S::Beschaedigt;
        if (!Int(f, &baum)) return S::Beschaedigt;
        std::string name;
        if (!LiesName(f, &name)) return S::Beschaedigt;
        EINW_EINWIRKUNG* e = Create_Editor_Einwirkung(s);
        if (!e) return S::Speicherfehler;
        e->Id = id;
        e->Nummer = nummer;
        e->Art = art;
        e->Typ = typ;
        e->Ermuedung = ermuedung;
        // Before version 5 the row has no such field and kled is still -1; the action then keeps
        // the value it was created with. From version 5 on the stored value is taken, negative
        // ones included.
        if (kled >= 0 || version >= 5) e->Kled = kled;
        e->KledAuto = kledAuto;
        e->Baumzustand = baum;
        e->Bezeichnung = Einw_Name_Ganz(name, kEinwNameLaenge);
    }
    // For actions with KledAuto 1 the rule replaces the stored value, as it does in the writer.
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        if (e->KledAuto == 1) e->Kled = Kled_Regel(e->Art, e->Typ);
    }
    if (!Terminator(f)) return S::Beschaedigt;

    // Folders.
    if (version >= 2) {
        for (int k = 0; k < nOrd; ++k) {
            int typ, bruecke, r1, r2, eltern, einw, baum;
            if (!Int(f, &typ) || !Int(f, &bruecke) || !Int(f, &r1) || !Int(f, &r2) || !Int(f, &eltern) ||
                !Int(f, &einw) || !Int(f, &baum)) {
                return S::Beschaedigt;
            }
            std::string name;
            if (!LiesName(f, &name)) return S::Beschaedigt;
            EINW_ORDNER* o = Create_Editor_Ordner(s);
            if (!o) return S::Speicherfehler;
            o->Ordnertyp = typ;
            o->Brueckentyp = bruecke;
            // Index holds the parent's number for now, because the parent may not have been read
            // yet. It is resolved once all folders exist, and after that Index gets the folder's
            // own number.
            o->Index = eltern;
            o->Einwirkung = AnPosition(s.Einwirkungen, einw);
            o->Baumzustand = baum;
            o->Bezeichnung = Einw_Name_Ganz(name, kOrdnerNameLaenge);
        }
        if (!Terminator(f)) return S::Beschaedigt;
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
            if (o->Index != 0) o->Oberordner = AnPosition(s.Ordner, o->Index - 1);
        }
        // A parent chain that runs into a circle (a damaged file) is cut at the folder that closes it.
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
            int schritte = 0;
            for (EINW_ORDNER* p = o->Oberordner; p; p = p->Oberordner) {
                // Example: folder 1 has parent 2 and folder 2 has parent 1. The walk from 1
                // reaches 2, then 1 again, so folder 1 loses its parent and folder 2 keeps its
                // own. The step limit ends the walk from a folder that leads into a circle without
                // being part of it; this folder loses its parent too. An intact chain has fewer
                // steps than there are folders.
                if (p == o || ++schritte > s.Ordner.Anzahl) {
                    o->Oberordner = nullptr;
                    break;
                }
            }
        }
        int index = 0;
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) o->Index = ++index;
    }

    // Load cases.
    for (int k = 0; k < nLf; ++k) {
        int id, nummer, typ, gruppe, einw, ordner = 0;
        if (!Int(f, &id) || !Int(f, &nummer) || !Int(f, &typ) || !Int(f, &gruppe) || !Int(f, &einw)) {
            return S::Beschaedigt;
        }
        if (version >= 2 && !Int(f, &ordner)) return S::Beschaedigt;
        std::string name;
        if (!LiesName(f, &name)) return S::Beschaedigt;
        EINW_LASTFALL* l = Create_Editor_Lastfall(s);
        if (!l) return S::Speicherfehler;
        l->Id = id;
        l->Nummer = nummer;
        l->Lastfalltyp = typ;
        l->Gruppe = gruppe;
        l->Einwirkung = AnPosition(s.Einwirkungen, einw);
        l->Ordner = ordner > 0 ? AnPosition(s.Ordner, ordner - 1) : nullptr;
        l->Bezeichnung = Einw_Name_Ganz(name, kEinwNameLaenge);
    }
    if (!Terminator(f)) return S::Beschaedigt;

    // Imperfections.
    bool eintragFehlt = false;
    for (int k = 0; k < nImp; ++k) {
        int id, nummer, typ, anzahl, reserve, eigenform;
        double ausmitte, kriechzahl;
        if (!Int(f, &id) || !Int(f, &nummer) || !Int(f, &typ) || !Int(f, &anzahl) || !Int(f, &reserve) ||
            !Int(f, &eigenform) || !Real(f, &ausmitte) || !Real(f, &kriechzahl)) {
            return S::Beschaedigt;
        }
        std::string name;
        if (!LiesName(f, &name)) return S::Beschaedigt;
        EINW_IMPERFEKTION* i = Create_Editor_Imperfektion(s);
        if (!i) return S::Speicherfehler;
        i->Id = id;
        i->Nummer = nummer;
        i->Imperfektionstyp = typ;
        i->Reserve = reserve;
        i->Eigenform = eigenform;
        i->Ausmitte = ausmitte;
        i->Kriechzahl = kriechzahl;
        i->Bezeichnung = Einw_Name_Ganz(name, kEinwNameLaenge);
        for (int e = 0; e < anzahl; ++e) {
            EINW_LKFAKTOR fz;
            if (!Int(f, &fz.Nummer) || !Real(f, &fz.Faktor)) {
                // A broken factor row ends this imperfection's factors only. The flag makes sure
                // that the section is reported as damaged even if the rest can be read.
                eintragFehlt = true;
                break;
            }
            try {
                i->Faktoren.push_back(fz);
            } catch (const std::bad_alloc&) {
                i->Faktoren.clear();
                i->AnzahlFaktoren = 0;
                return S::Speicherfehler;
            }
        }
        i->AnzahlFaktoren = static_cast<int>(i->Faktoren.size());
    }
    if (!Terminator(f)) return S::Beschaedigt;

    // Names of the alternative groups.
    for (;;) {
        int g = 0;
        if (!Int(f, &g)) return S::Beschaedigt;
        // The closing -1 ends the list, as does any other number outside 0 to 9, so g is a valid
        // index below.
        if (g < 0 || g > 9) break;
        // The load library writes every group line, unnamed groups with an empty name.
        std::string name;
        if (Env_ReadQuoted(f, &name) < 0) return S::Beschaedigt;
        // Keeps the three-character prefix already in s and adds at most 41 characters of the
        // name, 44 in all.
        s.Gruppenname[g] = s.Gruppenname[g].substr(0, 3) + name.substr(0, 41);
    }
    return eintragFehlt ? S::Beschaedigt : S::Gelesen;
}

// Reads into a temporary structure so that a damaged section or a lack of memory leaves the global
// one as it was. Returns 1 if the result was taken over, else 0.
int Lies_EINWIRK(FILE* f) {
    Laststruktur& global = Get_Laststruktur();
    Laststruktur neu;
    // The reader needs some of these beforehand: Kopflos and its version decide how it starts, and
    // the group names supply the prefixes. The copied Normtyp lasts only if no section is found,
    // since the head line overwrites it.
    neu.Normtyp = global.Normtyp;
    neu.Imperfektionsarten = global.Imperfektionsarten;
    for (int g = 0; g < 10; ++g) neu.Gruppenname[g] = global.Gruppenname[g];
    neu.Kopflos = global.Kopflos;
    neu.Kopflos_Version = global.Kopflos_Version;
    neu.Lastbildzaehler = global.Lastbildzaehler;

    const EinwLesestatus st = Lies_EINWIRK_Struktur(f, neu);
    Z().Status = st;
    // A missing section counts as success: the temporary structure is handed over with its lists
    // empty.
    if (st == EinwLesestatus::Gelesen || st == EinwLesestatus::KeinAbschnitt) {
        global.Uebernimm(neu);
        return 1;
    }
    if (st == EinwLesestatus::Beschaedigt) Meldung_Beschaedigt();
    return 0;
}

// Tells apart what the return value of Lies_EINWIRK merges: read or no section behind 1, damaged
// or out of memory behind 0. Direct calls of Lies_EINWIRK_Struktur do not change it.
EinwLesestatus Get_EINWIRK_Lesestatus() { return Z().Status; }

void Reset_EinwDatei_Zustand() { Z().Status = EinwLesestatus::Gelesen; }

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwdatei", Reset_EinwDatei_Zustand)
