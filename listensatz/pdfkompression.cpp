// The compression of the lists' PDF files.  cairo compresses every stream of a PDF (the pages'
// contents, the embedded fonts) with zlib at zlib's default level and has no setting for it.  When
// the graphics stack is linked from its static archives, the link hands cairo's calls of
// deflateInit_ to this function (the linker's --wrap), which asks zlib for its fastest level in
// place of the default: a list's PDF comes out about a tenth larger and its streams are
// compressed in half the time (the single footing's 20 pages: 129 KB of streams in 7.9 ms at the
// default level, 143 KB in 3.9 ms at the fastest).  The pages are the same, as the compression
// loses nothing.  Any level a caller names is kept.
#include <zlib.h>

extern "C" {

int __real_deflateInit_(z_streamp strm, int level, const char* version, int streamSize);

int __wrap_deflateInit_(z_streamp strm, int level, const char* version, int streamSize) {
    return __real_deflateInit_(strm, level == Z_DEFAULT_COMPRESSION ? Z_BEST_SPEED : level, version, streamSize);
}
}
