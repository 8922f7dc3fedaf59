// Word, integer and number readers of the national-annex sets' text forms.
#include "nad/nadtext.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace nadtext {

bool Wort(std::FILE* f, std::string& word) {
    word.clear();
    int c;
    do {
        c = std::fgetc(f);
    } while (c != EOF && std::isspace(c));
    while (c != EOF && !std::isspace(c)) {
        if (word.size() >= kMaxWort) return false;
        word += static_cast<char>(c);
        c = std::fgetc(f);
    }
    if (c != EOF) std::ungetc(c, f);
    return !word.empty();
}

bool Ganzzahl(std::FILE* f, int& value) {
    std::string w;
    if (!Wort(f, w)) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(w.c_str(), &end, 10);
    if (end == w.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

bool AlsZahl(const std::string& word, double& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // "nan", "inf" and numbers beyond a double's range are no factor of an annex.
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool Zahl(std::FILE* f, double& value) {
    std::string w;
    return Wort(f, w) && AlsZahl(w, value);
}

}  // namespace nadtext
