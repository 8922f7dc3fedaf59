// The numbers of the lists' PDF files.  cairo writes every number of a PDF (text positions and
// matrices, path coordinates, line widths, object numbers) through its own formatter, which
// prints a double with snprintf in one of the forms "%f", "%.18f" and "%.*f" (then trimming the
// trailing zeros) and an integer with "%d" or "%ld".  glibc prints a double in multiple
// precision: a number cost cairo some 2,600 instructions, a fifth of the whole PDF of a list.
// When the graphics stack is linked from its static archives, the link hands cairo's (fortified)
// snprintf calls to this function (the linker's --wrap), which prints those forms itself: a
// double of up to 19 places and below about 2^64 from its bits in 128-bit integer arithmetic,
// any other finite double by std::to_chars, an integer by std::to_chars.  Each gives the exact
// decimal value of the double rounded to the precision, a tie to the even digit, as glibc does,
// so the text is the same character for character.  Every other format, a number that is not
// finite, a precision beyond kGroessteStellen and a locale whose decimal point is not '.' go to
// glibc as before.
#include "listensatz/pdfzahlen.h"

#include <langinfo.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <cstdint>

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

constexpr auto kZehnerpotenzen = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The places of d behind the point, exactly rounded, a tie to the even digit (as printf and
// to_chars round), from the double's bits: d = m * 2^e, so d * 10^stellen rounded is
// m * 10^stellen shifted right by -e, with the bits shifted out deciding the rounding.  Where that
// does not fit in 128 bits (more than 19 places, or a number above about 2^64) it returns
// nullptr and to_chars prints the number.  The text, sign included, ends at the returned end.
char* festkommaGanzzahlig(char* text, double d, int stellen) {
    if (stellen > 19) return nullptr;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? bruch : bruch | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    const std::uint64_t zehnHoch = kZehnerpotenzen[stellen];
    using u128 = unsigned __int128;
    u128 q;
    if (e >= 0) {
        // An integer: m * 2^e * 10^stellen must stay below 2^128 (m < 2^53, 10^19 < 2^64).
        if (e > 11) return nullptr;
        q = (static_cast<u128>(m) << e) * zehnHoch;
    } else {
        const u128 produkt = static_cast<u128>(m) * zehnHoch;  // below 2^117
        const int k = -e;
        if (k >= 118) {
            q = 0;  // below half a unit of the last place
        } else {
            q = produkt >> k;
            const u128 rest = produkt & ((u128{1} << k) - 1), halb = u128{1} << (k - 1);
            if (rest > halb || (rest == halb && (q & 1) != 0)) ++q;
        }
    }
    // The digits of q (below 2^128, so three parts of 19 digits at most), without leading zeros.
    constexpr std::uint64_t kZehnHoch19 = 10000000000000000000u;
    std::uint64_t teile[3];
    int anzahl = 0;
    do {
        teile[anzahl++] = static_cast<std::uint64_t>(q % kZehnHoch19);
        q /= kZehnHoch19;
    } while (q != 0);
    char ziffern[3 * 19];
    char* z = std::to_chars(ziffern, ziffern + 19, teile[anzahl - 1]).ptr;
    for (int i = anzahl - 2; i >= 0; --i) {
        char teil[19];
        const char* ende = std::to_chars(teil, teil + 19, teile[i]).ptr;
        const std::ptrdiff_t laenge = ende - teil;
        std::memset(z, '0', static_cast<std::size_t>(19 - laenge));
        std::memcpy(z + (19 - laenge), teil, static_cast<std::size_t>(laenge));
        z += 19;
    }
    const int n = static_cast<int>(z - ziffern);
    // The sign (also of a number rounded to zero, as printf writes it), the places before the
    // point (at least a 0), the point and the places behind it.
    char* p = text;
    if (std::signbit(d)) *p++ = '-';
    if (n > stellen) {
        std::memcpy(p, ziffern, static_cast<std::size_t>(n - stellen));
        p += n - stellen;
    } else {
        *p++ = '0';
    }
    if (stellen > 0) {
        *p++ = '.';
        const int nullen = stellen > n ? stellen - n : 0;
        std::memset(p, '0', static_cast<std::size_t>(nullen));
        p += nullen;
        const int hinten = stellen - nullen;
        std::memcpy(p, z - hinten, static_cast<std::size_t>(hinten));
        p += hinten;
    }
    return p;
}

// What snprintf leaves in s of a text of n characters: as much as fits before the final NUL.
int ausgeben(char* s, std::size_t maxlen, const char* text, std::size_t n) {
    if (maxlen > 0) {
        const std::size_t k = n < maxlen ? n : maxlen - 1;
        std::memcpy(s, text, k);
        s[k] = '\0';
    }
    return static_cast<int>(n);
}

template <typename Ganzzahl>
int ganzzahl(char* s, std::size_t maxlen, Ganzzahl v) {
    char text[24];
    const char* ende = std::to_chars(text, text + sizeof text, v).ptr;
    return ausgeben(s, maxlen, text, static_cast<std::size_t>(ende - text));
}

bool punktAlsDezimalzeichen() {
    const char* punkt = nl_langinfo(RADIXCHAR);  // LC_NUMERIC's, as localeconv() has it
    return punkt[0] == '.' && punkt[1] == '\0';
}

// d with the precision `art` of its format (festkommaStellen; for the star, `stern`), or -1.
int festkommaMitStellen(char* s, std::size_t maxlen, int art, double d, int stern) {
    const int stellen = art == kStern ? (stern < 0 ? 6 : stern) : art;  // a negative star counts as none
    if (stellen < 0 || stellen > kGroessteStellen || !std::isfinite(d) || !punktAlsDezimalzeichen()) return -1;
    // 309 digits before the point at most, the sign, the point and the places behind it.
    char text[320 + kGroessteStellen];
    char* ende = festkommaGanzzahlig(text, d, stellen);
    if (!ende) {
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, d, std::chars_format::fixed, stellen);
        if (r.ec != std::errc{}) return -1;
        ende = r.ptr;
    }
    return ausgeben(s, maxlen, text, static_cast<std::size_t>(ende - text));
}

}  // namespace

namespace pdfzahlen {

int festkomma(char* s, std::size_t maxlen, const char* format, double d, int stern) {
    return festkommaMitStellen(s, maxlen, festkommaStellen(format), d, stern);
}

}  // namespace pdfzahlen

extern "C" int __wrap___snprintf_chk(char* s, std::size_t maxlen, int flag, std::size_t slen, const char* format, ...) {
    // glibc's own checks (a buffer smaller than maxlen stops the program) stay glibc's.
    if (slen >= maxlen) {
        // cairo's integers: object numbers, lengths, glyph indices.
        if (std::strcmp(format, "%d") == 0 || std::strcmp(format, "%ld") == 0) {
            va_list ap;
            va_start(ap, format);
            const int n =
                format[1] == 'd' ? ganzzahl(s, maxlen, va_arg(ap, int)) : ganzzahl(s, maxlen, va_arg(ap, long));
            va_end(ap);
            return n;
        }
        const int art = festkommaStellen(format);
        if (art != -1) {
            va_list ap;
            va_start(ap, format);
            const int stern = art == kStern ? va_arg(ap, int) : 0;
            const double d = va_arg(ap, double);
            va_end(ap);
            const int n = festkommaMitStellen(s, maxlen, art, d, stern);
            if (n >= 0) return n;
        }
    }
    va_list ap;
    va_start(ap, format);
    const int n = __vsnprintf_chk(s, maxlen, flag, slen, format, ap);
    va_end(ap);
    return n;
}
