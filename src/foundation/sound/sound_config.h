#pragma once

#include "foundation/singletons/singleton_object.h"

struct AudioClip;

// The game's sounds by name: callers ask for one here and never handle clips. The effects are the rows of
// sound_effects.def, each with its PlaySound operation. A clip that is missing is silent.
class SoundConfig : public SingletonObject<SoundConfig> {
public:
    using Clip = Shared<AudioClip>;

    using Music = std::vector<Clip>;

    static SoundConfig& getInstance();

#define GV_SOUND(Name, clip, bundleName, path) \
    Clip clip;                                 \
    void PlaySound##Name() { PlayOnce(clip); }
#include "foundation/sound/sound_effects.def"
#undef GV_SOUND

    // These moments have no sound.
    void PlaySoundBossIntroAppear() {}
    void PlaySoundEnemyBoom() {}
    void PlaySoundEnemyBoomWarning() {}
    void PlaySoundWoodBreak() {}

    // Each loops a random track of its list, unless that very track is playing.
    void PlayMusicHome() { PlayOneOf(sfx_bgm_home, current_sfx_bgm_home, 0.7f); }
    void PlayMusicStoryIntro() { PlayMusicHome(); }
    void PlayMusicInGame() { PlayOneOf(sfx_bgm_ingame, current_sfx_bgm_ingame, 0.5f); }
    void PlayMusicMidBoss() { PlayOneOf(sfx_bgm_mid_boss, current_sfx_mid_boss, 0.7f); }
    void PlayMusicBoss() { PlayOneOf(sfx_bgm_boss, current_sfx_bgm_boss, 0.7f); }
    void PlayMusicEvent() { PlayOneOf(sfx_bgm_event, current_sfx_bgm_event, 0.7f); }
    // These hand a whole list to the sound player, to be played in turn.
    void PlayMusicHomeXmas() { PlayInTurn(sfx_bgm_xmas, 0.6f); }
    void PlayMusicInGameList();
    void StopAllMusic();

    // Fills the effects that are still empty, once the asset bundles have arrived.
    void CheckReloadSounds();

    Music sfx_bgm_ingame, sfx_bgm_home, sfx_bgm_mid_boss, sfx_bgm_boss, sfx_bgm_event;
    Music sfx_bgm_playlst_ingame, sfx_bgm_xmas, sfx_bgm_endlessxmas;
    // The track last started from each list.
    Clip current_sfx_bgm_ingame, current_sfx_bgm_home, current_sfx_mid_boss, current_sfx_bgm_boss,
        current_sfx_bgm_event;
    // None after StopAllMusic.
    Clip currentMusic;

private:
    static void PlayOnce(const Clip& clip);
    void PlayOneOf(const Music& music, Clip& current, float volume);
    void PlayInTurn(const Music& tracks, float volume);
};
