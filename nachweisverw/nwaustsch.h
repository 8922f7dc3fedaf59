// The exchange section "NACHWEISE-2003": all checks of a component with their rules,
// collectives and generation rules, followed by the general check settings.
#pragma once

#include <cstdio>

// Writes the section for the editor's list of checks and the current settings; write errors show
// in the file's error state.
void NW_SchreibNachweise(std::FILE* f);
// Replaces the editor's checks by those of the section and overwrites the settings from its tail.
// 1 when the section was read to its end, 0 when the definitions could not be read, the section
// is missing or reading broke off (the checks read so far stay).
int NW_LiesNachweise(std::FILE* f);

// The factor table of a generation rule: the registered reader and writer, or the same layout
// of the rule's own tables when none is registered.
struct NW_LKGENERIERUNG;
void NW_SchreibFaktortabelle(std::FILE* f, const NW_LKGENERIERUNG* g);
void NW_LiesFaktortabelle(std::FILE* f, NW_LKGENERIERUNG* g);
