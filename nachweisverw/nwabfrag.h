// Small queries and settings of the check editor: the export of the concrete material factors,
// the renumbering of objects in the checks' scope lists, counts and kmod lookups, the timber
// settings, and the configuration a host gives the editor.
#pragma once

// Writes the concrete material factors of the general check settings into the component's file
// "_BOP.EIN" (beside the component's other files, whatever the name), when the settings section
// of the DIN 1045-1 material factors is switched on; nothing otherwise or when the file cannot be
// written.
void NW_SchreibBOP(const char* name);
// Renumbers objects of a kind (negative: every kind) in the selected scope lists of all checks:
// finish 0 turns every old number into the negative new one, finish set makes the negative
// entries positive again.
void NW_ObjektNummernAendern(int alt, int neu, int fertig, int art);
// Shows the page of the current extremisation rule again when there is one.
void NW_FaktorenAktuellesObjekt();
// Number of activated checks of the type.
int NW_AnzahlNachweiseVomTyp(int typId);
// kmod of load-duration class 0 to 4; 0.0 for any other class.
double NW_Kmod(int klasse);
// The seventh colour scheme of the tree (black, light grey, grey, red, none, white).
const int* NW_FarbenSchema7();
// Addresses of the timber settings, so that a host reads and changes them in place.
void NW_GetHolzEinstellungen(int** nutzungsklasse, int** holzStandard, int** kmodStandard, int** durchbiegungStandard,
                             double** gammaM1, double** gammaM2, double** gammaM3, double** kmod, double** kdef,
                             double** d1, double** d2, double** d3, double** d4, double** d5, double** d6);
void NW_GetHolzGammaM(double* staendig, double* erdbeben, double* aussergewoehnlich);

// Configuration of the editor by its host.
void NW_SetLinear(int linear);                 // 1: extremisation rules take part in the calculation
int NW_Linear();                               // the value set, initially 1
void NW_SetEinstellungsAbschnitte(int flags);  // sections of the general settings, initially 31
int NW_EinstellungsAbschnitte();               // the section flags set, initially 31
// 1: a new check whose type allows no extremisation gets a standard generation rule.
void NW_SetStandardGenerierung(int an);
int NW_StandardGenerierung();  // the value set, initially 0
