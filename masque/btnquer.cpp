// The general cross-section's records and containers: nodes, edges, groups and lines, the
// transformation, strain ranges, the convex hull of the strain limits and the ultimate states.
#include "masque/btnquer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/ingo.h"

namespace {

// Adds d to the reference count in the element's head and ignores null, so callers can pass
// optional links unchecked. No object is deleted when its count reaches 0. Convex_Hull reads the
// counts of the nodes to size its record.
template <class T>
void zaehle(T* e, int d) {
    if (e) e->kopf.referenzen += d;
}

// The new group takes a reference on its line, which Destroy_BTN_Querschnittsgruppe gives back. A
// missing line is refused before anything is allocated.
Querschnittsgruppe* neueGruppe(int id, int art, Spannungsdehnungslinie* linie) {
    if (!linie) return nullptr;
    auto* g = new (std::nothrow) Querschnittsgruppe;
    if (!g) return nullptr;
    g->kopf.klasse = &BTN_Klasse_Gruppe;
    g->kopf.id = id;
    g->art = art;
    g->linie = linie;
    zaehle(linie, 1);
    return g;
}

// The nummer counter is shared by the nodes, edges, lines and groups of a section. With max_nummer
// 4, an element of nummer 0 gets 5; one that brings 9 keeps it and lifts the counter, so the next
// gets 10. Add an element once only, since Destroy_BTN_Querschnitt deletes every entry. No flag is
// cleared here: derived data that is already flagged as done must be requested again through the
// bits of Prepare_BTN_Querschnitt.
template <class T>
int addElement(BTN_Querschnitt* q, std::vector<T*>& v, T* e) {
    if (!q || !e) return 0;
    if (e->kopf.nummer <= 0)
        e->kopf.nummer = ++q->max_nummer;
    else if (e->kopf.nummer > q->max_nummer)
        q->max_nummer = e->kopf.nummer;
    v.push_back(e);
    return 1;
}

// The elements behind the index move down by one, so indexes held by a caller go stale. The caller
// owns the element taken out; its reference counts stay as they are.
template <class T>
T* removeElement(std::vector<T*>& v, int index) {
    if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
    T* e = v[static_cast<size_t>(index)];
    v.erase(v.begin() + index);
    return e;
}

template <class T>
int indexElement(const std::vector<T*>& v, const T* e) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == e) return static_cast<int>(i);
    return -1;
}

template <class T>
T* getElement(const std::vector<T*>& v, int index) {
    if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
    return v[static_cast<size_t>(index)];
}

// Linear search; when several elements share an id, the one added first wins.
template <class T>
T* findId(const std::vector<T*>& v, int id) {
    for (T* e : v)
        if (e->kopf.id == id) return e;
    return nullptr;
}

template <class T>
T* findNummer(const std::vector<T*>& v, int nummer) {
    for (T* e : v)
        if (e->kopf.nummer == nummer) return e;
    return nullptr;
}

