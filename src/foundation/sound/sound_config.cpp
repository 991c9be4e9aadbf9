#include "foundation/sound/sound_config.h"

#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "foundation/loaders/audio.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr const char* kTemplate = "Prefabs/Manager/SoundConfig";

struct Effect {
    SoundConfig::Clip SoundConfig::* clip;
    std::string_view bundleName;
    std::string_view path;
};

constexpr Effect kEffects[] = {
#define GV_SOUND(Name, clip, bundleName, path) {&SoundConfig::clip, bundleName, path},
#include "foundation/sound/sound_effects.def"
#undef GV_SOUND
};

void BuildSoundConfig(SoundConfig& sounds) {
    for (const Effect& effect : kEffects) sounds.*effect.clip = AudioClip::Find(effect.path);
    sounds.sfx_bgm_home.tracks = {AudioClip::Find("Audio/Music/Home")};
    sounds.sfx_bgm_ingame.tracks = {AudioClip::Find("Audio/Music/Run")};
    sounds.sfx_bgm_mid_boss.tracks = {AudioClip::Find("Audio/Music/MidBoss")};
    sounds.sfx_bgm_boss.tracks = {AudioClip::Find("Audio/Music/Boss")};
    sounds.sfx_bgm_event.tracks = {AudioClip::Find("Audio/Music/Event")};
}
GV_TEMPLATE(kTemplate, BuildSoundConfig);

}  // namespace

SoundConfig& SoundConfig::getInstance() {
    return InstanceOf<SoundConfig>() ? *InstanceOf<SoundConfig>() : Prefab<SoundConfig>::Load(kTemplate).Instantiate();
}

void SoundConfig::PlayOnce(const Clip& clip) {
    SoundManager::getInstance().PlaySound(clip, false, 1);
}

void SoundConfig::PlayOneOf(Music& music, float volume) {
    if (music.tracks.empty()) return;
    const Clip track = music.tracks[Random::Cosmetic().Range(0, static_cast<int>(music.tracks.size()))];
    if (track == currentMusic) return;
    StopAllMusic();
    currentMusic = music.current = track;
    SoundManager::getInstance().PlaySound(track, true, volume);
}

void SoundConfig::PlayInTurn(const std::vector<Clip>& tracks, float volume) {
    if (tracks.empty() || std::ranges::count(tracks, currentMusic) > 0) return;
    StopAllMusic();
    currentMusic = tracks.front();
    SoundManager::getInstance().PlayBGmusicXmas(tracks, volume);
}

void SoundConfig::PlayMusicInGameList() {
    const bool endlessEvent = false;  // TODO(run): GameDataManager's m_GameMode == GameMode::EndlessEvent.
    endlessEvent ? PlayInTurn(sfx_bgm_endlessxmas, 0.49f) : PlayInTurn(sfx_bgm_playlst_ingame, 0.59f);
}

void SoundConfig::StopAllMusic() {
    SoundManager& player = SoundManager::getInstance();
    player.MuteLoopSound();
    currentMusic = nullptr;
    for (const Music* music : {&sfx_bgm_home, &sfx_bgm_ingame, &sfx_bgm_boss, &sfx_bgm_mid_boss, &sfx_bgm_event}) {
        player.StopSoundLoop(music->current);
    }
}

void SoundConfig::CheckReloadSounds() {
    for (const Effect& effect : kEffects) {
        Clip& clip = this->*effect.clip;
        if (!clip && !effect.bundleName.empty()) clip = GameUtils::LoadAudio(effect.bundleName, effect.path);
    }
}
