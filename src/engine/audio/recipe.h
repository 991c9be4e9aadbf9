#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

GV_ENUM(Waveform, sine, triangle, square, saw, noise);

// One instrument of a sound: a single tone, or a line of notes.
struct SoundLayer {
    Waveform wave = Waveform::sine;
    float hz = 440;    // The pitch of a single tone, and of an "x" among the notes.
    float glide = 1;   // Each tone slides to this multiple of its pitch.
    float at = 0;      // Seconds before the layer begins.
    float length = 0;  // Seconds of each tone; 0 lets a note fill its steps.
    float attack = 0.004f;
    float sustain = 0;  // The level that a tone decays towards, in 0..1.
    float gain = 1;
    float vibrato = 0;  // As a fraction of the pitch.
    float lowpass = 0;  // Cut-off in Hz; 0 for none.
    float sweep = 1;    // The cut-off slides to this multiple of itself.
    float highpass = 0;
    // One word a step: a note ("F#4"), a chord ("C4+E4"), "x" for `hz`, "-" to hold, "." to rest. "|" is for the eye.
    std::string notes;
    float step = 0.1f;  // Seconds, or beats in a piece with a tempo.

    GV_FIELDS(wave, hz, glide, at, length, attack, sustain, gain, vibrato, lowpass, sweep, highpass, notes, step);
};

// How to synthesise one sound effect or one piece of music.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    std::string like;  // Takes the layers of another recipe in the same file, as well as its own.
    float pitch = 1;
    float echo = 0;
    float loudness = 1;  // Against the common level that every sound is brought to.
    // Music only: each layer's notes repeat for this many bars of four beats, and the end runs into the start.
    float bpm = 0;
    int bars = 0;

    GV_FIELDS(layers, like, pitch, echo, loudness, bpm, bars);
};
