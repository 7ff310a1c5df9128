// Music loops: gentle pentatonic tunes over a four-chord progression. Every
// track is a whole number of bars and is mixed as a loop, so notes that ring
// past the end wrap to the start and the loop has no seam.
#include "Jobs.h"
#include "Synth.h"

#include "Canvas.h"

#include <vector>

namespace assetgen {

namespace {

struct Track {
    const char* name;
    double bpm;
    int bars;
    int key;                               // MIDI note of the tonic
    std::vector<std::vector<int>> chords;  // semitone offsets from the tonic, one chord per bar (cycled)
    Voice lead;
    Voice arp;
    bool shaker;
    uint64_t seed;
    double density;  // 0..1: how busy the tune is
};

// Major pentatonic degrees, for a tune that never clashes.
const int kPenta[] = {0, 2, 4, 7, 9};

int PentaNote(int key, int step) {
    int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    int idx = step - octave * 5;
    return key + octave * 12 + kPenta[idx];
}

void Compose(const Track& t, SoundBuffer& m) {
    const double beat = 60.0 / t.bpm;
    Rng rng(t.seed);
    // Rhythm cells of a bar in eighths (1 = a note starts there).
    const int rhythms[][8] = {{1, 0, 1, 0, 1, 0, 0, 0}, {1, 0, 0, 1, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 0, 1, 0},
                              {1, 0, 0, 0, 1, 0, 1, 0}, {0, 0, 1, 0, 1, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 1, 0}};
    int step = 5;            // current melody position on the pentatonic ladder
    std::vector<int> motif;  // the first four bars' tune is recalled in the second half
    for (int bar = 0; bar < t.bars; ++bar) {
        const auto& chord = t.chords[static_cast<size_t>(bar) % t.chords.size()];
        const double bar0 = bar * 4 * beat;
        // Pad: the chord held for the bar.
        for (int n : chord) m.Add({bar0, 4 * beat - 0.3, Midi(t.key - 12 + n), 0.09, Voice::Pad});
        // Bass on beats one and three.
        m.Add({bar0, beat * 1.6, Midi(t.key - 24 + chord[0]), 0.32, Voice::Bass});
        m.Add({bar0 + 2 * beat, beat * 1.4, Midi(t.key - 24 + chord[0] + (bar % 2 ? 7 : 0)), 0.26, Voice::Bass});
        // Arpeggio in eighths.
        for (int e = 0; e < 8; ++e) {
            int n = chord[static_cast<size_t>(e) % chord.size()] + (e >= 4 ? 12 : 0);
            m.Add({bar0 + e * beat / 2, beat * 0.3, Midi(t.key + n), e % 2 ? 0.07 : 0.1, t.arp});
        }
        if (t.shaker) {
            for (int e = 0; e < 8; ++e) m.Add({bar0 + e * beat / 2, 0.02, 6000, e % 2 ? 0.05 : 0.09, Voice::Shaker});
        }
        // Lead tune: the second half repeats the first half's motif, ending home.
        const int* rhythm = rhythms[rng.Int(0, 5)];
        for (int e = 0; e < 8; ++e) {
            if (!rhythm[e] && !(rng.Uniform() < t.density * 0.15)) continue;
            int note;
            if (bar >= t.bars / 2 && bar < t.bars / 2 + 4 && !motif.empty()) {
                note = motif[(static_cast<size_t>((bar - t.bars / 2) * 8 + e)) % motif.size()];
            } else {
                step += rng.Int(-2, 2);
                step = std::clamp(step, 2, 11);
                note = PentaNote(t.key, step);
                // Land on a chord tone at the start of a bar.
                if (e == 0) {
                    int best = note;
                    for (int c : chord) {
                        for (int o = -12; o <= 24; o += 12) {
                            int cand = t.key + c + o;
                            if (std::abs(cand - note) < std::abs(best - note) || best == note) best = cand;
                        }
                    }
                    note = best;
                }
                if (bar < 4) motif.push_back(note);
            }
            if (bar == t.bars - 1 && e >= 6) note = t.key + 12;
            m.Add({bar0 + e * beat / 2, beat * 0.45, Midi(note), 0.2, t.lead});
        }
    }
}

}  // namespace

void GenerateMusic(AssetWriter& out) {
    const std::vector<Track> tracks = {
        {"Loading",
         92,
         8,
         65,
         {{0, 4, 7}, {5, 9, 12}, {2, 5, 9}, {7, 11, 14}},
         Voice::Bell,
         Voice::Pluck,
         false,
         5,
         0.3},
        {"Home",
         96,
         12,
         67,
         {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}},
         Voice::Pluck,
         Voice::Marimba,
         true,
         21,
         0.5},
        {"Game_1",
         100,
         16,
         62,
         {{0, 4, 7}, {7, 11, 14}, {-3, 0, 4}, {5, 9, 12}},
         Voice::Marimba,
         Voice::Pluck,
         true,
         33,
         0.6},
        {"Game_2",
         84,
         10,
         64,
         {{5, 9, 12}, {7, 11, 14}, {4, 7, 11}, {-3, 0, 4}, {2, 5, 9}},
         Voice::Bell,
         Voice::Pluck,
         false,
         47,
         0.4},
        {"Game_3",
         110,
         16,
         60,
         {{0, 4, 7, 11}, {-3, 0, 4, 7}, {2, 5, 9, 12}, {7, 11, 14, 17}},
         Voice::Pluck,
         Voice::Marimba,
         true,
         59,
         0.7},
    };
    for (const auto& t : tracks) {
        const double seconds = t.bars * 4 * 60.0 / t.bpm;
        SoundBuffer m(seconds, true);
        Compose(t, m);
        out.Sound(std::string("Music/") + t.name, m.Render(0.75), kSampleRate, "Music");
    }
}

}  // namespace assetgen
