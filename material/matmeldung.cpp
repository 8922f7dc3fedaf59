// Installs the message hook of the material basics (werkstoffe/): notices go to the message
// buffer, messages to Msg.
#include "material/matmeldung.h"

#include "dialog/imsg.h"
#include "werkstoffe/betonklasse.h"

namespace {

void melden(int art, const char* text) {
    if (!text) return;
    if (art == 0)
        MsgAddBuffer("%s", text);
    else
        Msg("%s", text);
}

}  // namespace

void MaterialMeldungenEinrichten() { SetMaterialMeldung(&melden); }

void MaterialMeldungenAus() { SetMaterialMeldung(nullptr); }
