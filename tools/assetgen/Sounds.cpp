// Short interface sounds: soft, rounded clicks and chimes.
#include "Jobs.h"
#include "Synth.h"

namespace assetgen {

namespace {

void Emit(AssetWriter& out, const std::string& name, const SoundBuffer& mix, double peak) {
    out.Sound("Sounds/" + name, mix.Render(peak), kSampleRate, "Sounds");
}

}  // namespace

void GenerateSounds(AssetWriter& out) {
    {  // A round "pop" for buttons.
        SoundBuffer m(0.12, false);
        m.Sweep(0, 0.09, 720, 420, 0.9, 30);
        m.Tick(0, 0.012, 0.25, 0.6, 11);
        Emit(out, "Click_Button", m, 0.7);
    }
    {  // A light wooden tap for keyboard keys.
        SoundBuffer m(0.09, false);
        m.Add({0, 0.01, Midi(91), 0.5, Voice::Marimba});
        m.Tick(0, 0.008, 0.3, 0.8, 12);
        Emit(out, "Click_Key", m, 0.55);
    }
    {  // Two quick ticks for tabs.
        SoundBuffer m(0.14, false);
        m.Add({0, 0.01, Midi(84), 0.5, Voice::Marimba});
        m.Add({0.045, 0.01, Midi(88), 0.45, Voice::Marimba});
        Emit(out, "Click_Tab", m, 0.55);
    }
    {  // A bubbly rising blip for grid items.
        SoundBuffer m(0.18, false);
        m.Sweep(0, 0.14, 520, 1180, 0.8, 14);
        m.Add({0.02, 0.02, Midi(88), 0.25, Voice::Pluck});
        Emit(out, "Click_Item", m, 0.6);
    }
    {  // A falling "bloop" for deleting.
        SoundBuffer m(0.16, false);
        m.Sweep(0, 0.13, 640, 260, 0.9, 16);
        Emit(out, "Delete_Tap", m, 0.6);
    }
    {  // A happy arpeggio with a bell shimmer for the result screen.
        SoundBuffer m(2.6, false);
        const int notes[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) {
            m.Add({i * 0.11, 0.25, Midi(notes[i]), 0.35, Voice::Bell});
            m.Add({i * 0.11, 0.1, Midi(notes[i] - 12), 0.2, Voice::Pluck});
        }
        m.Add({0.55, 0.9, Midi(60), 0.18, Voice::Pad});
        m.Add({0.55, 0.9, Midi(64), 0.14, Voice::Pad});
        m.Add({0.55, 0.9, Midi(67), 0.14, Voice::Pad});
        for (int i = 0; i < 6; ++i) m.Add({0.6 + i * 0.07, 0.05, Midi(96 + (i % 3) * 3), 0.08, Voice::Bell});
        Emit(out, "Win", m, 0.8);
    }
    {  // A two-note chime for notices.
        SoundBuffer m(1.2, false);
        m.Add({0, 0.12, Midi(81), 0.4, Voice::Bell});
        m.Add({0.12, 0.2, Midi(88), 0.35, Voice::Bell});
        Emit(out, "Notice", m, 0.7);
    }
}

}  // namespace assetgen
