/*
 * Writes samples as a mono 16-bit WAVE file in a single forward pass. Both size fields are worked
 * out from the sample count beforehand, so nothing has to be patched afterwards, and the two small
 * helpers fix the byte order.
 */
#include "Wav.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {
// Shifts the bytes out lowest first, as RIFF requires, whatever the byte order of the machine.
void Put32(std::ofstream& f, uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
    f.write(b, 4);
}
void Put16(std::ofstream& f, uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    f.write(b, 2);
}
}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate) {
    std::ofstream f(file, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The size of what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    Put32(f, static_cast<uint32_t>(rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (int16_t s : samples) Put16(f, static_cast<uint16_t>(s));
    // Stream errors persist, so one check here also catches a failed open.
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
