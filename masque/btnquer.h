// General cross-section: nodes, edges, groups and lines with their containers, the coordinate
// transformation, strain ranges, pieces of all lines, strain limits (convex hull) and the
// ultimate strain states built on them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masque/btnlinie.h"
#include "masque/btntypen.h"

struct Querschnittsknoten {
    BTN_Kopf kopf;
    double y = 0.0, z = 0.0;
    double y_lokal = 0.0, z_lokal = 0.0;
};

struct Querschnittskante {
    BTN_Kopf kopf;
    int type = 0;
    Querschnittsknoten* anf = nullptr;
    Querschnittsknoten* end = nullptr;
    double stich = 0.0;
};

// Item of a point group (node and area) or of a line group (edge and thickness).
struct Querschnittselement {
    Querschnittsknoten* knoten = nullptr;
    Querschnittskante* kante = nullptr;
    double wert = 0.0;
};

inline constexpr int BTN_PUNKTGRUPPE = 0;
inline constexpr int BTN_FLAECHE = 1;
inline constexpr int BTN_KREIS = 2;
inline constexpr int BTN_LINIENGRUPPE = 3;

struct Querschnittsgruppe {
    BTN_Kopf kopf;
    int art = 0;
    Spannungsdehnungslinie* linie = nullptr;
    std::vector<Querschnittselement*> elemente;  // art 0 and 3
    std::vector<Querschnittskante*> kanten;      // art 1
    Querschnittsknoten* mitte = nullptr;         // art 2
    double radius = 0.0;
    double zusatz[2] = {0.0, 1.0};
};

struct BTN_Grenzpunkt {
    double y = 0.0;
    double eps = 0.0;
    const Querschnittsknoten* element = nullptr;
};

struct Dehnungen_Limits {
    double winkel = 0.0;
    int kapazitaet = 0;
    std::vector<BTN_Grenzpunkt> druck, zug;            // hull points
    std::vector<double> steigung_druck, steigung_zug;  // size = points + 1
    int extrem_druck = -1, extrem_zug = -1;
    int diag_druck = -1, diag_zug = -1;
    double kappa0 = 0.0, kappa_diag = 0.0, kappa2 = 0.0;
};

inline constexpr uint32_t BTN_Q_TRANSFORMIERT = 1u << 0;
inline constexpr uint32_t BTN_Q_BEREICHE = 1u << 1;
inline constexpr uint32_t BTN_Q_ABSCHNITTE = 1u << 2;
inline constexpr uint32_t BTN_Q_LIMITS = 1u << 11;
inline constexpr uint32_t BTN_Q_STATISCH = 1u << 12;
inline constexpr uint32_t BTN_Q_VORDEHNUNG = 1u << 13;
inline constexpr uint32_t BTN_Q_VORDEHNUNG_LIMITS = 1u << 14;
inline constexpr uint32_t BTN_Q_EIGENE_GRENZEN = 1u << 15;

struct BTN_Querschnitt {
    BTN_Kopf kopf;
    int max_nummer = 0;
    std::vector<Querschnittsknoten*> knoten;
    std::vector<Querschnittskante*> kanten;
    std::vector<Spannungsdehnungslinie*> linien;
    std::vector<Querschnittsgruppe*> gruppen;
    BTN_Transformation transformation;
    BTN_Transformation transformation_aktiv;
    double beton_min = 0.0, beton_max = 0.0;  // concrete strain range
    double stahl_min = 0.0, stahl_max = 0.0;  // steel strain range
    BTN_Optionen optionen;
    uint32_t flags = 0;
    int name_kapazitaet = 0;
    Dehnungen_Limits* limits = nullptr;
    std::string name;
};

