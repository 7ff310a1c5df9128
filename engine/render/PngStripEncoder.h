#pragma once
// PngStripEncoder: PNG bytes of an RGB24 or RGBA picture, compressed on
// several threads.
//
// The rows are cut into strips; each strip is filtered and deflated on its
// own thread, primed with the last 32 KiB of the strip before it (so the
// file stays as small as a one-thread encode), and ended with a sync flush so
// that the pieces join into one zlib stream. The checksums of the pieces are
// combined. The result is an ordinary PNG any decoder reads.
//
// - One fixed filter for every row (None, Sub, Up, Average or Paeth); the
//   adaptive choice is libpng's and is not offered here.
// - threads <= 0: the machine's cores, at most 8; small pictures use fewer
//   (at least 64 rows a strip).
// - Empty result on bad input (the caller logs).

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace vel {

enum class PngFilter;

class PngStripEncoder {
  public:
    static std::vector<uint8_t> Encode(const Image& image, int level, PngFilter filter, int threads = 0);
    // How many strips a picture of that height is cut into.
    static int StripCount(int height, int threads);
};

}  // namespace vel
