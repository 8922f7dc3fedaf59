// The check manager's side of the national load factors: it registers its Eurocode tables with the
// national-annex transfer and runs the transfer.
#pragma once

// Registers the tables (once) and takes the active national annex's EC0 factors into them; then
// the standard factor tables are brought up to date.
void NW_UebernimmNADLastfaktoren();
