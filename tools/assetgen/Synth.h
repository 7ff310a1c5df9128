#pragma once
// A tiny additive/FM synthesiser. Voices are mixed into a float buffer; when
// the buffer is a loop, notes that ring past its end wrap round to its start,
// so the last sample joins the first without a seam.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

enum class Voice {
    Pluck,    // kalimba-like: sine with a soft second partial, fast decay
    Bell,     // FM bell: bright attack, long shimmer
    Pad,      // two detuned triangles, slow attack and release
    Bass,     // round sine bass
    Marimba,  // woody: sine with a short fourth partial
    Shaker,   // seeded noise burst, high-passed
};

struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // seconds, before the release
    double freq = 440;
    double gain = 0.3;
    Voice voice = Voice::Pluck;
};

class SoundBuffer {
  public:
    // `loop`: notes wrap round the end of the buffer.
    SoundBuffer(double seconds, bool loop);
    void Add(const Note& note);
    // A sine sweep from f0 to f1 with an exponential decay (clicks and pops).
    void Sweep(double start, double length, double f0, double f1, double gain, double decay);
    // A seeded noise tick, band-limited by a one-pole filter.
    void Tick(double start, double length, double gain, double brightness, uint64_t seed);
    // Normalises to `peak`, soft-limits and converts to 16-bit samples.
    std::vector<int16_t> Render(double peak) const;
    std::size_t Size() const { return buffer_.size(); }

  private:
    void Put(long long index, double value);
    std::vector<double> buffer_;
    bool loop_;
};

// Equal temperament: MIDI note number to Hz.
double Midi(int note);

}  // namespace assetgen