// Compares bytes, so 0.0 and -0.0 count as different. In Prepare_BTN_Querschnitt that costs one
// extra transformation and changes no result.
bool gleicheTransformation(const BTN_Transformation& a, const BTN_Transformation& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

void BTN_Melde(const char* text) {
    std::printf("%s\n", text);
    // Flushed at once, so that the message is out even when standard output is buffered.
    std::fflush(stdout);
    // As a warning into the current message buffer (output mode 2 of the message module).
    BasisMeldung(2, ("^bWARNUNG: " + std::string(text ? text : "") + "!").c_str());
}

BTN_Querschnitt* Create_BTN_QuerschnittEx(int id, int name_kapazitaet) {
    auto* q = new (std::nothrow) BTN_Querschnitt;
    if (!q) return nullptr;
    q->kopf.klasse = &BTN_Klasse_Querschnitt;
    q->kopf.id = id;
    // A negative capacity becomes 0, and with 0 Get_BTN_Querschnitt_Name gives null instead of a
    // string.
    q->name_kapazitaet = std::max(name_kapazitaet, 0);
    return q;
}

// Frees the section with all it holds, except when BTN_Q_STATISCH is set. Every destroy step
// counts down references in other objects, so users must go before what they use: groups, then
// lines, edges and nodes. An object used by a group but not held in the containers must still
// exist at this point.
void Destroy_BTN_Querschnitt(BTN_Querschnitt* q) {
    if (!q || (q->flags & BTN_Q_STATISCH)) return;
    for (Querschnittsgruppe* g : q->gruppen) Destroy_BTN_Querschnittsgruppe(g);
    // A line may refer to another line of the section: the references go first, so that no line
    // counts down the references of one destroyed before it.
    for (Spannungsdehnungslinie* l : q->linien) Link_BTN_Spannungsdehnungslinie(l, nullptr, l->faktor);
    for (Spannungsdehnungslinie* l : q->linien) Destroy_BTN_Spannungsdehnungslinie(l);
    // Edges go before nodes because each edge counts down its two end nodes.
    for (Querschnittskante* e : q->kanten) Destroy_BTN_Querschnittskante(e);
    for (Querschnittsknoten* k : q->knoten) Destroy_BTN_Querschnittsknoten(k);
    delete q->limits;
    delete q;
}

Querschnittsknoten* Create_BTN_Querschnittsknoten(int id, double y, double z) {
    auto* k = new (std::nothrow) Querschnittsknoten;
    if (!k) return nullptr;
    k->kopf.klasse = &BTN_Klasse_Knoten;
    k->kopf.id = id;
    // Local and global coordinates agree until Apply_BTN_Querschnitt_Transformation computes the
    // local ones.
    k->y = k->y_lokal = y;
    k->z = k->z_lokal = z;
    return k;
}

void Destroy_BTN_Querschnittsknoten(Querschnittsknoten* k) { delete k; }

// The local coordinates keep their old values, and Prepare_BTN_Querschnitt skips the
// transformation while its flag is set and the transformation is unchanged. After moving a node,
// pass it BTN_Q_TRANSFORMIERT, and BTN_Q_LIMITS too if the hull is to follow.
int Set_BTN_Querschnittsknoten(Querschnittsknoten* k, double y, double z) {
    if (!k) return 0;
    k->y = y;
    k->z = z;
    return 1;
}

// The edge refers to its nodes without owning them; both must outlive it, since its destruction
// counts them down.
Querschnittskante* Create_BTN_Querschnittskante(int id, Querschnittsknoten* anf, Querschnittsknoten* end,
                                                double stich) {
    if (!anf || !end) return nullptr;
    auto* e = new (std::nothrow) Querschnittskante;
    if (!e) return nullptr;
    e->kopf.klasse = &BTN_Klasse_Kante;
    e->kopf.id = id;
    e->anf = anf;
    e->end = end;
    e->stich = stich;
    // type follows stich: 1 for any value other than zero, else 0. Set_BTN_Querschnittskante_Stich
    // repeats this, so the two stay in step.
    e->type = stich != 0.0 ? 1 : 0;
    zaehle(anf, 1);
    zaehle(end, 1);
    return e;
}

void Destroy_BTN_Querschnittskante(Querschnittskante* e) {
    if (!e) return;
    zaehle(e->anf, -1);
    zaehle(e->end, -1);
    delete e;
}

int Set_BTN_Querschnittskante_Stich(Querschnittskante* e, double stich) {
    if (!e) return 0;
    e->stich = stich;
    e->type = stich != 0.0 ? 1 : 0;
    return 1;
}

Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(int id, Spannungsdehnungslinie* linie) {
    return neueGruppe(id, BTN_PUNKTGRUPPE, linie);
}

Querschnittsgruppe* Create_BTN_Querschnittsflaeche(int id, Spannungsdehnungslinie* linie) {
    return neueGruppe(id, BTN_FLAECHE, linie);
}

Querschnittsgruppe* Create_BTN_Querschnittsliniengruppe(int id, Spannungsdehnungslinie* linie) {
    return neueGruppe(id, BTN_LINIENGRUPPE, linie);
}

Querschnittsgruppe* Create_BTN_Querschnittskreis(int id, Spannungsdehnungslinie* linie, Querschnittsknoten* mitte,
                                                 double radius) {
    // Checked before the group exists, so a refusal leaves nothing to free and no count raised.
    if (!mitte) return nullptr;
    Querschnittsgruppe* g = neueGruppe(id, BTN_KREIS, linie);
    if (!g) return nullptr;
    g->mitte = mitte;
    g->radius = radius;
    zaehle(mitte, 1);
    return g;
}

// Deletes the group's own elements but only counts down the nodes, edges and line they refer to.
// An element has either a node or an edge set, and the null one is skipped by the counting.
void Destroy_BTN_Querschnittsgruppe(Querschnittsgruppe* g) {
    if (!g) return;
    for (Querschnittselement* e : g->elemente) {
        zaehle(e->knoten, -1);
        zaehle(e->kante, -1);
        delete e;
    }
    for (Querschnittskante* e : g->kanten) zaehle(e, -1);
    zaehle(g->mitte, -1);
    zaehle(g->linie, -1);
    delete g;
}

// The group owns the returned element. wert holds the area here, while Add_BTN_Querschnittslinie
// stores the thickness in the same field.
Querschnittselement* Add_BTN_Querschnittspunkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche) {
    if (!g || !k || g->art != BTN_PUNKTGRUPPE) return nullptr;
    auto* e = new (std::nothrow) Querschnittselement;
    if (!e) return nullptr;
    e->knoten = k;
    e->wert = flaeche;
    zaehle(k, 1);
    g->elemente.push_back(e);
    return e;
}

// Edges of an area go straight into kanten without an element around them, as they carry no value
// of their own.
int Add_BTN_Querschnittskante(Querschnittsgruppe* g, Querschnittskante* e) {
    if (!g || !e || g->art != BTN_FLAECHE) return 0;
    zaehle(e, 1);
    g->kanten.push_back(e);
    return 1;
}