// Objects.  The int functions here return 1 when done and 0 when an argument is missing or the
// group is of another kind; a Count is the number of elements held (0 for another kind of group).
BTN_Querschnitt* Create_BTN_QuerschnittEx(int id, int name_kapazitaet);
void Destroy_BTN_Querschnitt(BTN_Querschnitt* q);
Querschnittsknoten* Create_BTN_Querschnittsknoten(int id, double y, double z);
void Destroy_BTN_Querschnittsknoten(Querschnittsknoten* k);
int Set_BTN_Querschnittsknoten(Querschnittsknoten* k, double y, double z);
Querschnittskante* Create_BTN_Querschnittskante(int id, Querschnittsknoten* anf, Querschnittsknoten* end, double stich);
void Destroy_BTN_Querschnittskante(Querschnittskante* e);
int Set_BTN_Querschnittskante_Stich(Querschnittskante* e, double stich);
Querschnittsgruppe* Create_BTN_Querschnittspunktgruppe(int id, Spannungsdehnungslinie* linie);
Querschnittsgruppe* Create_BTN_Querschnittsflaeche(int id, Spannungsdehnungslinie* linie);
Querschnittsgruppe* Create_BTN_Querschnittsliniengruppe(int id, Spannungsdehnungslinie* linie);
Querschnittsgruppe* Create_BTN_Querschnittskreis(int id, Spannungsdehnungslinie* linie, Querschnittsknoten* mitte,
                                                 double radius);
void Destroy_BTN_Querschnittsgruppe(Querschnittsgruppe* g);
Querschnittselement* Add_BTN_Querschnittspunkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche);
int Add_BTN_Querschnittskante(Querschnittsgruppe* g, Querschnittskante* e);
Querschnittselement* Add_BTN_Querschnittslinie(Querschnittsgruppe* g, Querschnittskante* e, double dicke);
int Count_BTN_Querschnittspunkte(const Querschnittsgruppe* g);
Querschnittselement* Get_BTN_Querschnittspunkt(const Querschnittsgruppe* g, int i);
int Count_BTN_Querschnittskanten(const Querschnittsgruppe* g);
Querschnittskante* Get_BTN_Querschnittskante(const Querschnittsgruppe* g, int i);
int Count_BTN_Querschnittslinien(const Querschnittsgruppe* g);
Querschnittselement* Get_BTN_Querschnittslinie(const Querschnittsgruppe* g, int i);
int Set_BTN_Querschnittskreis_Radius(Querschnittsgruppe* g, double radius);
int Set_BTN_Querschnittselement_Wert(Querschnittselement* e, double wert);
int Set_BTN_Querschnittsgruppe_Linie(Querschnittsgruppe* g, Spannungsdehnungslinie* linie);
void Set_BTN_Querschnittsgruppe_Zusatz(Querschnittsgruppe* g, const double neu[2], double alt[2]);
void Get_BTN_Querschnittsgruppe_Zusatz(const Querschnittsgruppe* g, double out[2]);
BTN_Linienparameter Get_BTN_Querschnittsgruppe_Parameter(const Querschnittsgruppe* g);
BTN_Linienparameter Set_BTN_Querschnittsgruppe_Parameter(Querschnittsgruppe* g, const BTN_Linienparameter* p);

