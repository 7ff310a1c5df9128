/*
 * Encode makes two parallel passes over one shared buffer of filtered rows, then assembles the
 * file on the calling thread. The first pass must finish on every thread before the second starts,
 * because each strip's compressor also reads rows that belong to the strip before it. Each thread
 * writes only its own rows and its own Strip, so no lock is needed. A strip that fails leaves its
 * ok flag false, and the whole result is then empty.
 */
#include "engine/render/PngStripEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/render/ImageFile.h"

namespace vel {

namespace {

constexpr int kMinRowsPerStrip = 64;
constexpr int kMaxThreads = 8;
constexpr size_t kWindow = 32768;
constexpr size_t kChunk = 256 * 1024;  // IDAT payload per chunk

uint8_t FilterCode(PngFilter f) {
    switch (f) {
        case PngFilter::None:
            return 0;
        case PngFilter::Sub:
            return 1;
        case PngFilter::Up:
            return 2;
        case PngFilter::Average:
            return 3;
        case PngFilter::Paeth:
            return 4;
        case PngFilter::Adaptive:
            break;
    }
    // Adaptive lands here and is encoded as Up, since one code serves every row.
    return 2;
}

// Picks the neighbour nearest to a + b - c, where a is left, b above and c upper left. With 10, 20
// and 10 the estimate is 20, so b wins. Ties go to a, then b; a decoder repeats the same choice,
// so the order of these tests is fixed.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return pb <= pc ? uint8_t(b) : uint8_t(c);
}

// One row into out (filter byte, then the filtered bytes); prev null on the first row.
void FilterRow(uint8_t code, const uint8_t* row, const uint8_t* prev, size_t n, size_t bpp, uint8_t* out) {
    // Serves as the row above the first one without an allocation, up to 65536 bytes (an RGBA row
    // of 16384 pixels). It is never written after its initialisation, so the threads can share it.
    static const std::vector<uint8_t> zeros(1 << 16, 0);
    std::vector<uint8_t> none;
    if (!prev) {
        if (n <= zeros.size()) {
            prev = zeros.data();
        } else {
            none.assign(n, 0);
            prev = none.data();
        }
    }
    out[0] = code;
    uint8_t* o = out + 1;
    switch (code) {
        case 1:
            // Differences wrap modulo 256 and the decoder's addition wraps back: 5 - 10 is stored
            // as 251.
            for (size_t i = 0; i < n; ++i) o[i] = uint8_t(row[i] - (i >= bpp ? row[i - bpp] : 0));
            break;
        case 2:
            for (size_t i = 0; i < n; ++i) o[i] = uint8_t(row[i] - prev[i]);
            break;
        case 3:
            for (size_t i = 0; i < n; ++i) o[i] = uint8_t(row[i] - ((i >= bpp ? row[i - bpp] : 0) + prev[i]) / 2);
            break;
        case 4:
            for (size_t i = 0; i < n; ++i)
                o[i] = uint8_t(row[i] - Paeth(i >= bpp ? row[i - bpp] : 0, prev[i], i >= bpp ? prev[i - bpp] : 0));
            break;
        default:
            std::memcpy(o, row, n);
            break;
    }
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t n) {
    Put32(out, uint32_t(n));
    // Taken after the length is written, because the CRC covers the type and data but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (n) out.insert(out.end(), data, data + n);
    Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

struct Strip {
    int firstRow = 0, rows = 0;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t length = 0;
    bool ok = false;
};

}  // namespace

int PngStripEncoder::StripCount(int height, int threads) {
    if (threads <= 0) threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kMaxThreads)));
    // Rounding down keeps at least 64 rows in a strip: 200 rows allow 3 strips, while 50 rows
    // still give 1.
    return std::max(1, std::min(threads, height / kMinRowsPerStrip));
}

