// The entry into the punching check: hands a case to the check of its concrete standard.
#include "durchst/durchst.h"

#include "dialog/imsg.h"

int DurchstanzBerechnung(DQM* problem, DQM_LAST* loads, DQM_OPTION* options, DQM_ERGEBNIS* result, FILE* list) {
    Durchstanz().Liste = list;
    if (options->Norm == 1) return DurchstanzenDIN1045neu(problem, loads, options, result->Neu);
    if (problem->Art[0] == 2 || problem->Art[0] == 3) {
        Msg("%s", "Berechnung nach alter Norm für aktuellen Stützenquerschnitt nicht möglich!");
        if (list)
            std::fputs(">>> Berechnung nach alter Norm für aktuellen Stützenquerschnitt nicht möglich! <<<\n", list);
        return 1;
    }
    return DurchstanzenDIN1045alt(problem, loads, options, result->Alt);
}
