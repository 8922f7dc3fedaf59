// The verdict of a failed concrete check in the list and in the summary.
#include "foundation/rechnung/urteil.h"

#include "report/ioliwrt.h"
#include "report/zavsymbol.h"

void NachweisNichtEingehalten(std::FILE* l, const std::string& urteil, const std::string& zusammenfassung) {
    if (l) _ZavTxtZeile(l, "╬b" ZAV_PFEIL " %s", urteil.c_str());
    ZavListeZeile(1, "%s", zusammenfassung.c_str());
}
