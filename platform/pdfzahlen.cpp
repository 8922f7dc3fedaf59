// The numbers of the lists' PDF files.  cairo writes every number of a PDF (text positions and
// matrices, path coordinates, line widths) through its own formatter, which prints a double with
// snprintf in one of the forms "%f", "%.18f" and "%.*f" and then trims the trailing zeros.
// glibc prints a double in multiple precision: a number costs cairo some 2,600 instructions, a
// fifth of the whole PDF of a list.  When the graphics stack is linked from its static archives,
// the link hands cairo's (fortified) snprintf calls to this function (the linker's --wrap), which
// prints those forms with std::to_chars.  Both give the exact decimal value of the double rounded
// to the precision, a tie to the even digit, so the text is the same character for character.
// Every other format, a number that is not finite, a precision beyond kGroessteStellen and a
// locale whose decimal point is not '.' go to glibc as before.
#include "platform/pdfzahlen.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstring>

extern "C" {

int __vsnprintf_chk(char* s, std::size_t maxlen, int flag, std::size_t slen, const char* format, va_list ap);

}  // extern "C"

namespace {

constexpr int kGroessteStellen = 40;

// The precision of a format "%f", "%.DIGITS f" or "%.*f" (kStern for the star); -1 for any other.
constexpr int kStern = -2;

int festkommaStellen(const char* f) {
    if (f[0] != '%') return -1;
    if (f[1] == 'f' && f[2] == '\0') return 6;
    if (f[1] != '.') return -1;
    if (f[2] == '*') return f[3] == 'f' && f[4] == '\0' ? kStern : -1;
    int stellen = 0;
    const char* p = f + 2;
    for (; *p >= '0' && *p <= '9'; ++p) {
        stellen = stellen * 10 + (*p - '0');
        if (stellen > kGroessteStellen) return -1;
    }
    // "%.f" is a precision of 0, as in printf.
    return p[0] == 'f' && p[1] == '\0' ? stellen : -1;
}

bool punktAlsDezimalzeichen() {
    const char* punkt = std::localeconv()->decimal_point;
    return punkt[0] == '.' && punkt[1] == '\0';
}

}  // namespace

namespace pdfzahlen {

int festkomma(char* s, std::size_t maxlen, const char* format, double d, int stern) {
    int stellen = festkommaStellen(format);
    if (stellen == kStern) stellen = stern < 0 ? 6 : stern;  // a negative star counts as none
    if (stellen < 0 || stellen > kGroessteStellen || !std::isfinite(d) || !punktAlsDezimalzeichen()) return -1;
    // 309 digits before the point at most, the sign, the point and the places behind it.
    char text[320 + kGroessteStellen];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, d, std::chars_format::fixed, stellen);
    if (r.ec != std::errc{}) return -1;
    const std::size_t n = static_cast<std::size_t>(r.ptr - text);
    if (maxlen > 0) {
        const std::size_t k = n < maxlen ? n : maxlen - 1;
        std::memcpy(s, text, k);
        s[k] = '\0';
    }
    return static_cast<int>(n);
}

}  // namespace pdfzahlen

extern "C" int __wrap___snprintf_chk(char* s, std::size_t maxlen, int flag, std::size_t slen, const char* format, ...) {
    // glibc's own checks (a buffer smaller than maxlen stops the program) stay glibc's.
    if (slen >= maxlen) {
        const int art = festkommaStellen(format);
        if (art != -1) {
            va_list ap;
            va_start(ap, format);
            const int stern = art == kStern ? va_arg(ap, int) : 0;
            const double d = va_arg(ap, double);
            va_end(ap);
            const int n = pdfzahlen::festkomma(s, maxlen, format, d, stern);
            if (n >= 0) return n;
        }
    }
    va_list ap;
    va_start(ap, format);
    const int n = __vsnprintf_chk(s, maxlen, flag, slen, format, ap);
    va_end(ap);
    return n;
}
