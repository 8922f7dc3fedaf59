// String lists of the load model for an input sheet: the actions of an action group and the load
// cases of one action, the conversions between list position and object, the question about an
// invalid load case and the action editor run that refills both lists.
#pragma once

#include <string>

struct Einwirkung;
struct EinwirkungsGruppe;
struct TeilEinwirkung;

// Display flags of a list.
constexpr int kListeNummer = 0x1;
constexpr int kListeName = 0x2;
constexpr int kListeOhneImperfektionen = 0x10000;  // actions: imperfection containers; load cases: imperfections
constexpr int kListeOhneNormale = 0x20000;         // actions: ordinary actions; load cases: ordinary load cases
constexpr int kListeTextLaenge = 29;

// List text of an action or a load case ("%d: %s", "%d", the name or "?????"), at most 29 characters.
std::string Einwirkung_Listentext(const Einwirkung* e, int flags);
std::string TeilEinwirkung_Listentext(const TeilEinwirkung* t, int flags);

// the index of the current action in the list (0 when it is not there or the list is empty)
int Fill_Einwirkungen_Stringlist(int liste, const EinwirkungsGruppe* g, const Einwirkung* aktuell, int flags);
// the action's index in the list, 0 when it is not shown
int Index_Einwirkung_Stringlist(const EinwirkungsGruppe* g, const Einwirkung* e, int flags);
Einwirkung* Einwirkung_aus_Stringlist(int position, const EinwirkungsGruppe* g, int flags);
// the index of the current load case in the list (0 when it is not there)
int Fill_TeilEinwirkungen_Stringlist(int liste, const Einwirkung* e, const TeilEinwirkung* aktuell, int flags);
// the load case's index in the list, 0 when it is not shown
int Index_TeilEinwirkung_Stringlist(const Einwirkung* e, const TeilEinwirkung* t, int flags);
TeilEinwirkung* TeilEinwirkung_aus_Stringlist(int position, const Einwirkung* e, int flags);

// 1 when both values are non-zero; otherwise asks whether to go on: -1 yes, 0 no.
int Frage_Unzulaessiger_Lastfall(int a, int b);

// Runs the action editor on the load model and refills the lists (a negative handle: none);
// the result of the editor exchange.
bool Bearbeite_Einwirkungen_Listen(int einwirkungsListe, int lastfallListe, Einwirkung** aktuelleEinwirkung,
                                   TeilEinwirkung** aktuellerLastfall, int* einwirkungsIndex, int* lastfallIndex);

// Picture buttons that open the action editor and the check editor; the two values are the
// button's activity and code.  The result is the button handle.
int Knopf_Einwirkungen(int x, int y, int breite, int hoehe, int wert1, int wert2);
int Knopf_Nachweise(int x, int y, int breite, int hoehe, int wert1, int wert2);
