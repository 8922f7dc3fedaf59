// Token readers and writers of the load library's native texts: integers, numbers, rests of lines and
// names between guillemets, and the masking of quotes in names.
#include "lastmodell/lastio.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/iversdat.h"

namespace lastio {

namespace {

// Takes the int of getc, so EOF can be passed in and is no blank; the set does not depend on the
// locale.
bool IsWhite(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads an optional sign and the digits of the given base into text.
void ReadDigits(FILE* f, std::string* text, int base) {
    // The first character that is no digit goes back into the stream for the next reader. Signs
    // are not taken here; the callers read them before.
    for (;;) {
        int c = std::getc(f);
        bool ok = base == 16 ? std::isxdigit(c) != 0 : base == 8 ? (c >= '0' && c <= '7') : std::isdigit(c) != 0;
        if (c == EOF || !ok) {
            if (c != EOF) std::ungetc(c, f);
            return;
        }
        text->push_back(static_cast<char>(c));
    }
}

}  // namespace

void SkipWhite(FILE* f) {
    int c;
    do {
        c = std::getc(f);
    } while (c != EOF && IsWhite(c));
    if (c != EOF) std::ungetc(c, f);
}

bool ReadInt(FILE* f, int* out) {
    if (!f) return false;
    SkipWhite(f);
    std::string text;
    int c = std::getc(f);
    if (c == '+' || c == '-') {
        text.push_back(static_cast<char>(c));
    } else if (c != EOF) {
        std::ungetc(c, f);
    }
    // Marks the length after the sign, so that a sign without digits fails. That sign is then
    // already consumed.
    std::size_t start = text.size();
    ReadDigits(f, &text, 10);
    if (text.size() == start) return false;
    errno = 0;
    // For more digits than a long long holds, strtoll gives its own limit, so the clamping below
    // still works: 99999999999 becomes 2147483647.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    if (out) *out = static_cast<int>(v);
    return true;
}

bool ReadIntAuto(FILE* f, int* out) {
    if (!f) return false;
    SkipWhite(f);
    bool negativ = false;
    int c = std::getc(f);
    if (c == '+' || c == '-') {
        negativ = c == '-';
        c = std::getc(f);
    }
    if (c == EOF) return false;
    std::string text;
    int base = 10;
    if (c == '0') {
        int d = std::getc(f);
        if (d == 'x' || d == 'X') {
            base = 16;
            ReadDigits(f, &text, 16);
            if (text.empty()) text = "0";  // "0x" alone reads as 0
        } else {
            // After a leading 0 that starts no hexadecimal number the character belongs to the
            // octal digits or to the next token. In 08 the reading ends before the 8 and gives 0.
            if (d != EOF) std::ungetc(d, f);
            base = 8;
            text = "0";
            ReadDigits(f, &text, 8);
        }
    } else if (std::isdigit(c)) {
        text.push_back(static_cast<char>(c));
        ReadDigits(f, &text, 10);
    } else {
        std::ungetc(c, f);
        return false;
    }
    unsigned long long v = std::strtoull(text.c_str(), nullptr, base);
    // Only the low 32 bits count, so a flag word with its top bit set survives: 0xFFFFFFFF becomes
    // -1. The sign is applied in unsigned arithmetic, where it cannot overflow.
    unsigned int w = static_cast<unsigned int>(v & 0xFFFFFFFFull);
    if (negativ) w = 0u - w;
    if (out) *out = static_cast<int>(w);
    return true;
}

bool ReadDouble(FILE* f, double* out) {
    if (!f) return false;
    double v = 0.0;
    if (std::fscanf(f, " %lf", &v) != 1) return false;
    // The bound of the data being read (the input file's numbers) holds for these numbers too.
    if (!DatenZahlZulaessig(v)) return false;
    if (out) *out = v;
    return true;
}

bool ReadRestOfLine(FILE* f, std::string* out, std::size_t max) {
    if (out) out->clear();
    if (!f) return false;
    std::size_t n = 0;
    bool any = false;
    // Once max characters are stored, the rest of the line and its line end stay in the stream. An
    // empty line gives true with an empty text.
    while (n < max) {
        int c = std::getc(f);
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        if (out) out->push_back(static_cast<char>(c));
        ++n;
    }
    return any;
}

bool FirstInt(const std::string& text, int* out) {
    const char* p = text.c_str();
    while (*p && IsWhite(static_cast<unsigned char>(*p))) ++p;
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    if (!std::isdigit(static_cast<unsigned char>(*q))) return false;
    // Parsing starts at p, so the sign counts; q only made sure that a digit follows it.
    long long v = std::strtoll(p, nullptr, 10);
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    if (out) *out = static_cast<int>(v);
    return true;
}

bool ReadGuillemetName(FILE* f, std::string* out, std::size_t max, bool* offen) {
    if (out) out->clear();
    if (offen) *offen = false;
    if (!f) return false;
    SkipWhite(f);
    int c = std::getc(f);
    if (c != kAuf) return false;
    if (offen) *offen = true;
    for (;;) {
        c = std::getc(f);
        if (c == EOF) return false;
        if (c == kZu) break;
        // Characters beyond max are read but not kept, so the stream stands behind the closing
        // guillemet in any case.
        if (out && out->size() < max) out->push_back(static_cast<char>(c));
    }
    return true;
}

bool WriteGuillemetName(FILE* f, const std::string* text) {
    if (!f) return false;
    if (std::fputc(kAuf, f) == EOF) return false;
    // A null or empty text writes just the pair of guillemets. The bytes go out as they are;
    // masking guillemets inside the text is up to the caller.
    if (text && !text->empty() && std::fwrite(text->data(), 1, text->size(), f) != text->size()) return false;
    return std::fputc(kZu, f) != EOF;
}

}  // namespace lastio

void Mask_Hochkomma(char* text) {
    if (!text) return;
    for (char* p = text; *p; ++p) {
        // One character replaces one, so the text keeps its length and can be changed in place.
        if (*p == '\'') *p = '`';
    }
}

void Mask_Hochkomma(std::string* text) {
    if (!text) return;
    for (char& c : *text) {
        if (c == '\'') c = '`';
    }
}
