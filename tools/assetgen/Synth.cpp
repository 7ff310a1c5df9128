/*
 * Mixes notes, sweeps and noise ticks into one buffer of doubles and turns it into 16-bit samples.
 * Add, Sweep and Tick compute a sound sample by sample and hand each value to Put, which adds it
 * to what is there, so their order hardly matters. Levels are free to exceed 1 while mixing,
 * because Render scales by the loudest point of the finished mix and leaves the buffer unchanged.
 */
#include "Synth.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

SoundBuffer::SoundBuffer(double seconds, bool loop)
    : buffer_(static_cast<size_t>(std::llround(seconds * kSampleRate)), 0.0), loop_(loop) {}

// In a loop of 100 samples index 105 lands on 5 and -3 on 97; the correction is needed because %
// keeps the sign. Without a loop, samples outside the buffer are dropped.
void SoundBuffer::Put(long long index, double value) {
    const long long n = static_cast<long long>(buffer_.size());
    if (loop_) {
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    buffer_[static_cast<size_t>(index)] += value;
}

namespace {

// Takes the phase in cycles, not radians: 0 gives 1, 0.5 gives -1 and 0.75 gives 0.
double Triangle(double phase) {
    double p = phase - std::floor(phase);
    return 4.0 * std::fabs(p - 0.5) - 1.0;
}

}  // namespace

void SoundBuffer::Add(const Note& note) {
    const double sr = kSampleRate;
    double release = 0.08;
    switch (note.voice) {
        case Voice::Pad:
            release = 1.2;
            break;
        case Voice::Bell:
            release = 1.6;
            break;
        case Voice::Pluck:
            release = 0.6;
            break;
        case Voice::Marimba:
            release = 0.3;
            break;
        case Voice::Bass:
            release = 0.25;
            break;
        case Voice::Shaker:
            release = 0.02;
            break;
    }
    // A note sounds for its length plus the release. The key click asks for 0.01 + 0.3 s in a 0.09
    // s buffer, and Put drops the rest.
    const double total = note.length + release;
    const long long begin = std::llround(note.start * sr);
    const long long count = std::llround(total * sr);
    const double w = 2 * kPi * note.freq;
    // Seeded from the start and pitch, so a note gives the same noise on every run.
    Rng rng(static_cast<uint64_t>(begin) * 31 + static_cast<uint64_t>(note.freq));
    double lp = 0, prev = 0;
    for (long long i = 0; i < count; ++i) {
        const double t = i / sr;
        // Shared release: after `length` the voice fades out smoothly.
        double rel = t < note.length ? 1.0 : std::max(0.0, 1.0 - (t - note.length) / release);
        // Smoothstep flattens both ends of the fade, so it starts and stops without a corner: 0.25
        // becomes 0.156 and 0.5 stays 0.5.
        rel = rel * rel * (3 - 2 * rel);
        double v = 0;
        switch (note.voice) {
            case Voice::Pluck: {
                // The short ramp, 1 / 400 s here, avoids a click at the start; the other struck
                // voices do the same.
                double env = std::exp(-t * 5.5) * std::min(1.0, t * 400);
                v = (std::sin(w * t) + 0.25 * std::sin(2 * w * t) * std::exp(-t * 9)) * env;
                break;
            }
            case Voice::Marimba: {
                double env = std::exp(-t * 9) * std::min(1.0, t * 600);
                v = (std::sin(w * t) + 0.35 * std::sin(4 * w * t) * std::exp(-t * 30)) * env;
                break;
            }
            case Voice::Bell: {
                double env = std::exp(-t * 2.2) * std::min(1.0, t * 500);
                // The modulation depth fades faster than the volume, so the bright overtones die
                // first and a purer tone rings on.
                double index = 2.2 * std::exp(-t * 4);
                v = std::sin(w * t + index * std::sin(3.5 * w * t)) * env;
                break;
            }
            case Voice::Pad: {
                double attack = std::min(1.0, t / 0.6);
                attack = attack * attack * (3 - 2 * attack);
                // The second triangle is 0.4% sharp, which at 440 Hz beats about 1.8 times a
                // second.
                v = 0.5 * (Triangle(note.freq * t) + Triangle(note.freq * 1.004 * t + 0.3)) * attack;
                v = 0.6 * v + 0.4 * std::sin(w * t) * attack;
                break;
            }
            case Voice::Bass: {
                double env = std::min(1.0, t * 200) * (0.55 + 0.45 * std::exp(-t * 6));
                v = (std::sin(w * t) + 0.15 * std::sin(2 * w * t)) * env;
                break;
            }
            case Voice::Shaker: {
                double noise = rng.Uniform(-1, 1);
                double hp = noise - prev;  // first difference: a gentle high-pass
                prev = noise;
                lp += (hp - lp) * 0.5;
                v = lp * std::exp(-t * 60);
                break;
            }
        }
        Put(begin + i, v * rel * note.gain);
    }
}

void SoundBuffer::Sweep(double start, double length, double f0, double f1, double gain, double decay) {
    const double sr = kSampleRate;
    const long long begin = std::llround(start * sr);
    const long long count = std::llround(length * sr);
    double phase = 0;
    for (long long i = 0; i < count; ++i) {
        const double t = i / sr;
        const double k = t / length;
        // Moves by equal ratios rather than equal steps, so both frequencies must be above zero:
        // halfway from 720 to 420 is about 550 Hz.
        const double f = f0 * std::pow(f1 / f0, k);
        // Adding up the phase keeps the wave continuous while the frequency changes.
        phase += 2 * kPi * f / sr;
        const double env = std::min(1.0, t * 800) * std::exp(-t * decay) * (1 - k);
        Put(begin + i, std::sin(phase) * env * gain);
    }
}

void SoundBuffer::Tick(double start, double length, double gain, double brightness, uint64_t seed) {
    const double sr = kSampleRate;
    const long long begin = std::llround(start * sr);
    const long long count = std::llround(length * sr);
    Rng rng(seed);
    double lp = 0;
    for (long long i = 0; i < count; ++i) {
        const double t = i / sr;
        // A brightness of 1 passes the noise unchanged; smaller values follow it more slowly and
        // sound duller.
        lp += (rng.Uniform(-1, 1) - lp) * brightness;
        Put(begin + i, lp * gain * std::exp(-t * 5.0 / length));
    }
}

std::vector<int16_t> SoundBuffer::Render(double peak) const {
    // The tiny floor avoids dividing by zero, so a silent buffer renders as zeros.
    double mx = 1e-9;
    for (double v : buffer_) mx = std::max(mx, std::fabs(v));
    std::vector<int16_t> out(buffer_.size());
    for (size_t i = 0; i < buffer_.size(); ++i) {
        // Normalise so that the loudest point reaches tanh(1.2)·peak/tanh(1.2) = peak.
        double v = std::tanh(buffer_[i] / mx * 1.2) / std::tanh(1.2) * peak;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

}  // namespace assetgen
