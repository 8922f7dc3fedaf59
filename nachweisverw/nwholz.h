// Timber lookups on the actions of an extremisation rule: the kmod of its accidental and of its
// earthquake action, and psi2 of an action.
#pragma once

struct NW_EXTREMIERUNG;
struct NW_EINWIRKUNG;

// 1 and the kmod stored when the rule's rows name an accidental (kind 99) or earthquake (kind 100)
// action (the first one decides); 0 otherwise, the stored value unchanged.
int NW_KmodSonderlast(const NW_EXTREMIERUNG* e);
int NW_KmodErdbeben(const NW_EXTREMIERUNG* e);
// The stored values (0.01 until first found).
double NW_KmodSonderlastWert();
double NW_KmodErdbebenWert();
// The action of a row of a rule: with basis 0 the action of that number, with basis 1 the action
// of the load case of that number; null when there is none.
NW_EINWIRKUNG* NW_EinwirkungDerZeile(int basis, int nummer);
// psi2 of an action (quasi-permanent combination factor); 1.0 for null.
double NW_Psi2Einwirkung(const NW_EINWIRKUNG* a);
