// An exchange of text sections in memory between a writer and a reader of the same process: what
// the one writes into its stream, the other reads back from a stream of its own. The writers and
// readers of the load model's sections take streams; a scratch file in the component's folder or
// in the system's temporary folder served before, and eight runs side by side created, truncated
// and removed theirs dozens of times each and waited on the file system's journal for them.
#pragma once

#include <cstddef>
#include <cstdio>

class SpeicherAustausch {
public:
    SpeicherAustausch() = default;
    SpeicherAustausch(const SpeicherAustausch&) = delete;
    SpeicherAustausch& operator=(const SpeicherAustausch&) = delete;
    ~SpeicherAustausch();

    // A new stream to write into (what was written before is dropped); null when none is had.
    std::FILE* schreiben();
    // Ends the writing; false when a write failed or nothing was being written.
    bool geschrieben();
    // A stream that reads what was written (an empty one when nothing was); null when none is had.
    // It stays valid until schliessenLesen, the next schreiben or the end of the exchange.
    std::FILE* lesen();
    void schliessenLesen();

private:
    void leeren();
    char* daten_ = nullptr;
    std::size_t laenge_ = 0;
    std::FILE* schreib_ = nullptr;
    std::FILE* lies_ = nullptr;
};
