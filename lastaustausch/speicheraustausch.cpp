// An exchange of text sections in memory between a writer and a reader of the same process: a
// stream in memory to write, and a stream on the bytes written to read them back.
#include "lastaustausch/speicheraustausch.h"

#include <cstdlib>

SpeicherAustausch::~SpeicherAustausch() { leeren(); }

std::FILE* SpeicherAustausch::schreiben() {
    leeren();
    schreib_ = open_memstream(&daten_, &laenge_);
    return schreib_;
}

bool SpeicherAustausch::geschrieben() {
    if (!schreib_) return false;
    const bool gut = std::ferror(schreib_) == 0;
    const bool zu = std::fclose(schreib_) == 0;
    schreib_ = nullptr;
    return gut && zu;
}

std::FILE* SpeicherAustausch::lesen() {
    schliessenLesen();
    if (schreib_) return nullptr;  // still being written
    // A stream in memory cannot be opened on no bytes; the empty section reads as an empty file.
    lies_ = laenge_ > 0 ? fmemopen(daten_, laenge_, "r") : std::fopen("/dev/null", "r");
    return lies_;
}

void SpeicherAustausch::schliessenLesen() {
    if (lies_) std::fclose(lies_);
    lies_ = nullptr;
}

void SpeicherAustausch::leeren() {
    schliessenLesen();
    if (schreib_) std::fclose(schreib_);
    schreib_ = nullptr;
    std::free(daten_);
    daten_ = nullptr;
    laenge_ = 0;
}
