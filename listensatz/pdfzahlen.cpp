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
//
// cairo's formatter itself (_cairo_output_stream_printf, its va_list form and the matrix it prints
// with it) is handed to cairoDrucken below in the same way: cairo's copy writes each literal run
// and each conversion to the stream by itself (through the word wrapping and the compression of
// a page's stream), copies and measures every conversion's format and reads the locale's decimal
// point per number, which together cost as much again as the numbers.  This one reads the format
// once, prints every number as cairo's trimming leaves it (the fixed-point text as above, the
// trailing zeros and the point taken off) and hands the whole text to the stream in one write;
// every stream cairo writes a PDF through reads its bytes one after the other, whatever their
// chunks, so the file is the same byte for byte.
#include "listensatz/pdfzahlen.h"

#include <langinfo.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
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
    // The digits of q (below 2^128, so three parts of 19 digits at most), without leading zeros;
    // the usual q of a page's numbers fits in 64 bits and is printed at once.
    constexpr std::uint64_t kZehnHoch19 = 10000000000000000000u;
    std::uint64_t teile[3];
    int anzahl = 0;
    if ((q >> 64) == 0) {
        teile[anzahl++] = static_cast<std::uint64_t>(q);
    } else {
        do {
            teile[anzahl++] = static_cast<std::uint64_t>(q % kZehnHoch19);
            q /= kZehnHoch19;
        } while (q != 0);
    }
    char ziffern[3 * 19 + 1];
    char* z = std::to_chars(ziffern, ziffern + 20, teile[anzahl - 1]).ptr;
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

// The fixed-point text of d with `stellen` places, as snprintf prints it (a number that is not
// finite as glibc writes it: "inf", "-inf", "nan", "-nan"); its end.
char* festText(char* text, double d, int stellen) {
    if (!std::isfinite(d)) {
        const char* t = std::isnan(d) ? "nan" : "inf";
        if (std::signbit(d)) *text++ = '-';
        std::memcpy(text, t, 3);
        return text + 3;
    }
    if (char* ende = festkommaGanzzahlig(text, d, stellen)) return ende;
    return std::to_chars(text, text + 400, d, std::chars_format::fixed, stellen).ptr;
}

// cairo's fixed-point numbers: after the sign and the digits before the point, the place the
// point is at (or the end).
const char* hinterDenZiffern(const char* p) {
    if (*p == '+' || *p == '-') ++p;
    while (*p >= '0' && *p <= '9') ++p;
    return p;
}

}  // namespace

namespace pdfzahlen {

int festkomma(char* s, std::size_t maxlen, const char* format, double d, int stern) {
    return festkommaMitStellen(s, maxlen, festkommaStellen(format), d, stern);
}

std::size_t cairoZahl(char* text, double d, bool begrenzt) {
    // A whole number (0 among them, a negative zero without its sign) keeps only its digits
    // before the point in every form.
    if (std::fabs(d) < 9.2e18 && d == std::trunc(d)) {
        const char* ende = std::to_chars(text, text + 24, static_cast<long long>(d)).ptr;
        text[ende - text] = '\0';
        return static_cast<std::size_t>(ende - text);
    }
    char* ende;
    if (begrenzt) {
        ende = festText(text, d, 3);
    } else if (std::fabs(d) >= 0.1) {
        ende = festText(text, d, 6);
    } else {
        // Below 0.1: six significant places behind the zeros after the point, where that is
        // fewer than 18 places.
        ende = festText(text, d, 18);
        *ende = '\0';
        const char* p = hinterDenZiffern(text);
        if (*p == '.') ++p;
        int nullen = 0;
        while (*p++ == '0') ++nullen;
        if (nullen + 6 < 18) ende = festText(text, d, nullen + 6);
    }
    *ende = '\0';
    // The trailing zeros of the places go, and the point with them where none is left.
    char* p = text + (hinterDenZiffern(text) - text);
    if (*p == '.') {
        char* z = ende - 1;
        while (*z == '0') *z-- = '\0';
        if (*z == '.') *z-- = '\0';
        ende = z + 1;
    }
    return static_cast<std::size_t>(ende - text);
}

}  // namespace pdfzahlen

// ---------------------------------------------------------------------------------------------
// cairo's formatter.

extern "C" {

struct _cairo_output_stream;
void _cairo_output_stream_write(_cairo_output_stream* stream, const void* data, std::size_t length);
int _cairo_output_stream_get_status(_cairo_output_stream* stream);

}  // extern "C"