Querschnittselement* Add_BTN_Querschnittslinie(Querschnittsgruppe* g, Querschnittskante* k, double dicke) {
    if (!g || !k || g->art != BTN_LINIENGRUPPE) return nullptr;
    auto* e = new (std::nothrow) Querschnittselement;
    if (!e) return nullptr;
    e->kante = k;
    e->wert = dicke;
    zaehle(k, 1);
    g->elemente.push_back(e);
    return e;
}

// Point and line groups share the vector elemente, so this and the accessors below check the kind
// first; otherwise a thickness could be read as an area.
int Count_BTN_Querschnittspunkte(const Querschnittsgruppe* g) {
    return (g && g->art == BTN_PUNKTGRUPPE) ? static_cast<int>(g->elemente.size()) : 0;
}

Querschnittselement* Get_BTN_Querschnittspunkt(const Querschnittsgruppe* g, int i) {
    return (g && g->art == BTN_PUNKTGRUPPE) ? getElement(g->elemente, i) : nullptr;
}

int Count_BTN_Querschnittskanten(const Querschnittsgruppe* g) {
    return (g && g->art == BTN_FLAECHE) ? static_cast<int>(g->kanten.size()) : 0;
}

Querschnittskante* Get_BTN_Querschnittskante(const Querschnittsgruppe* g, int i) {
    return (g && g->art == BTN_FLAECHE) ? getElement(g->kanten, i) : nullptr;
}

int Count_BTN_Querschnittslinien(const Querschnittsgruppe* g) {
    return (g && g->art == BTN_LINIENGRUPPE) ? static_cast<int>(g->elemente.size()) : 0;
}

Querschnittselement* Get_BTN_Querschnittslinie(const Querschnittsgruppe* g, int i) {
    return (g && g->art == BTN_LINIENGRUPPE) ? getElement(g->elemente, i) : nullptr;
}

int Set_BTN_Querschnittskreis_Radius(Querschnittsgruppe* g, double radius) {
    if (!g || g->art != BTN_KREIS) return 0;
    g->radius = radius;
    return 1;
}

int Set_BTN_Querschnittselement_Wert(Querschnittselement* e, double wert) {
    if (!e) return 0;
    e->wert = wert;
    return 1;
}

// Unlike creation, this accepts a null line; Convex_Hull then skips the group. The new line is
// counted up before the old one is counted down, so setting the same line again leaves its count
// as it was.
int Set_BTN_Querschnittsgruppe_Linie(Querschnittsgruppe* g, Spannungsdehnungslinie* linie) {
    if (!g) return 0;
    zaehle(linie, 1);
    zaehle(g->linie, -1);
    g->linie = linie;
    return 1;
}

// Hands out the old pair before writing the new one. Either array may be null: without neu it is a
// plain read. Without a group the pair is 0 and 1, the same as in a new group.
void Set_BTN_Querschnittsgruppe_Zusatz(Querschnittsgruppe* g, const double neu[2], double alt[2]) {
    if (alt) {
        alt[0] = g ? g->zusatz[0] : 0.0;
        alt[1] = g ? g->zusatz[1] : 1.0;
    }
    if (g && neu) {
        g->zusatz[0] = neu[0];
        g->zusatz[1] = neu[1];
    }
}

void Get_BTN_Querschnittsgruppe_Zusatz(const Querschnittsgruppe* g, double out[2]) {
    out[0] = g ? g->zusatz[0] : 0.0;
    out[1] = g ? g->zusatz[1] : 1.0;
}

// Without a group the parameters come from the line found under "B35", so that lookup has to
// succeed. A group without a line gives default parameters.
BTN_Linienparameter Get_BTN_Querschnittsgruppe_Parameter(const Querschnittsgruppe* g) {
    if (!g) return Suche_BTN_Spannungsdehnungslinie("B35")->p;
    if (!g->linie) return BTN_Linienparameter{};
    return g->linie->p;
}

// Writes into the line itself, so all groups that share the line change with it. A group does not
// know its section, so no flag is cleared: the caller must have ranges, pieces and limits computed
// again through the bits of Prepare_BTN_Querschnitt.
BTN_Linienparameter Set_BTN_Querschnittsgruppe_Parameter(Querschnittsgruppe* g, const BTN_Linienparameter* p) {
    BTN_Linienparameter alt = Get_BTN_Querschnittsgruppe_Parameter(g);
    if (g && g->linie && p) g->linie->p = *p;
    return alt;
}

// Writes the container functions for one element kind: Art ends the function names, feld is the
// vector in the section. The null section is handled here, null elements and bad indexes in the
// templates above. The names and signatures must match the declarations in the header.
#define BTN_CONTAINER_IMPL(Art, Typ, feld)                                                                            \
    int Add_BTN_Querschnitt_##Art(BTN_Querschnitt* q, Typ* e) { return q ? addElement(q, q->feld, e) : 0; }           \
    Typ* Remove_BTN_Querschnitt_##Art(BTN_Querschnitt* q, int index) {                                                \
        return q ? removeElement(q->feld, index) : nullptr;                                                           \
    }                                                                                                                 \
    int Count_BTN_Querschnitt_##Art(const BTN_Querschnitt* q) { return q ? static_cast<int>(q->feld.size()) : 0; }    \
    int Index_BTN_Querschnitt_##Art(const BTN_Querschnitt* q, const Typ* e) {                                         \
        return q ? indexElement(q->feld, e) : -1;                                                                     \
    }                                                                                                                 \
    Typ* Get_BTN_Querschnitt_##Art(const BTN_Querschnitt* q, int index) {                                             \
        return q ? getElement(q->feld, index) : nullptr;                                                              \
    }                                                                                                                 \
    Typ* FindId_BTN_Querschnitt_##Art(const BTN_Querschnitt* q, int id) { return q ? findId(q->feld, id) : nullptr; } \
    Typ* FindNummer_BTN_Querschnitt_##Art(const BTN_Querschnitt* q, int nummer) {                                     \
        return q ? findNummer(q->feld, nummer) : nullptr;                                                             \
    }
