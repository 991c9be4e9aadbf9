/*
 * Fills the clips and decides which music may start. A template loads the effects listed in
 * sound_effects.def and the music lists; CheckReloadSounds later tries the asset bundles for
 * effects still empty. Playing itself goes through SoundManager, while currentMusic here remembers
 * what was last asked for, so that a repeated request leaves the music running.
 */
#include "foundation/sound/sound_config.h"

#include "data/modes/mode_row.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "foundation/loaders/audio.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr const char* kTemplate = "Prefabs/Manager/SoundConfig";

// Holds a pointer to a member of SoundConfig, so that one loop can fill or recheck the effects.
struct Effect {
    SoundConfig::Clip SoundConfig::* clip;
    std::string_view bundleName;
    std::string_view path;
};

// The rows that declare the clips and their PlaySound methods in the class expand here into a
// table, so a new row reaches both.
constexpr Effect kEffects[] = {
#define GV_SOUND(Name, clip, bundleName, path) {&SoundConfig::clip, bundleName, path},
#include "foundation/sound/sound_effects.def"
#undef GV_SOUND
};

// A sound that is played must exist: one that does not is named, like a missing picture.
SoundConfig::Clip Load(std::string_view path) {
    SoundConfig::Clip clip = AudioClip::Find(path);
    if (!clip) Log::Error("Missing asset: sound {}", path);
    return clip;
}

void BuildSoundConfig(SoundConfig& sounds) {
    for (const Effect& effect : kEffects) sounds.*effect.clip = Load(effect.path);
    const auto music = [](std::initializer_list<std::string_view> names) {
        SoundConfig::Music tracks;
        for (const std::string_view name : names) tracks.push_back(Load(fmt::format("Audio/Music/{}", name)));
        return tracks;
    };
    sounds.sfx_bgm_home = music({"Home"});
    sounds.sfx_bgm_ingame = music({"Run"});
    sounds.sfx_bgm_mid_boss = music({"MidBoss"});
    sounds.sfx_bgm_boss = music({"Boss"});
    sounds.sfx_bgm_event = music({"Event"});
    // Only played as lists, one track after the other.
    sounds.sfx_bgm_playlst_ingame = music({"Run", "Event"});
    sounds.sfx_bgm_xmas = music({"Home", "Event"});
    sounds.sfx_bgm_endlessxmas = music({"Event", "Run"});
}
GV_TEMPLATE(kTemplate, BuildSoundConfig);

}  // namespace

SoundConfig& SoundConfig::getInstance() {
    return InstanceOf<SoundConfig>() ? *InstanceOf<SoundConfig>() : Prefab<SoundConfig>::Load(kTemplate).Instantiate();
}

void SoundConfig::PlayOnce(const Clip& clip) {
    SoundManager::getInstance().PlayUnheld(clip);
}

void SoundConfig::PlayOneOf(const Music& music, Clip& current, float volume) {
    if (music.empty()) return;
    const Clip& track = music[Random::Cosmetic().Range(0, static_cast<int>(music.size()))];
    if (track == currentMusic) return;
    // Must precede the assignments: StopAllMusic clears currentMusic and finds the old loop
    // through the current fields, which would otherwise already name the new track.
    StopAllMusic();
    currentMusic = current = track;
    SoundManager::getInstance().PlaySound(track, true, volume);
}

void SoundConfig::PlayInTurn(const Music& tracks, float volume) {
    if (tracks.empty() || std::ranges::count(tracks, currentMusic) > 0) return;
    StopAllMusic();
    // Marks the list as on. The manager picks its own starting track, so this need not be the one
    // heard.
    currentMusic = tracks.front();
    SoundManager::getInstance().PlayBGmusicXmas(tracks, volume);
}

void SoundConfig::PlayMusicInGameList() {
    const bool endlessEvent = ModeRows::Current().endlessEvent;
    endlessEvent ? PlayInTurn(sfx_bgm_endlessxmas, 0.49f) : PlayInTurn(sfx_bgm_playlst_ingame, 0.59f);
}

void SoundConfig::StopAllMusic() {
    SoundManager& player = SoundManager::getInstance();
    player.MuteLoopSound();
    currentMusic = nullptr;
    for (const Clip* track : {&current_sfx_bgm_home, &current_sfx_bgm_ingame, &current_sfx_bgm_boss,
                              &current_sfx_mid_boss, &current_sfx_bgm_event}) {
        // The mute above only silences loops; this gives the sources of music begun by PlayOneOf
        // back to the pool. A field still empty is ignored.
        player.StopSoundLoop(*track);
    }
}

void SoundConfig::CheckReloadSounds() {
    for (const Effect& effect : kEffects) {
        Clip& clip = this->*effect.clip;
        if (!clip && !effect.bundleName.empty()) clip = GameUtils::LoadAudio(effect.bundleName, effect.path);
    }
}