// Containers, one family per element kind: Add appends (a nummer <= 0 gets max_nummer + 1),
// Remove takes the element at an index out without freeing it, Index is -1 when absent.
// Add returns 1, or 0 when the section or the element is missing; Count is the number held (0
// without a section).
int Add_BTN_Querschnitt_Knoten(BTN_Querschnitt* q, Querschnittsknoten* e);
Querschnittsknoten* Remove_BTN_Querschnitt_Knoten(BTN_Querschnitt* q, int index);
int Count_BTN_Querschnitt_Knoten(const BTN_Querschnitt* q);
int Index_BTN_Querschnitt_Knoten(const BTN_Querschnitt* q, const Querschnittsknoten* e);
Querschnittsknoten* Get_BTN_Querschnitt_Knoten(const BTN_Querschnitt* q, int index);
Querschnittsknoten* FindId_BTN_Querschnitt_Knoten(const BTN_Querschnitt* q, int id);
Querschnittsknoten* FindNummer_BTN_Querschnitt_Knoten(const BTN_Querschnitt* q, int nummer);
int Add_BTN_Querschnitt_Kante(BTN_Querschnitt* q, Querschnittskante* e);
Querschnittskante* Remove_BTN_Querschnitt_Kante(BTN_Querschnitt* q, int index);
int Count_BTN_Querschnitt_Kante(const BTN_Querschnitt* q);
int Index_BTN_Querschnitt_Kante(const BTN_Querschnitt* q, const Querschnittskante* e);
Querschnittskante* Get_BTN_Querschnitt_Kante(const BTN_Querschnitt* q, int index);
Querschnittskante* FindId_BTN_Querschnitt_Kante(const BTN_Querschnitt* q, int id);
Querschnittskante* FindNummer_BTN_Querschnitt_Kante(const BTN_Querschnitt* q, int nummer);
int Add_BTN_Querschnitt_Linie(BTN_Querschnitt* q, Spannungsdehnungslinie* e);
Spannungsdehnungslinie* Remove_BTN_Querschnitt_Linie(BTN_Querschnitt* q, int index);
int Count_BTN_Querschnitt_Linie(const BTN_Querschnitt* q);
int Index_BTN_Querschnitt_Linie(const BTN_Querschnitt* q, const Spannungsdehnungslinie* e);
Spannungsdehnungslinie* Get_BTN_Querschnitt_Linie(const BTN_Querschnitt* q, int index);
Spannungsdehnungslinie* FindId_BTN_Querschnitt_Linie(const BTN_Querschnitt* q, int id);
Spannungsdehnungslinie* FindNummer_BTN_Querschnitt_Linie(const BTN_Querschnitt* q, int nummer);
int Add_BTN_Querschnitt_Gruppe(BTN_Querschnitt* q, Querschnittsgruppe* e);
Querschnittsgruppe* Remove_BTN_Querschnitt_Gruppe(BTN_Querschnitt* q, int index);
int Count_BTN_Querschnitt_Gruppe(const BTN_Querschnitt* q);
int Index_BTN_Querschnitt_Gruppe(const BTN_Querschnitt* q, const Querschnittsgruppe* e);
Querschnittsgruppe* Get_BTN_Querschnitt_Gruppe(const BTN_Querschnitt* q, int index);
Querschnittsgruppe* FindId_BTN_Querschnitt_Gruppe(const BTN_Querschnitt* q, int id);
Querschnittsgruppe* FindNummer_BTN_Querschnitt_Gruppe(const BTN_Querschnitt* q, int nummer);

// Settings and derived data.  Unless said otherwise, 1 = done, 0 = section missing or step failed.
const char* Get_BTN_Querschnitt_Name(const BTN_Querschnitt* q);
// The section's own strain limits on or off; returns the switch as it was before (1 = was on).
int Set_BTN_Querschnitt_Schalter(BTN_Querschnitt* q, int ein);
int Set_BTN_Querschnitt_Transformation(BTN_Querschnitt* q, double y0, double z0, double winkel, int invert);
int Set_BTN_Querschnitt_TransformationRec(BTN_Querschnitt* q, const BTN_Transformation* t, int invert);
int Apply_BTN_Querschnitt_Transformation(BTN_Querschnitt* q);
int Set_BTN_Querschnitt_Optionen(BTN_Querschnitt* q, const BTN_Optionen* o);
BTN_Optionen Get_BTN_Querschnitt_Optionen(const BTN_Querschnitt* q);
int Reset_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits);
int Calc_BTN_Querschnitt_Dehnungsbereiche(BTN_Querschnitt* q);
int Calc_BTN_Querschnitt_Abschnitte(BTN_Querschnitt* q);
int Calc_BTN_Querschnitt_Abschnitte_Ohne(BTN_Querschnitt* q, int modus);
int Prepare_BTN_Querschnitt(BTN_Querschnitt* q, uint32_t bits);
int Check_BTN_Querschnitt_Limits(BTN_Querschnitt* q);
int Convex_Hull(BTN_Querschnitt* q);
void Free_BTN_Querschnitt_Dehnungen_Limits(BTN_Querschnitt* q);
int Calc_BTN_Querschnitt_Grenzdehnung(BTN_Querschnitt* q, const BTN_Grenzparameter* par, BTN_Dehnungsebene* out);

// A message of the model: written to standard output (batch runs) and, as a warning, into the
// current message buffer, where the user sees it.
void BTN_Melde(const char* text);
