// Routes the notices and messages of the material basics (werkstoffe/) to the dialog toolkit:
// notices go into the message buffer (besides standard output), messages are shown through Msg.
#pragma once

// Registers the routing (called once at program start); MaterialMeldungenAus removes it.
void MaterialMeldungenEinrichten();
void MaterialMeldungenAus();
