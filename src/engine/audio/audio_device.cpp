#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 24;
// Kept free of effects, so that a busy fight never keeps the music from starting.
constexpr int kLoopChannels = 3;
// More copies of one clip add only loudness.
constexpr int kMostOfOneClip = 3;

void Silent(const char*, int, const char*, int, const char*, ...) {}

// The sound library that SDL loads on Linux writes its complaints straight to standard error, eight lines of them
// when there is no sound card. The one warning below says all that a player needs, so its handler is made silent
// before SDL loads it. The library stays loaded for SDL, which opens the same copy.
void QuietSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&Silent);
}

std::vector<int16_t> Resample(const AudioClip& clip, int playedAtRate) {
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, 1, playedAtRate, AUDIO_S16SYS, 1, kRate), SDL_FreeAudioStream);
    if (!stream) return {};
    SDL_AudioStreamPut(stream.get(), clip.samples.data(), static_cast<int>(std::span(clip.samples).size_bytes()));
    SDL_AudioStreamFlush(stream.get());
    const int bytes = SDL_AudioStreamAvailable(stream.get());
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    SDL_AudioStreamGet(stream.get(), samples.data(), bytes);
    return samples;
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Play(const Playback& playback) override {
        const int index = FreeChannel(playback);
        if (index < 0) return kNoVoice;
        Channel& channel = m_Channels[index];
        channel.clip = playback.clip;
        channel.voice = ++m_LastVoice;

        const int rate = RoundToInt(playback.clip->sampleRate * playback.pitch);
        channel.resampled = rate == kRate ? std::vector<int16_t>() : Resample(*playback.clip, rate);
        const std::span<int16_t> samples = rate == kRate ? playback.clip->samples : channel.resampled;
        channel.chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                         .alen = static_cast<Uint32>(samples.size_bytes()),
                         .volume = static_cast<Uint8>(Clamp01(playback.volume) * MIX_MAX_VOLUME)};
        return Mix_PlayChannel(index, &channel.chunk, playback.loop ? -1 : 0) < 0 ? kNoVoice : channel.voice;
    }

    bool HasRoomFor(const Playback& playback) const override { return FreeChannel(playback) >= 0; }

    void Stop(Voice voice) override {
        for (int i = 0; i < kChannels; ++i) {
            if (m_Channels[i].voice == voice) Mix_HaltChannel(i);
        }
    }

private:
    // Keeps the samples alive while the mixer's thread reads them.
    struct Channel {
        Shared<AudioClip> clip;
        std::vector<int16_t> resampled;
        Mix_Chunk chunk{};
        Voice voice = kNoVoice;
    };

    int FreeChannel(const Playback& playback) const {
        int free = -1, copies = 0;
        for (int i = playback.loop ? 0 : kLoopChannels; i < kChannels; ++i) {
            if (Mix_Playing(i)) {
                copies += m_Channels[i].clip == playback.clip;
            } else if (free < 0) {
                free = i;
            }
        }
        return copies < kMostOfOneClip ? free : -1;
    }

    std::array<Channel, kChannels> m_Channels;
    Voice m_LastVoice = kNoVoice;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    QuietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) return std::make_unique<MixerDevice>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("playing without sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}