namespace {

// The text of one call, handed to the stream in few writes.
class Ausgabe {
public:
    explicit Ausgabe(_cairo_output_stream* s) : strom_(s) {}
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;
    ~Ausgabe() { leeren(); }
    void zeichen(char c) {
        if (n_ == sizeof puffer_) leeren();
        puffer_[n_++] = c;
    }
    void text(const char* t, std::size_t n) {
        if (n_ + n > sizeof puffer_) leeren();
        if (n > sizeof puffer_) {
            _cairo_output_stream_write(strom_, t, n);
            return;
        }
        std::memcpy(puffer_ + n_, t, n);
        n_ += n;
    }
    void leeren() {
        if (n_) _cairo_output_stream_write(strom_, puffer_, n_);
        n_ = 0;
    }

private:
    _cairo_output_stream* strom_;
    char puffer_[1024];
    std::size_t n_ = 0;
};

// An integer conversion of cairo's formats ("%d", "%02x", "%0*x", "%010ld", ...): the digits of
// v (of its magnitude, with the sign apart) in the base, padded to the width as printf pads.
void ganzzahlAusgeben(Ausgabe& aus, bool negativ, unsigned long betrag, int basis, bool gross, bool nullen,
                      int breite) {
    char ziffern[24];
    const std::to_chars_result r = std::to_chars(ziffern, ziffern + sizeof ziffern, betrag, basis);
    std::size_t n = static_cast<std::size_t>(r.ptr - ziffern);
    if (gross)
        for (std::size_t i = 0; i < n; ++i)
            if (ziffern[i] >= 'a') ziffern[i] = static_cast<char>(ziffern[i] - 'a' + 'A');
    const bool links = breite < 0;  // a negative star width: set left, padded with blanks
    const std::size_t weite = static_cast<std::size_t>(links ? -static_cast<long>(breite) : breite);
    const std::size_t laenge = n + (negativ ? 1 : 0);
    const std::size_t rest = weite > laenge ? weite - laenge : 0;
    if (!links && !nullen)
        for (std::size_t i = 0; i < rest; ++i) aus.zeichen(' ');
    if (negativ) aus.zeichen('-');
    if (!links && nullen)
        for (std::size_t i = 0; i < rest; ++i) aus.zeichen('0');
    aus.text(ziffern, n);
    if (links)
        for (std::size_t i = 0; i < rest; ++i) aus.zeichen(' ');
}

// What cairo's _cairo_output_stream_vprintf writes for its formats: per conversion an optional
// '0', an optional '*' (the width as an argument), width digits and an optional 'l' before the
// conversion d, u, o, x, X, s, f (the shortest of six places, more below 0.1), g (three places),
// c or %.  A string goes out whole and a character 0 writes nothing, as in cairo.
void cairoDrucken(_cairo_output_stream* stream, const char* f, va_list ap) {
    if (_cairo_output_stream_get_status(stream) != 0) return;
    Ausgabe aus(stream);
    while (*f != '\0') {
        if (*f != '%') {
            const char* a = f;
            while (*f != '\0' && *f != '%') ++f;
            aus.text(a, static_cast<std::size_t>(f - a));
            continue;
        }
        ++f;
        const bool nullen = *f == '0';
        if (nullen) ++f;
        const bool stern = *f == '*';
        if (stern) ++f;
        int breite = 0;
        while (*f >= '0' && *f <= '9') breite = breite * 10 + (*f++ - '0');
        const bool lang = *f == 'l';
        if (lang) ++f;
        const char art = *f;
        switch (art) {
        case 'd':
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            if (stern) breite = va_arg(ap, int);
            bool negativ = false;
            unsigned long betrag;
            if (art == 'd') {
                const long v = lang ? va_arg(ap, long) : va_arg(ap, int);
                negativ = v < 0;
                betrag = negativ ? 0ul - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
            } else {
                betrag = lang ? va_arg(ap, unsigned long) : va_arg(ap, unsigned int);
            }
            ganzzahlAusgeben(aus, negativ, betrag,
                             art == 'o'                 ? 8
                             : art == 'x' || art == 'X' ? 16
                                                        : 10,
                             art == 'X', nullen, breite);
            break;
        }
        case 's': {
            const char* t = va_arg(ap, const char*);
            if (!t) t = "(null)";
            aus.text(t, std::strlen(t));
            break;
        }
        case 'f':
        case 'g': {
            char zahl[400];
            aus.text(zahl, pdfzahlen::cairoZahl(zahl, va_arg(ap, double), art == 'g'));
            break;
        }
        case 'c': {
            const char c = static_cast<char>(va_arg(ap, int));
            if (c != '\0') aus.zeichen(c);
            break;
        }
        case '%':
            aus.zeichen('%');
            break;
        default:
            // No format of cairo's: its own formatter stops short of it too.
            return;
        }
        if (*f != '\0') ++f;
    }
}

}  // namespace

extern "C" {

struct CairoMatrix {
    double xx, yx, xy, yy, x0, y0;
};

void __wrap__cairo_output_stream_vprintf(_cairo_output_stream* stream, const char* fmt, va_list ap) {
    cairoDrucken(stream, fmt, ap);
}

void __wrap__cairo_output_stream_printf(_cairo_output_stream* stream, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    cairoDrucken(stream, fmt, ap);
    va_end(ap);
}

// A matrix as cairo prints it: the elements far below its largest one (by 10^-12) as 0.
void __wrap__cairo_output_stream_print_matrix(_cairo_output_stream* stream, const CairoMatrix* matrix) {
    CairoMatrix m = *matrix;
    double s = std::fabs(m.xx);
    if (std::fabs(m.xy) > s) s = std::fabs(m.xy);
    if (std::fabs(m.yx) > s) s = std::fabs(m.yx);
    if (std::fabs(m.yy) > s) s = std::fabs(m.yy);
    const double e = s * 1e-12;
    for (double* v : {&m.xx, &m.xy, &m.yx, &m.yy, &m.x0, &m.y0})
        if (std::fabs(*v) < e) *v = 0;
    __wrap__cairo_output_stream_printf(stream, "%f %f %f %f %f %f", m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
}

}  // extern "C"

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
