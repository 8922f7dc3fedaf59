// Bitmaps from .bmp files, drawn into the framebuffer with the nearest palette colours.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/brovwin.h"
#include "platform/layer.h"
#include "platform/scripted.h"

namespace {

// Decodes BMP files into RGB pictures, keeps them by path and paints them pixel by pixel in
// palette colours. The public drawing calls end in draw, which takes the drawing lock, gets the
// picture from load and maps each colour to its nearest palette index. load calls decode just for
// a path it has not seen since the last reset. The cache and the painted switch are shared state
// and are touched only under the drawing lock; load relies on its caller holding it.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgb;  // top row first, 0xRRGGBB
};

// Reads four bytes, lowest first; a read past the end gives 0. The casts to unsigned char keep a
// byte such as 0xFF from being sign-extended over the higher ones.
std::uint32_t u32(const std::string& d, std::size_t at) {
    if (at + 4 > d.size()) return 0;
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24);
}
std::uint16_t u16(const std::string& d, std::size_t at) {
    if (at + 2 > d.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(d[at]) | (static_cast<unsigned char>(d[at + 1]) << 8));
}

// Decodes an uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel); false when it is not one.
bool decode(const std::string& d, Picture* out) {
    // 54 bytes are the file header (14) and the smallest accepted info header (40), so the fixed
    // header fields read below all lie inside the data.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
    const std::uint32_t offset = u32(d, 10);
    const std::uint32_t headerSize = u32(d, 14);
    if (headerSize < 40) return false;
    const int w = static_cast<int>(u32(d, 18));
    // The sign carries the row order: a negative height means that the top row is stored first.
    const int rawH = static_cast<int>(u32(d, 22));
    const int bpp = u16(d, 28);
    const std::uint32_t compression = u32(d, 30);
    std::uint32_t colours = u32(d, 46);
    if (w <= 0 || rawH == 0 || w > 20000 || std::abs(rawH) > 20000) return false;
    // Compression 3 passes here for 16 and 32 bits, but the next check refuses 16, so it gets
    // through with 32 bits alone.
    if (compression != 0 && !(compression == 3 && (bpp == 32 || bpp == 16))) return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
    const bool topDown = rawH < 0;
    const int h = std::abs(rawH);
    std::vector<std::uint32_t> table;
    if (bpp <= 8) {
        // A count of 0 stands for the full table, 256 entries at 8 bits; a count that is too large
        // is cut to the same size.
        if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
        const std::size_t at = 14 + headerSize;
        // An entry is stored as blue, green, red and a spare byte. The bytes 10 20 30 00 (hex)
        // read as 0x00302010, already in the order of Picture::rgb; the mask drops the spare byte.
        for (std::uint32_t i = 0; i < colours; ++i) table.push_back(u32(d, at + 4 * i) & 0xFFFFFF);
    }
    // File rows are padded to a multiple of four bytes: 10 pixels at 24 bits are 240 bits, (240 +
    // 31) / 32 = 8 words, so 32 bytes for 30 used.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
    // Checked before the first pixel is read, because byte() below does no range check. A
    // truncated file is refused whole, and *out is still untouched at this point.
    if (offset + stride * h > d.size()) return false;
    out->w = w;
    out->h = h;
    out->rgb.assign(static_cast<std::size_t>(w) * h, 0);
    for (int row = 0; row < h; ++row) {
        // Turns bottom-up files over: with h = 3, output row 0 comes from file row 2.
        const std::size_t src = offset + stride * static_cast<std::size_t>(topDown ? row : h - 1 - row);
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = 0;
            auto byte = [&](std::size_t i) { return static_cast<unsigned char>(d[src + i]); };
            switch (bpp) {
            case 1: {
                // The highest bit is the leftmost pixel: x = 10 is in byte 1, shifted right by 5.
                // An index beyond a shortened table becomes black.
                const unsigned idx = (byte(x / 8) >> (7 - x % 8)) & 1;
                v = idx < table.size() ? table[idx] : 0;
                break;
            }
            case 4: {
                const unsigned idx = (x % 2 == 0) ? (byte(x / 2) >> 4) : (byte(x / 2) & 15);
                v = idx < table.size() ? table[idx] : 0;
                break;
            }
            case 8: {
                const unsigned idx = byte(x);
                v = idx < table.size() ? table[idx] : 0;
                break;
            }
            case 24:
                v = byte(3 * x) | (byte(3 * x + 1) << 8) | (byte(3 * x + 2) << 16);
                break;
            default:
                v = byte(4 * x) | (byte(4 * x + 1) << 8) | (byte(4 * x + 2) << 16);
                break;
            }
            out->rgb[static_cast<std::size_t>(row) * w + x] = v & 0xFFFFFF;
        }
    }
    return true;
}

struct Bitmaps {
    // Undecodable files are kept too, as a picture of width 0, so they are not read again before
    // resetBitmaps. Map entries keep their address when others are added, so a pointer from load
    // holds until the cache is cleared.
    std::map<std::string, Picture> cache;
    bool painted = true;  // pictures go into the framebuffer (see scripted::setPicturesPainted)
};
Bitmaps& B() {
    static Bitmaps b;
    return b;
}

