// The code page 850 table and the conversions between its bytes, Unicode and UTF-8, with the symbol
// font's private bytes.
#include "platform/cp850.h"
#include "platform/cp850utf8.h"

namespace cp850 {

namespace {

// Unicode code point of every code page 850 byte.
constexpr char32_t kTable[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D,
    0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019, 0x001A, 0x001B,
    0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x007F, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1,
    0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0,
    0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD,
    0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9,
    0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t toUnicode(unsigned char byte) { return kTable[byte]; }

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char c : bytes) appendUtf8(out, kTable[c]);
    return out;
}

int fromUnicode(char32_t cp) {
    for (int b = 0; b < 256; ++b)
        if (kTable[b] == cp) return b;
    return -1;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool gueltig = n > 0 && i + n <= utf8.size();
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; gueltig && k < n; ++k) {
            const unsigned char f = static_cast<unsigned char>(utf8[i + k]);
            if ((f >> 6) != 2) gueltig = false;
            cp = (cp << 6) | (f & 0x3F);
        }
        if (gueltig && n > 1 && cp < (n == 2 ? 0x80u : n == 3 ? 0x800u : 0x10000u)) gueltig = false;  // overlong
        if (!gueltig) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (n == 1) {
            out += static_cast<char>(c);
        } else {
            const int b = fromUnicode(cp);
            out += b < 0 ? '?' : static_cast<char>(b);
        }
        i += n;
    }
    return out;
}

std::string symbolTextToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char c : bytes) appendUtf8(out, symbolToUnicode(c));
    return out;
}

char32_t symbolToUnicode(unsigned char byte) {
    // Private meanings of the symbol font; every other byte shows as its code page 850 character.
    switch (byte) {
    case 0x06:
        return U'\u2713';  // check mark: the status of a section without findings
    case 0x88:
        return U'\u21D2';  // implication arrow
    case 0x89:
        return U'\u2030';  // per mille
    case 0x8C:
        return U'\u2300';  // diameter sign
    case 0xA3:
        return U'\u0394';  // Delta
    case 0xB0:
        return U'\u03B8';  // theta
    case 0xB2:
        return U'\u03A3';  // Sigma
    case 0xB8:
        return U'\u03C8';  // psi
    case 0xBA:
        return U'\u03B1';  // alpha
    case 0xBB:
        return U'\u03B2';  // beta
    case 0xBC:
        return U'\u03C7';  // chi
    case 0xBD:
        return U'\u03B4';  // delta
    case 0xBE:
        return U'\u03B5';  // epsilon
    case 0xC0:
        return U'\u03B3';  // gamma
    case 0xC1:
        return U'\u03B7';  // eta
    case 0xC5:
        return U'\u03BB';  // lambda
    case 0xC6:
        return U'\u03BC';  // mu
    case 0xC7:
        return U'\u03BD';  // nu
    case 0xC9:
        return U'\u03C0';  // pi
    case 0xCA:
        return U'\u03B8';  // theta
    case 0xCB:
        return U'\u03C1';  // rho
    case 0xCC:
        return U'\u03C3';  // sigma
    case 0xD1:
        return U'\u03BE';  // xi
    case 0xD5:
        return U'\u03BA';  // kappa
    case 0xD6:
        return U'\u03C4';  // tau
    case 0xDA:
        return U'\u03C6';  // phi
    case 0xE0:
        return U'\u03B1';  // alpha
    case 0xF2:
        return U'\u2265';  // greater or equal
    case 0xF3:
        return U'\u2264';  // less or equal
    case 0xF7:
        return U'\u2248';  // almost equal
    case 0xF8:
        return U'\u00B0';  // degree
    case 0xFA:
        return U'\u00B3';  // superscript three
    case 0xFD:
        return U'\u00B2';  // superscript two
    default:
        return toUnicode(byte);
    }
}

}  // namespace cp850
