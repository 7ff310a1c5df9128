/*
 * Converts between JPEG bytes and Image through SDL_image: decoding gives four channels whatever
 * the file holds and reports failure with a reason, while encoding takes three or four channels
 * and reports failure as an empty vector.
 */
#include "engine/backend/JpegCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace vel {

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, std::string& why) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        why = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadJPG_RW(rw);
    // The surface has its own pixels, so the stream can be closed before the result is looked at.
    SDL_RWclose(rw);
    if (!loaded) {
        why = std::string("damaged JPEG: ") + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        why = std::string("JPEG conversion failed: ") + SDL_GetError();
        return std::nullopt;
    }
    Image out = Image::Blank(rgba->w, rgba->h, 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = size_t(rgba->w) * 4;
    // SDL may pad its rows, so pitch can exceed width * 4, while Image rows are packed; one copy
    // of the whole block would skew the picture.
    for (int y = 0; y < rgba->h; ++y) std::memcpy(out.pixels.data() + row * size_t(y), src + size_t(rgba->pitch) * size_t(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
    std::vector<uint8_t> out;
    if (image.empty() || (image.channels != 3 && image.channels != 4)) return out;
    // The surface borrows the image's pixels without copying, so the image must outlive it; saving
    // only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, image.channels * 8,
        image.width * image.channels, image.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) return out;
    // Grows as libjpeg writes; big enough for most pictures at once.
    std::vector<uint8_t> buffer(size_t(image.width) * size_t(image.height) * 3 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    if (rw && IMG_SaveJPG_RW(surface, rw, 0, quality) == 0) {
        // The write position is the length of the JPEG; the rest of the buffer is unused.
        const Sint64 n = SDL_RWtell(rw);
        if (n > 0) out.assign(buffer.begin(), buffer.begin() + n);
    }
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace vel