BTN_CONTAINER_IMPL(Knoten, Querschnittsknoten, knoten)
BTN_CONTAINER_IMPL(Kante, Querschnittskante, kanten)
BTN_CONTAINER_IMPL(Linie, Spannungsdehnungslinie, linien)
BTN_CONTAINER_IMPL(Gruppe, Querschnittsgruppe, gruppen)
#undef BTN_CONTAINER_IMPL

const char* Get_BTN_Querschnitt_Name(const BTN_Querschnitt* q) {
    if (!q || q->name_kapazitaet == 0) return nullptr;
    return q->name.c_str();
}

int Set_BTN_Querschnitt_Schalter(BTN_Querschnitt* q, int ein) {
    if (!q) return 0;
    const int alt = (q->flags & BTN_Q_EIGENE_GRENZEN) ? 1 : 0;
    if (ein)
        q->flags |= BTN_Q_EIGENE_GRENZEN;
    else
        q->flags &= ~BTN_Q_EIGENE_GRENZEN;
    // Clears the flag even if the switch did not change, so the next Check_BTN_Querschnitt_Limits
    // builds the hull anew.
    q->flags &= ~BTN_Q_LIMITS;
    return alt;
}

// Only stores the transformation; the nodes follow at the next Apply or Prepare. With bit 0 of
// invert the inverse is stored, written in the same form (shift first, then turn). For y0 = 3, z0
// = 1 and a quarter turn it is y0 = -1, z0 = 3 and minus a quarter turn, which takes the local
// origin back to (3, 1).
int Set_BTN_Querschnitt_Transformation(BTN_Querschnitt* q, double y0, double z0, double winkel, int invert) {
    if (!q) return 0;
    BTN_Transformation t{y0, z0, winkel};
    if (invert & 1) {
        // A zero shift stays +0.0; the formulas could turn it into -0.0, which the byte comparison
        // in Prepare_BTN_Querschnitt takes for a change.
        if (y0 != 0.0 || z0 != 0.0) {
            t.y0 = -(z0 * std::sin(winkel) + y0 * std::cos(winkel));
            t.z0 = y0 * std::sin(winkel) - z0 * std::cos(winkel);
        }
        t.winkel = -winkel;
    }
    q->transformation = t;
    return 1;
}

int Set_BTN_Querschnitt_TransformationRec(BTN_Querschnitt* q, const BTN_Transformation* t, int invert) {
    if (!q || !t) return 0;
    return Set_BTN_Querschnitt_Transformation(q, t->y0, t->z0, t->winkel, invert);
}

// Computes from the global coordinates each time, so repeated calls do not add up. Without a
// shift, a quarter turn takes the node (2, 0) to the local (0, -2).
int Apply_BTN_Querschnitt_Transformation(BTN_Querschnitt* q) {
    if (!q) return 0;
    const double w = q->transformation.winkel, y0 = q->transformation.y0, z0 = q->transformation.z0;
    const double s = std::sin(w), c = std::cos(w);
    for (Querschnittsknoten* k : q->knoten) {
        k->y_lokal = s * (k->z - z0) + c * (k->y - y0);
        k->z_lokal = c * (k->z - z0) - s * (k->y - y0);
    }
    // Kept as the state the nodes are in, so that Prepare_BTN_Querschnitt can tell a later change
    // of the transformation.
    q->transformation_aktiv = q->transformation;
    q->flags |= BTN_Q_TRANSFORMIERT;
    return 1;
}

// Null options stand for the defaults. Options equal to the present ones leave the pieces valid,
// which saves cutting all lines again.
int Set_BTN_Querschnitt_Optionen(BTN_Querschnitt* q, const BTN_Optionen* o) {
    if (!q) return 0;
    const BTN_Optionen neu = o ? *o : BTN_Optionen{};
    if (neu.flags != q->optionen.flags || std::memcmp(&neu.faktor, &q->optionen.faktor, sizeof(double)) != 0) {
        q->optionen = neu;
        q->flags &= ~BTN_Q_ABSCHNITTE;
    }
    return 1;
}

BTN_Optionen Get_BTN_Querschnitt_Optionen(const BTN_Querschnitt* q) { return q ? q->optionen : BTN_Optionen{}; }

