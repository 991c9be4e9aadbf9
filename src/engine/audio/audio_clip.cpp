/*
 * Turns packaged WAV resources into clips and keeps them in one table, so asking twice for a
 * resource gives the same clip. Find and FindAll both go through FindResource, which decodes on
 * the first request and answers from the table afterwards. ForgetUnused thins that table.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace {

struct Clips {
    Clips() { Package::MountFolder(Package::Folder() / "compiled"); }

    // An empty clip records a resource that was not found, so the package is not searched for it
    // again until ForgetUnused drops the entry.
    std::unordered_map<std::string, Shared<AudioClip>> byResource;
};

Shared<AudioClip> FindResource(const std::string& resource) {
    const auto [entry, isNew] = Services::Get<Clips>().byResource.try_emplace(Package::Key(resource));
    if (!isNew) return entry->second;
    if (const auto bytes = Package::Find(resource)) {
        entry->second = AudioClip::Decode(std::filesystem::path(resource).stem().string(), *bytes);
        // A broken file that the game ships is a broken build: nothing should play on without it.
        if (!entry->second)
            throw FatalError(fmt::format("Malformed sound {}: it is no mono 16-bit WAV file", resource));
    }
    return entry->second;
}

}  // namespace

Shared<AudioClip> AudioClip::Find(std::string_view path) {
    return FindResource(fmt::format("sounds/{}.wav", path));
}

std::vector<Shared<AudioClip>> AudioClip::FindAll(std::string_view folder) {
    // Creates the table if need be, because its constructor mounts a folder that the listing
    // relies on.
    Services::Get<Clips>();
    std::vector<Shared<AudioClip>> clips;
    for (const std::string& resource : Package::List(fmt::format("sounds/{}", folder), ".wav")) {
        if (const Shared<AudioClip> clip = FindResource(resource)) clips.push_back(clip);
    }
    return clips;
}

void AudioClip::ForgetUnused() {
    // One use is the table's own; zero is a remembered miss.
    std::erase_if(Services::Get<Clips>().byResource,
                  [](const auto& entry) { return entry.second.Pointer().use_count() <= 1; });
}

Shared<AudioClip> AudioClip::Decode(std::string_view name, std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        return {};
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.channels != 1 || format.format != AUDIO_S16SYS) return {};
    const auto* first = reinterpret_cast<const int16_t*>(data);
    // The size is in bytes, so 4000 bytes give 2000 samples, copied before the buffer is freed.
    return ShareCopy(AudioClip{std::string(name), format.freq, {first, first + size / sizeof(int16_t)}});
}
