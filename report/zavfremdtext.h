// Outside text (Fremdtext, base/itext.h) as an argument of the list writers that format a line:
// "_ZavTxtZeile(l, "Profil %s", Fremdtext(name))" writes the cleaned name, and the writer's own
// markup in the format stays markup.  The writers of report/ioliwrt.h take it beside their other
// arguments through the overloads there; this header holds what they share.
#pragma once

#include <cstddef>
#include <type_traits>

#include "base/itext.h"

namespace zavfremd {

template <class T>
inline constexpr bool istFremdtext = std::is_same_v<std::remove_cvref_t<T>, Fremdtext>;

template <class... A>
inline constexpr bool mitFremdtext = (istFremdtext<A> || ...);

// The kind of an argument as a conversion of a format takes it: 'i' an integer of at most the
// width of int, 'l' a wider one, 'f' a floating-point number, 's' a text, '?' nothing a format
// can take.
template <class T>
constexpr char art() {
    using U = std::remove_cvref_t<T>;
    if constexpr (istFremdtext<U>)
        return 's';
    else if constexpr (std::is_integral_v<U>)
        return sizeof(U) <= sizeof(int) ? 'i' : 'l';
    else if constexpr (std::is_floating_point_v<U>)
        return 'f';
    else if constexpr (std::is_convertible_v<const U&, const char*>)
        return 's';
    else
        return '?';
}

// Whether the conversions of the format take exactly the arguments of the given kinds, in their
// order ("%%" takes none; a width or precision "*" is not taken).
constexpr bool formatPasst(const char* format, const char* arten) {
    auto in = [](char c, const char* menge) {
        for (; *menge; ++menge)
            if (*menge == c) return true;
        return false;
    };
    std::size_t n = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && in(*p, "-+ #0")) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        bool lang = false;
        while (*p && in(*p, "hlLqjzt")) lang = lang || *p++ != 'h';
        char soll;
        if (*p && in(*p, "diouxXc"))
            soll = lang ? 'l' : 'i';
        else if (*p && in(*p, "fFeEgGaA"))
            soll = 'f';
        else if (*p == 's' && !lang)
            soll = 's';
        else
            return false;
        if (arten[n] != soll) return false;
        ++n;
    }
    return arten[n] == '\0';
}

inline const char* arg(const Fremdtext& t) { return t.c_str(); }
template <class T>
const T& arg(const T& t) {
    return t;
}

// Runs the writer with the arguments as the format takes them (outside text as its cleaned
// bytes); a format that does not take them is written as it stands, with no argument read.
template <std::size_t N, class Schreiber, class... A>
int schreiben(Schreiber schreiber, const char (&format)[N], const A&... a) {
    static_assert(((art<A>() != '?') && ...), "a list line takes numbers, texts and outside text only");
    constexpr char arten[] = {art<A>()..., '\0'};
    if (!formatPasst(format, arten)) return schreiber("%s", format);
    return schreiber(format, arg(a)...);
}

}  // namespace zavfremd
