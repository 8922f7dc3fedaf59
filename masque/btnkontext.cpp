#include "masque/btnkontext.h"

BTN_Kontext& BTN_Engine()
{
    static BTN_Kontext kontext;
    return kontext;
}

void Reset_BTN_Kontext() { BTN_Engine() = BTN_Kontext{}; }