int Reset_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits) {
    if (!q) return 0;
    // The mask lets through only the transformation, range and piece flags, so BTN_Q_STATISCH or
    // BTN_Q_LIMITS in bits has no effect here. Prepare_BTN_Querschnitt clears whatever bits it is
    // given.
    q->flags &= ~(bits & 7u);
    return 1;
}

// Joins the strain ranges of all lines, kept apart for steel-like and other lines. Steel counts
// both ways: epsu 5 and 10 give -10 to 10. Other lines run from -|epsu| to epsD: epsu -3.5 with
// epsD -2 gives -3.5 to -2.
int Calc_BTN_Querschnitt_Dehnungsbereiche(BTN_Querschnitt* q) {
    if (!q) return 0;
    double bmin = BTN_FLT_MAX, bmax = -BTN_FLT_MAX, smin = BTN_FLT_MAX, smax = -BTN_FLT_MAX;
    for (const Spannungsdehnungslinie* l : q->linien) {
        const double eu = std::fabs(l->p.epsu);
        if (BTN_Linie_Stahlartig(l)) {
            smin = std::min(smin, -eu);
            smax = std::max(smax, eu);
        } else {
            bmin = std::min(bmin, -eu);
            bmax = std::max(bmax, l->p.epsD);
        }
    }
    // The ranges start inverted, so a minimum above the maximum means that no line of the kind
    // came by.
    const bool stahlLeer = smin > smax;
    // A missing kind takes over the range of the other, and with no lines at all both become 0, so
    // the inverted start values do not reach the section.
    if (bmin > bmax) {
        if (stahlLeer) {
            bmin = bmax = smin = smax = 0.0;
        } else {
            bmin = smin;
            bmax = smax;
        }
    } else if (stahlLeer) {
        smin = bmin;
        smax = bmax;
    }
    q->beton_min = bmin;
    q->beton_max = bmax;
    q->stahl_min = smin;
    q->stahl_max = smax;
    q->flags |= BTN_Q_BEREICHE;
    return 1;
}

// Cuts every line into its pieces with the section's options. A failing line does not stop the
// others and turns the result to 0. The flag is set either way, so a later Prepare does not cut
// again unless asked to. The prestrain flag is worked out afresh from all lines.
int Calc_BTN_Querschnitt_Abschnitte(BTN_Querschnitt* q) {
    if (!q) return 0;
    int ok = 1;
    q->flags &= ~BTN_Q_VORDEHNUNG;
    for (Spannungsdehnungslinie* l : q->linien) {
        if (!Calc_BTN_Spannungsdehnungslinie_Abschnitte(l, &q->optionen)) ok = 0;
        if (l->p.epsV != 0.0 || l->p.kappaV != 0.0) q->flags |= BTN_Q_VORDEHNUNG;
    }
    q->flags |= BTN_Q_ABSCHNITTE;
    return ok;
}

// Cuts the lines, then blanks the stresses on one side of zero strain: modus 1 keeps the positive
// side, 2 the negative; any other value leaves the pieces whole. The reduced pieces stay in the
// lines with the flag set, so pass BTN_Q_ABSCHNITTE to Prepare_BTN_Querschnitt to get the full
// ones back.
int Calc_BTN_Querschnitt_Abschnitte_Ohne(BTN_Querschnitt* q, int modus) {
    const int ok = Calc_BTN_Querschnitt_Abschnitte(q);
    if (!q || (modus != 1 && modus != 2)) return ok;
    for (Spannungsdehnungslinie* l : q->linien) {
        // A piece that runs through the zero strain (the elastic piece of a steel line) is
        // split there first, so that each part keeps only its own stresses.
        std::vector<Abschnitt> s;
        // A piece stores only its upper end; its lower end is that of the piece before, and the
        // first one is open downwards.
        double unten = -BTN_FLT_MAX;
        for (int i = 0; i < l->anzahl_abschnitte; ++i) {
            Abschnitt a = l->abschnitte[i];
            // Pieces ending at -2, 2 and 10 become pieces ending at -2, 0, 2 and 10. At most one
            // is split, since the lower end is positive from then on.
            if (unten < 0.0 && a.eps_bis > 0.0) {
                Abschnitt d = a;
                d.eps_bis = 0.0;
                // The curve runs on unbroken through the cut, so the lower part gets no jump; the
                // upper part keeps the values of the old end.
                d.sprung_sigma = 0.0;
                d.sprung_steigung = 0.0;
                s.push_back(d);
            }
            s.push_back(a);
            unten = a.eps_bis;
        }
        // The line has room for a fixed number of pieces. If the split would exceed it, the uncut
        // pieces are used, and the one across zero is then sorted by its upper end.
        if (s.size() > BTN_MAX_ABSCHNITTE) s.assign(l->abschnitte, l->abschnitte + l->anzahl_abschnitte);
        l->anzahl_abschnitte = static_cast<int>(s.size());
        for (int i = 0; i < l->anzahl_abschnitte; ++i) {
            Abschnitt a = s[static_cast<size_t>(i)];
            const bool positiv = a.eps_bis > 0.0;
            if ((modus == 1 && !positiv) || (modus == 2 && positiv)) {
                const double bis = a.eps_bis;
                // The blanked piece keeps its upper end, because the next piece takes its lower
                // end from it.
                a = Abschnitt{};
                a.eps_bis = bis;
            }
            l->abschnitte[i] = a;
        }
    }
    return ok;
}

