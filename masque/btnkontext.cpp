// The working state of the cross-section engine and its reset.
#include "masque/btnkontext.h"

#include "platform/modulereset.h"

BTN_Kontext& BTN_Engine() {
    static BTN_Kontext kontext;
    return kontext;
}

void Reset_BTN_Kontext() { BTN_Engine() = BTN_Kontext{}; }

TALP_MODULE_RESET(Masque, "masque/btnkontext", Reset_BTN_Kontext)
