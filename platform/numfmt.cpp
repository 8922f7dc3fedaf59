// Number texts of lists and sheets.  Rules:
//  1. The value is rounded to `decimals` decimals (0..15) and written in fixed notation with a
//     point; a value that rounds to zero is written without a minus sign.
//  2. Flag 0x002 drops trailing zeros of the decimals, and the point when none remain.
//  3. A text longer than the larger of width and 24 is written in exponent notation instead
//     ("%.*e" with the same decimals), so that the text stays short.
//  4. The text is padded with blanks to `width`: on the left (right-aligned), or on the right with
//     flag 0x020; flag 0x100 leaves it unpadded.
//  5. Values that are not finite are written as "*" (padded as above).
//  6. The buffer form drops the padding when the text does not fit the buffer, then cuts.
//  The fourth argument and the other flag bits are accepted and have no effect.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/brovwin.h"

std::string formatNumber(double value, int flags, int width, int, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    std::string text;
    if (!std::isfinite(value)) {
        text.push_back('*');
    } else {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        text = buf;
        if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
        if ((flags & 0x002) && text.find('.') != std::string::npos) {
            while (!text.empty() && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
            if (text == "-0") text = "0";
        }
        if (static_cast<int>(text.size()) > std::max(width, 24)) {
            std::snprintf(buf, sizeof buf, "%.*e", decimals, value);
            text = buf;
        }
    }
    if (!(flags & 0x100) && width > static_cast<int>(text.size())) {
        const std::string pad(static_cast<std::size_t>(std::min(width, 400)) - text.size(), ' ');
        text = (flags & 0x020) ? text + pad : pad + text;
    }
    return text;
}

int formatNumber(double value, int flags, int width, int unused, int decimals, char* out, std::size_t outSize) {
    std::string text = formatNumber(value, flags, width, unused, decimals);
    if (!out || outSize == 0) return static_cast<int>(text.size());
    // A padded text that does not fit loses its padding first, so the number itself stays.
    if (text.size() > outSize - 1) text = formatNumber(value, flags | 0x100, width, unused, decimals);
    const std::size_t n = std::min(text.size(), outSize - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<int>(n);
}