// Brings the derived data up to date, skipping steps whose flag is still set; bits forces the
// named ones. Changed nodes or line parameters are not noticed here, only a changed
// transformation. The hull is left to Check_BTN_Querschnitt_Limits. A failing step does not keep
// the later ones from running.
int Prepare_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits) {
    if (!q) return 0;
    q->flags &= ~bits;
    int ok = 1;
    if (!(q->flags & BTN_Q_TRANSFORMIERT) || !gleicheTransformation(q->transformation, q->transformation_aktiv))
        ok &= Apply_BTN_Querschnitt_Transformation(q);
    if (!(q->flags & BTN_Q_BEREICHE)) ok &= Calc_BTN_Querschnitt_Dehnungsbereiche(q);
    if (!(q->flags & BTN_Q_ABSCHNITTE)) ok &= Calc_BTN_Querschnitt_Abschnitte(q);
    return ok;
}

void Free_BTN_Querschnitt_Dehnungen_Limits(BTN_Querschnitt* q) {
    if (!q) return;
    delete q->limits;
    q->limits = nullptr;
    q->flags &= ~BTN_Q_LIMITS;
}

// The hull is tied to the angle it was built for. Convex_Hull reads the local coordinates as they
// stand, so run Prepare_BTN_Querschnitt first.
int Check_BTN_Querschnitt_Limits(BTN_Querschnitt* q) {
    if (!q) return 0;
    if ((q->flags & BTN_Q_LIMITS) && q->limits && q->limits->winkel == q->transformation.winkel) return 1;
    return Convex_Hull(q);
}

namespace {

// Cross product in the plane of position and strain: positive when b lies to the left of the
// direction from o to a, 0 when all three are in line. For (0, 0), (1, 0), (2, 1) it is 1.
double kreuz(const BTN_Grenzpunkt& o, const BTN_Grenzpunkt& a, const BTN_Grenzpunkt& b) {
    return (a.y - o.y) * (b.eps - o.eps) - (a.eps - o.eps) * (b.y - o.y);
}

// Hull of sorted points: upper (obere) or lower.
std::vector<BTN_Grenzpunkt> huelle(std::vector<BTN_Grenzpunkt> p, bool obere) {
    std::sort(p.begin(), p.end(), [](const BTN_Grenzpunkt& a, const BTN_Grenzpunkt& b) {
        return a.y < b.y || (a.y == b.y && a.eps < b.eps);
    });
    std::vector<BTN_Grenzpunkt> r;
    for (const BTN_Grenzpunkt& x : p) {
        // Compression limits bound the strain from below, so the highest governs; tension limits
        // bound it from above, so the lowest does. Sorting has put equal positions next to each
        // other, and after this step no two points share one.
        if (!r.empty() && r.back().y == x.y) {
            // Points of equal position: keep the governing one.
            if ((obere && x.eps > r.back().eps) || (!obere && x.eps < r.back().eps)) r.back() = x;
            continue;
        }
        r.push_back(x);
    }
    std::vector<BTN_Grenzpunkt> h;
    for (const BTN_Grenzpunkt& x : r) {
        // Drops the last point while it lies on or inside the line from the one before it to x. In
        // an upper hull of (0, -3), (1, -3), (2, -2) the product is 1 and the middle point goes,
        // as the line passes above it at -2.5.
        while (h.size() >= 2) {
            const double c = kreuz(h[h.size() - 2], h.back(), x);
            if ((obere && c >= 0.0) || (!obere && c <= 0.0))
                h.pop_back();
            else
                break;
        }
        h.push_back(x);
    }
    return h;
}

// Entries i and i + 1 are the slopes before and after point i, hence one more entry than points.
// The given end values stand for vertical sides. The upper hull (0, -3), (2, -2) gives vorne, 0.5,
// hinten.
std::vector<double> steigungen(const std::vector<BTN_Grenzpunkt>& h, double vorne, double hinten) {
    std::vector<double> s;
    s.push_back(vorne);
    for (size_t i = 1; i < h.size(); ++i) {
        const double dy = h[i].y - h[i - 1].y;
        s.push_back(dy != 0.0 ? (h[i].eps - h[i - 1].eps) / dy : s.back());
    }
    s.push_back(hinten);
    return s;
}

// Prestrain of the line at a node. The plane's direction is global and the node's coordinates are
// local, so the section's angle is taken off first.
double vordehnungBei(const Spannungsdehnungslinie* l, double winkel, const Querschnittsknoten* k) {
    const BTN_Dehnungsebene& v = l->vordehnung;
    const double a = v.alpha - winkel;
    return v.eps0 + v.kappa * (k->y_lokal * std::cos(a) + k->z_lokal * std::sin(a));
}

}  // namespace