std::vector<uint8_t> PngStripEncoder::Encode(const Image& image, int level, PngFilter filter, int threads) {
    if (image.empty() || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() < size_t(image.width) * size_t(image.height) * size_t(image.channels))
        return {};
    const size_t bpp = size_t(image.channels), stride = size_t(image.width) * bpp, line = stride + 1;
    const uint8_t code = FilterCode(filter);
    level = std::clamp(level, 0, 9);

    // Every row filtered first (each one needs only the picture), so a strip
    // can be primed with the bytes of the strip before it.
    std::vector<uint8_t> filtered(line * size_t(image.height));
    const int count = StripCount(image.height, threads);
    std::vector<Strip> strips(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Neighbouring strips share the same rounded boundary, so no row is lost or done twice:
        // 200 rows in 3 strips start at 0, 66 and 133.
        strips[size_t(i)].firstRow = int(int64_t(image.height) * i / count);
        strips[size_t(i)].rows = int(int64_t(image.height) * (i + 1) / count) - strips[size_t(i)].firstRow;
    }
    auto forEachStrip = [&](auto work) {
        std::vector<std::thread> pool;
        // Strip 0 runs on the calling thread, and the joins below make the pass complete on
        // return.
        for (int i = 1; i < count; ++i) pool.emplace_back(work, i);
        work(0);
        for (auto& t : pool) t.join();
    };
    forEachStrip([&](int i) {
        const Strip& s = strips[size_t(i)];
        for (int y = s.firstRow; y < s.firstRow + s.rows; ++y) {
            const uint8_t* row = image.pixels.data() + stride * size_t(y);
            FilterRow(code, row, y > 0 ? row - stride : nullptr, stride, bpp, filtered.data() + line * size_t(y));
        }
    });
    forEachStrip([&](int i) {
        Strip& s = strips[size_t(i)];
        const uint8_t* data = filtered.data() + line * size_t(s.firstRow);
        s.length = line * size_t(s.rows);
        z_stream z{};
        if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
        if (i > 0) {
            // The earlier rows lie directly before data in the same buffer. A decoder has them in
            // its window when it reaches this strip, so matches may point back into them. Narrow
            // pictures can have less than a full window: 31-byte lines and 66 earlier rows give
            // 2046 bytes.
            const size_t dict = std::min(kWindow, line * size_t(s.firstRow));
            deflateSetDictionary(&z, data - dict, uInt(dict));
        }
        // A sync flush appends an empty stored block; the 16 extra bytes leave room for it beyond
        // the bound.
        s.deflated.resize(deflateBound(&z, uLong(s.length)) + 16);
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = uInt(s.length);
        z.next_out = s.deflated.data();
        z.avail_out = uInt(s.deflated.size());
        const bool last = i == count - 1;
        const int r = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        // Only the last strip may close the deflate stream; the others must have consumed all
        // input and stay open for the next piece.
        s.ok = last ? r == Z_STREAM_END : (r == Z_OK && z.avail_in == 0);
        s.deflated.resize(z.total_out);
        deflateEnd(&z);
        s.adler = adler32(1, data, uInt(s.length));
    });

    std::vector<uint8_t> zdata;
    size_t total = 2 + 4;
    for (const Strip& s : strips) {
        if (!s.ok) return {};
        total += s.deflated.size();
    }
    zdata.reserve(total);
    // zlib header: deflate with a 32 KiB window, the level's hint, check bits.
    const uint8_t flg = level <= 1 ? 0x01 : level <= 5 ? 0x5E : level == 6 ? 0x9C : 0xDA;
    // The two header bytes, read as one big-endian number, must be a multiple of 31: level 6 gives
    // 0x789C, which is 30876 or 31 * 996.
    zdata.push_back(0x78);
    zdata.push_back(flg);
    uLong adler = 1;
    for (const Strip& s : strips) {
        zdata.insert(zdata.end(), s.deflated.begin(), s.deflated.end());
        // Combining needs the uncompressed length of the piece being appended, and strips must
        // come in row order.
        adler = adler32_combine(adler, s.adler, z_off_t(s.length));
    }
    Put32(zdata, uint32_t(adler));

    std::vector<uint8_t> out;
    out.reserve(zdata.size() + 64 + (zdata.size() / kChunk + 1) * 12);
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    out.insert(out.end(), kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    Put32(ihdr, uint32_t(image.width));
    Put32(ihdr, uint32_t(image.height));
    const uint8_t rest[5] = {8, uint8_t(image.channels == 4 ? 6 : 2), 0, 0, 0};
    ihdr.insert(ihdr.end(), rest, rest + 5);
    Chunk(out, "IHDR", ihdr.data(), ihdr.size());
    for (size_t at = 0; at < zdata.size(); at += kChunk)
        Chunk(out, "IDAT", zdata.data() + at, std::min(kChunk, zdata.size() - at));
    Chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace vel
