/*
 * Renders a recipe to 16-bit samples and wraps samples in a WAV file. Render turns each layer's
 * notes into tones and mixes them into one float buffer, then adds echo, folds the tail of a loop
 * back to its start and scales the whole. That order matters: the echo's tail must exist before it
 * is folded, and the gain must be measured on the finished mix.
 */
#include "engine/audio/synth.h"

#include <sstream>

#include "engine/audio/recipe.h"
#include "engine/core/random.h"

namespace Synth {
namespace {

using Samples = std::vector<float>;

constexpr float kSynthRate = kSampleRate;
constexpr float kRelease = 0.02f;
constexpr float kVibratoHz = 6;
constexpr float kEchoSeconds = 0.13f;
constexpr float kCommonLevel = 0.14f;
constexpr float kPeak = 0.9f;

struct Tone {
    float start, length, hz;
};

size_t SampleAt(float seconds) {
    return static_cast<size_t>(RoundToInt(double{seconds} * kSynthRate));
}

float NoteHz(const std::string& note) {
    // The index in this string is the number of semitones above C: D is 2, F is 5, A is 9. An
    // empty note looks up a space, and its size then rejects it.
    const size_t letter = std::string_view("C D EF G A B").find(note.empty() ? ' ' : note.front());
    const int shift = note.size() != 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    if (note.size() != (shift ? 3u : 2u) || letter == note.npos || !std::isdigit(note.back())) {
        throw std::invalid_argument("\"" + note + "\" is no note");
    }
    // For "F#4" this is 5 + 1 - 9 = -3 semitones from A4, about 370 Hz.
    const int fromA4 = static_cast<int>(letter) + shift - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

// Repeats the layer's notes until `fill` seconds, or plays them once when that is 0.
std::vector<Tone> TonesOf(const SoundLayer& layer, float step, float fill) {
    std::vector<std::string> words;
    std::istringstream line(layer.notes);
    for (std::string word; line >> word;) {
        if (word != "|") words.push_back(word);
    }
    if (words.empty()) return {{layer.at, layer.length, layer.hz}};

    std::vector<Tone> tones;
    // At 120 beats a minute, 4 bars fill 8 s; a step of half a beat is 0.25 s, which makes 32
    // steps, so 8 words are played four times.
    for (size_t i = 0, steps = fill > 0 ? RoundToInt(fill / step) : words.size(); i < steps; ++i) {
        const std::string& word = words[i % words.size()];
        if (word == "." || word == "-") continue;
        // Holds lengthen the note before them: "C4 - -" with 0.1 s steps is one tone of 0.3 s,
        // unless the layer sets a length. A hold after a rest stays silent.
        size_t held = 1;
        while (i + held < steps && words[(i + held) % words.size()] == "-") ++held;
        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');) {
            tones.push_back({layer.at + step * i, layer.length > 0 ? layer.length : step * held,
                             note == "x" ? layer.hz : NoteHz(note)});
        }
    }
    return tones;
}

float Oscillate(Waveform wave, float phase, RandomStream& noise) {
    // The steep waves get a short ramp in place of their jump, which keeps them from rasping.
    const float triangle = 1 - 4 * std::abs(phase - 0.5f);
    switch (wave) {
        case Waveform::sine:
            return std::sin(2 * kPi * phase);
        case Waveform::triangle:
            return triangle;
        case Waveform::square:
            return 0.6f * Clamp(5 * triangle, -1.0f, 1.0f);
        case Waveform::saw:
            return 0.8f * (2 * std::min(phase / 0.93f, (1 - phase) / 0.07f) - 1);
        case Waveform::noise:
            return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

// The share of the gap to its input that a one-pole filter closes per sample. A cut-off of 0 gives
// 0, which makes the high-pass in AddTone do nothing.
float FilterStep(float cutoffHz) {
    return 1 - std::exp(-2 * kPi * cutoffHz / kSynthRate);
}

void AddTone(Samples& out, const SoundLayer& layer, const Tone& tone, float pitch) {
    const size_t first = SampleAt(tone.start), count = SampleAt(tone.length);
    out.resize(std::max(out.size(), first + count));
    RandomStream noise(first);
    const float highStep = FilterStep(layer.highpass);
    float phase = 0, low1 = 0, low2 = 0, rumble = 0;

    for (size_t i = 0; i < count; ++i) {
        const float time = i / kSynthRate, progress = time / tone.length;
        const float wobble = 1 + layer.vibrato * std::sin(2 * kPi * kVibratoHz * time);
        // The phase is accumulated, not computed from the time, so glide and vibrato bend the
        // pitch without a jump in the wave. With a glide of 0.5, a 440 Hz tone is at about 311 Hz
        // halfway.
        phase = Repeat(phase + tone.hz * pitch * std::pow(layer.glide, progress) * wobble / kSynthRate, 1);
        float sample = Oscillate(layer.wave, phase, noise);
        if (layer.lowpass > 0) {
            const float lowStep = FilterStep(layer.lowpass * pitch * std::pow(layer.sweep, progress));
            low1 += (sample - low1) * lowStep;
            sample = low2 += (low1 - low2) * lowStep;
        }
        // Updates the running low-pass first, then subtracts it, which leaves the high
        // frequencies.
        sample -= rumble += (sample - rumble) * highStep;

        const float level = Lerp(layer.sustain, 1.0f, (1 - progress) * (1 - progress));
        // Both ends ramp to zero to avoid clicks. The release lies inside the tone's length, and
        // the floor under the attack prevents a division by zero.
        const float edges = Clamp01(time / std::max(layer.attack, 1e-3f)) * Clamp01((tone.length - time) / kRelease);
        out[first + i] += sample * level * edges * layer.gain;
    }
}

void AddEcho(Samples& samples, float amount) {
    const size_t delay = SampleAt(kEchoSeconds);
    samples.resize(samples.size() + 4 * delay);
    // Going upwards reads samples that already carry echo, so the echoes repeat: an amount of 0.5
    // gives 0.5, 0.25, 0.125 and 0.0625 within the four added delays.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * amount;
}

// What rings on past the end of a loop is heard at its start.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // Also pads a mix shorter than the loop with silence.
    samples.resize(length);
}

// Goes by the loudest tenth of a second, so that a long tail does not make a sound louder.
float EvenGain(const Samples& samples, float loudness) {
    const size_t window = SampleAt(0.1f);
    double energy = 0, most = 1e-9;
    float peak = 1e-6f;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum: the newest sample enters as the one a window earlier leaves.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // The smaller gain wins, so a peaky sound may stay below the common level. The tiny starting
    // values keep silence from dividing by zero.
    return std::min(kCommonLevel * loudness / static_cast<float>(std::sqrt(most / window)), kPeak / peak);
}

}  // namespace

std::vector<int16_t> Render(const SoundRecipe& recipe) {
    const float beat = recipe.bpm > 0 ? 60 / recipe.bpm : 1;
    const float loop = beat * 4 * recipe.bars;
    Samples samples;
    for (const SoundLayer& layer : recipe.layers) {
        for (const Tone& tone : TonesOf(layer, layer.step * beat, loop)) AddTone(samples, layer, tone, recipe.pitch);
    }
    if (recipe.echo > 0) AddEcho(samples, recipe.echo);
    if (loop > 0) WrapAround(samples, SampleAt(loop));

    const float gain = EvenGain(samples, recipe.loudness) * INT16_MAX;
    std::vector<int16_t> pcm;
    // EvenGain caps the peak at kPeak, so the cast stays in range.
    for (const float sample : samples) pcm.push_back(static_cast<int16_t>(sample * gain));
    return pcm;
}

std::string EncodeWav(std::span<const int16_t> samples) {
    std::string file;
    const auto put = [&](size_t value, int bytes) {
        // Lowest byte first, as WAV requires: 1000 in four bytes is E8 03 00 00.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF";
    // The 36 bytes are the header that follows this field, up to the samples.
    put(36 + samples.size_bytes(), 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(samples.size_bytes(), 4);
    for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
    return file;
}

}  // namespace Synth