// Collects the strain limits of all group points over the local y and finds the strain lines that
// respect them. A line eps0 + kappa * y must stay on or above the upper hull of the compression
// limits and on or below the lower hull of the tension limits. Touching both gives the largest
// curvature, kappa_diag.
int Convex_Hull(BTN_Querschnitt* q) {
    if (!q) return 0;
    if (!q->limits) {
        q->limits = new (std::nothrow) Dehnungen_Limits;
        if (!q->limits) return 0;
    }
    Dehnungen_Limits& L = *q->limits;
    L = Dehnungen_Limits{};
    int kap = 1;
    for (const Querschnittsknoten* k : q->knoten) kap += k->kopf.referenzen;
    L.kapazitaet = kap;
    L.winkel = q->transformation.winkel;

    std::vector<BTN_Grenzpunkt> druck, zug;
    bool pivot = false;
    double yb1 = BTN_FLT_MAX, yb2 = -BTN_FLT_MAX, e1 = -BTN_FLT_MAX, e2 = -BTN_FLT_MAX;
    const bool mitVordehnung = (q->flags & BTN_Q_VORDEHNUNG_LIMITS) != 0;
    for (const Querschnittsgruppe* g : q->gruppen) {
        const Spannungsdehnungslinie* l = g->linie;
        if (!l) continue;
        double mn = 0.0, mx = 0.0;
        Grenzdehnungen_BTN_Spannungsdehnungslinie(l, &mn, &mx);
        const bool stahl = BTN_Linie_Stahlartig(l);
        std::vector<const Querschnittsknoten*> pkt;
        // Neighbouring edges share nodes, so each node is taken once per group: a square of four
        // edges offers eight and keeps four.
        auto nimm = [&pkt](const Querschnittsknoten* k) {
            if (k && std::find(pkt.begin(), pkt.end(), k) == pkt.end()) pkt.push_back(k);
        };
        if (g->art == BTN_PUNKTGRUPPE)
            for (const Querschnittselement* e : g->elemente) nimm(e->knoten);
        if (g->art == BTN_FLAECHE)
            for (const Querschnittskante* e : g->kanten) {
                nimm(e->anf);
                nimm(e->end);
            }
        if (g->art == BTN_LINIENGRUPPE)
            for (const Querschnittselement* e : g->elemente)
                if (e->kante) {
                    nimm(e->kante->anf);
                    nimm(e->kante->end);
                }
        for (const Querschnittsknoten* k : pkt) {
            const double v = mitVordehnung ? vordehnungBei(l, q->transformation.winkel, k) : 0.0;
            // The limits apply to the line's own strain, which includes the prestrain, so the
            // section may use only the rest: a limit of 25 with prestrain 5 leaves 20. Lines that
            // are not steel-like set no tension limit.
            druck.push_back({k->y_lokal, mn - v, k});
            if (stahl) zug.push_back({k->y_lokal, mx - v, k});
            if (!stahl) {
                yb1 = std::min(yb1, k->y_lokal);
                yb2 = std::max(yb2, k->y_lokal);
            }
        }
        if (!stahl && l->p.epsD > mn && !pkt.empty()) {
            pivot = true;
            e1 = std::max(e1, l->p.epsD);
            e2 = std::max(e2, mn);
        }
    }
    // Adds the point about which the strain line turns when the whole depth is compressed. It lies
    // on the line from e2 at yb1 to 0 at yb2, where the strain is e1. For e2 = -3.5, e1 = -2 and y
    // from 0 to 7, r is 3/7 and the point is (3, -2). The condition also keeps the division away
    // from e2 = 0.
    if (pivot && yb1 <= yb2 && e1 > e2 && e2 < 0.0) {
        const double r = (e2 - e1) / e2;
        druck.push_back({yb1 * (1.0 - r) + yb2 * r, e1, nullptr});
    }
    if (static_cast<int>(druck.size()) > kap) L.kapazitaet = static_cast<int>(druck.size());

    L.druck = huelle(druck, true);
    L.zug = huelle(zug, false);
    // Slopes fall along an upper hull and rise along a lower one. The huge end values continue
    // that order, so the search in Calc_BTN_Querschnitt_Grenzdehnung finds a point for any usual
    // curvature.
    L.steigung_druck = steigungen(L.druck, BTN_FLT_MAX, -BTN_FLT_MAX);
    L.steigung_zug = steigungen(L.zug, -BTN_FLT_MAX, BTN_FLT_MAX);
    for (size_t i = 0; i < L.druck.size(); ++i)
        if (L.extrem_druck < 0 || L.druck[i].eps > L.druck[static_cast<size_t>(L.extrem_druck)].eps)
            L.extrem_druck = static_cast<int>(i);
    for (size_t i = 0; i < L.zug.size(); ++i)
        if (L.extrem_zug < 0 || L.zug[i].eps < L.zug[static_cast<size_t>(L.extrem_zug)].eps)
            L.extrem_zug = static_cast<int>(i);

    if (!L.druck.empty() && !L.zug.empty()) {
        // In this case no constant strain meets all limits. It is reported and the calculation
        // goes on.
        if (L.druck[static_cast<size_t>(L.extrem_druck)].eps > L.zug[static_cast<size_t>(L.extrem_zug)].eps)
            BTN_Melde("Convex_Hull: Druck > Zug !!!");
        // Common tangent: the compression end walks forward, the tension end backward.
        int ic = 0, it = static_cast<int>(L.zug.size()) - 1;
        bool gefunden = false;
        // ic only grows and it only falls, so the walk ends well within the bound.
        for (int schritt = 0; schritt < 4 * static_cast<int>(L.druck.size() + L.zug.size()) + 4; ++schritt) {
            const BTN_Grenzpunkt& c = L.druck[static_cast<size_t>(ic)];
            const BTN_Grenzpunkt& t = L.zug[static_cast<size_t>(it)];
            bool bewegt = false;
            // The tangent is found when neither the next compression point lies above the line
            // from c to t nor the previous tension point below it.
            if (ic + 1 < static_cast<int>(L.druck.size()) && kreuz(c, t, L.druck[static_cast<size_t>(ic) + 1]) > 0.0) {
                ++ic;
                bewegt = true;
            } else if (it > 0 && kreuz(c, t, L.zug[static_cast<size_t>(it) - 1]) < 0.0) {
                --it;
                bewegt = true;
            }
            if (!bewegt) {
                gefunden = true;
                break;
            }
        }
        if (!gefunden) {
            BTN_Melde("Convex_Hull: Keine Diagonale gefunden !!!");
            ic = L.extrem_druck;
            it = L.extrem_zug;
        }
        L.diag_druck = ic;
        L.diag_zug = it;
        const BTN_Grenzpunkt& c = L.druck[static_cast<size_t>(ic)];
        const BTN_Grenzpunkt& t = L.zug[static_cast<size_t>(it)];
        // From c = (0, -3.5) to t = (10, 20) the curvature is 2.35. If both share a position, or
        // one hull is empty, 1.0 stands in.
        L.kappa_diag = (t.y != c.y) ? (t.eps - c.eps) / (t.y - c.y) : 1.0;
    } else {
        L.kappa_diag = 1.0;
    }
    // Both ends of the parameter range in Calc_BTN_Querschnitt_Grenzdehnung are states of constant
    // strain.
    L.kappa0 = 0.0;
    L.kappa2 = 0.0;
    q->flags |= BTN_Q_LIMITS;
    return 1;
}

