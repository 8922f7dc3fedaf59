// The warning that the annex a file asks for is missing and another one is used: a sheet for a user at
// the screen, otherwise a message in the buffer.
#include <string>

#include "dialog/imsg.h"
#include "nad/inad.h"
#include "nad/inaddialog.h"

// With a user at the screen the warning sheet is shown; without one the warning goes into the
// current message buffer, so that a run without a user never waits for a sheet.
void NADWarnung(const char* requested, const char* inUse) {
    const std::string text = std::string("Das mit dem Programm verknüpfte NAD \"") + (requested ? requested : "") +
                             "\" kann nicht gefunden werden; es wird auf das NAD \"" + (inUse ? inUse : "") +
                             "\" umgeschaltet";
    if (GetNADInteraktiv())
        NADWarnungBlatt(requested, inUse);
    else
        MsgWarnungM(kMsgPuffer, "%s", text.c_str());
}