const Picture* load(const char* file) {
    if (!file || !*file) return nullptr;
    const std::string path = layer::findFile(file);
    if (path.empty()) return nullptr;
    auto it = B().cache.find(path);
    if (it != B().cache.end()) return it->second.w > 0 ? &it->second : nullptr;
    // A file that cannot be opened gives empty data, which decode refuses, so it needs no check of
    // its own.
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture p;
    if (!decode(data, &p)) p = Picture{};
    auto& slot = B().cache[path];
    slot = std::move(p);
    return slot.w > 0 ? &slot : nullptr;
}

// Copies source pixels one to one, without scaling: the smaller of the two rectangles, both
// corners included, limits the output. With dx1 = 100 and dx2 = 109, a picture 50 wide shows its
// columns 0 to 9.
void draw(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2, int dy2, int transparentCI,
          int r, int g, int b) {
    layer::DrawGuard lock(layer::drawLock());
    if (!B().painted) return;  // not even read: nothing else depends on the picture's pixels
    const Picture* p = load(file);
    if (!p) return;
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    if (dx1 > dx2) std::swap(dx1, dx2);
    if (dy1 > dy2) std::swap(dy1, dy2);
    // Clamping moves the source corner but not the target: with sx1 = -5, column 0 lands on dx1. A
    // source rectangle wholly outside the picture leaves the loops empty.
    sx1 = std::max(sx1, 0);
    sy1 = std::max(sy1, 0);
    sx2 = std::min(sx2, p->w - 1);
    sy2 = std::min(sy2, p->h - 1);
    // One negative component is enough to switch the RGB transparency off.
    const bool rgbTransparent = r >= 0 && g >= 0 && b >= 0;
    const std::uint32_t key = rgbTransparent ? (static_cast<std::uint32_t>(r & 0xFF) << 16) |
                                                   (static_cast<std::uint32_t>(g & 0xFF) << 8) |
                                                   static_cast<std::uint32_t>(b & 0xFF)
                                             : 0;
    // On the palette screen a transparent colour given as RGB stands for its palette colour: a
    // caller that asks for the nearest index of a picture's ground gets that index's RGB back,
    // which the picture need not hold exactly; the pixels shown in that palette colour are the
    // transparent ones.
    const int transparentIndex =
        transparentCI >= 0 ? layer::resolveColour(transparentCI)
        : rgbTransparent   ? Nearest_Color_Index(static_cast<int>((key >> 16) & 0xFF),
                                                 static_cast<int>((key >> 8) & 0xFF), static_cast<int>(key & 0xFF))
                           : -1;
    // Each distinct colour is looked up once per call. The map must not outlive the call, since
    // pxSCR can change the palette in between.
    std::map<std::uint32_t, int> nearest;
    // Needed beside lastV, whose start value 0 is also the real colour black.
    bool haveLast = false;
    std::uint32_t lastV = 0;
    int lastIndex = -1;
    for (int y = sy1; y <= sy2; ++y) {
        const int ty = dy1 + (y - sy1);
        if (ty > dy2) break;
        for (int x = sx1; x <= sx2; ++x) {
            const int tx = dx1 + (x - sx1);
            if (tx > dx2) break;
            const std::uint32_t v = p->rgb[static_cast<std::size_t>(y) * p->w + x];
            if (rgbTransparent && v == key) continue;
            // Neighbouring pixels mostly share their colour: the last one's index is kept at hand.
            if (!haveLast || v != lastV) {
                auto it = nearest.find(v);
                if (it == nearest.end())
                    it = nearest
                             .emplace(
                                 v, Nearest_Color_Index(static_cast<int>((v >> 16) & 0xFF),
                                                        static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)))
                             .first;
                lastV = v;
                lastIndex = it->second;
                haveLast = true;
            }
            // Compares palette indices, so with a transparent index every colour shown in that
            // index is left out, not just an exact match.
            if (lastIndex == transparentIndex) continue;
            layer::plot(tx, ty, lastIndex);
        }
    }
}

// Larger than the 20000 pixels decode allows per side, so draw cuts it down to the picture's last
// column and row.
constexpr int kBig = 1 << 20;

}  // namespace

namespace layer {
// Ends the life of the pointers load has handed out; the lock keeps this from happening during a
// draw.
void resetBitmaps() {
    DrawGuard lock(drawLock());
    B().cache.clear();
    B().painted = true;
}
bool picturesPainted() {
    DrawGuard lock(drawLock());
    return B().painted;
}
}  // namespace layer

void scripted::setPicturesPainted(bool on) {
    layer::DrawGuard lock(layer::drawLock());
    B().painted = on;
}

void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
    draw(file, 0, 0, kBig, kBig, x1, y1, x2, y2, -1, -1, -1, -1);
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int, int ci, int r, int g, int b) {
    // When the sheet keeps the picture, nothing is painted by this call.
    if (layer::keepPictureOnSheet(file, x1, y1, x2, y2, ci, r, g, b)) return;
    draw(file, 0, 0, kBig, kBig, x1, y1, x2, y2, ci, r, g, b);
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                                 int dy2, int, int ci, int r, int g, int b) {
    draw(file, sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2, ci, r, g, b);
}

int Draw_RPC_File(const char*, int, int) { return 0; }