// Gives the ultimate strain plane for a parameter t: from 0 to 16 it turns about the compression
// hull with growing curvature, from 16 to 33 about the tension hull with falling curvature.
// par->alpha is added to the section's angle for this call only.
int Calc_BTN_Querschnitt_Grenzdehnung(BTN_Querschnitt* q, const BTN_Grenzparameter* par, BTN_Dehnungsebene* out) {
    if (!q || !par || !out) return 0;
    const double winkelAlt = q->transformation.winkel;
    // The changed angle makes Prepare transform the nodes again and Check build a new hull, so a
    // call with a new angle costs far more than one with the same.
    if (par->alpha != 0.0) q->transformation.winkel = winkelAlt + par->alpha;
    Prepare_BTN_Querschnitt(q, 0);
    int ok = Check_BTN_Querschnitt_Limits(q);
    double eps0 = 0.0, kappa = 0.0;
    if (ok && q->limits) {
        const Dehnungen_Limits& L = *q->limits;
        const double t = par->t;
        // With kappa_diag 2.35, t = 8 gives 1.175, 16 gives 2.35, 24.5 again 1.175 and 33 gives 0.
        // Values outside 0 to 33 are held at the ends.
        const bool druck = t <= 16.0;
        if (druck)
            kappa = L.kappa0 + std::max(t, 0.0) * 0.0625 * (L.kappa_diag - L.kappa0);
        else
            kappa = L.kappa_diag + (std::min(t, 33.0) - 16.0) * (1.0 / 17.0) * (L.kappa2 - L.kappa_diag);
        const std::vector<BTN_Grenzpunkt>& h = druck ? L.druck : L.zug;
        const std::vector<double>& s = druck ? L.steigung_druck : L.steigung_zug;
        // Point whose slope interval holds kappa, searched from both ends.
        int gef = -1;
        const int n = static_cast<int>(h.size());
        for (int i = 0, j = n - 1; i <= j && gef < 0; ++i, --j) {
            for (int k : {i, j}) {
                const double a = s[static_cast<size_t>(k)], b = s[static_cast<size_t>(k) + 1];
                const bool drin = druck ? (b <= kappa && kappa <= a) : (a <= kappa && kappa <= b);
                if (drin) {
                    gef = k;
                    break;
                }
            }
        }
        // Puts the line through the hull point found: at (3, -2) with kappa 0.25, eps0 is -2.75.
        // With an empty hull eps0 stays 0.
        if (gef >= 0) eps0 = h[static_cast<size_t>(gef)].eps - kappa * h[static_cast<size_t>(gef)].y;
    }
    // Only the angle is put back; local coordinates and hull still belong to the turned section
    // until the next Prepare and Check see the difference.
    q->transformation.winkel = winkelAlt;
    *out = BTN_Dehnungsebene{par->alpha, eps0, kappa};
    return 1;
}
