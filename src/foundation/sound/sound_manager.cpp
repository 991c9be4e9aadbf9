/*
 * Plays sound along two paths. One-shots and loops pass through Start, which takes a source from
 * the pool: a one-shot's goes back after its length, while a loop's is held in loopAudioSources
 * and silenced or resumed with the music switch. A list of tracks has one source of its own, fed
 * by repeated PlayMusicList calls. The switches are fields here with a saved copy in GameSetting;
 * they begin as on, so UpdateSoundMusicSetup has to run before saved values count.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/scene/prefab.h"
#include "foundation/pools/pooling.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/simple_log.h"

namespace {

constexpr const char* kManagerTemplate = "Prefabs/Manager/SoundManager";

GV_TEMPLATE(kManagerTemplate, +[](SoundManager&) {});
GV_TEMPLATE("Prefabs/SoundObject", +[](AudioSource&) {});

// Keeps a reference to the clip, so the predicate must not outlive it.
auto Holding(const Shared<AudioClip>& clip) {
    return [&clip](const Ref<AudioSource>& source) { return source->m_Playback.clip == clip; };
}

}  // namespace

SoundManager& SoundManager::getInstance() {
    return InstanceOf<SoundManager>() ? *InstanceOf<SoundManager>()
                                      : Prefab<SoundManager>::Load(kManagerTemplate).Instantiate();
}

void SoundManager::OnCreate() {
    SingletonObject::OnCreate();
    // A duplicate has just destroyed its own node in the base hook, so it loads nothing.
    if (IsInstance()) LoadSoundFromResources();
}

void SoundManager::LoadSoundFromResources() {
    listSounds.clear();
    for (const Clip& clip : AudioClip::FindAll("Sound")) {
        listSounds["Sound/" + clip->name] = clip;
        SimpleLog::Log("Sound load: Sound/" + clip->name);
    }
}

bool SoundManager::GetSoundOn() {
    return GameSetting::getInstance().SOUND;
}

bool SoundManager::GetMusicOn() {
    return GameSetting::getInstance().MUSIC;
}

void SoundManager::SetSoundOn(bool isOn) {
    getInstance().isSoundOn = isOn;
    GameSetting::getInstance().SaveSetting_Sound(isOn);
}

void SoundManager::SetMusicOn(bool isOn) {
    getInstance().isMusicOn = isOn;
    GameSetting::getInstance().SaveSetting_Music(isOn);
}

void SoundManager::UpdateSoundMusicSetup() {
    SoundManager& player = getInstance();
    player.isSoundOn = GetSoundOn();
    player.isMusicOn = GetMusicOn();
    player.isMusicOn ? player.UnMuteLoopSound() : player.MuteLoopSound();
}

Ref<AudioSource> SoundManager::PlaySound(const Clip& sound, bool isLoop, float volume) {
    return Start({.clip = sound, .volume = volume, .loop = isLoop}, nullptr);
}

Ref<AudioSource> SoundManager::PlaySound(const std::string& soundName, bool isLoop, float volume) {
    SimpleLog::Log("Play sound: " + soundName);
    if (!isSoundOn) return {};
    try {
        auto known = listSounds.find(soundName);
        if (known == listSounds.end()) {
            const Clip clip = AudioClip::Find(soundName);
            if (!clip) return {};
            // Remembered under the name asked for, so the next request skips the lookup.
            known = listSounds.emplace(soundName, clip).first;
        }
        return PlaySound(known->second, isLoop, volume);
    } catch (const std::exception& error) {
        SimpleLog::LogError(error);
        return {};
    }
}

void SoundManager::PlayUnheld(const Clip& sound) {
    // A hit of a crowd fight sounds on every blow: past the copies that the device mixes, or with no device at all, a
    // source would only wait out the clip's length unheard.
    const Playback playback{.clip = sound};
    if (!sound || !isSoundOn || !Services::Get<AudioDevice>().HasRoomFor(playback)) return;
    Start(playback, nullptr);
}

Ref<AudioSource> SoundManager::PlaySoundWithIntro(const Clip& sound, const Clip& soundIntro, bool isLoop,
                                                  float volume) {
    return soundIntro ? Start({.clip = sound, .volume = volume, .loop = isLoop}, soundIntro) : nullptr;
}

void SoundManager::PlaySoundNextFrame(const Clip& sound, bool isLoop, float volume) {
    StartRoutine(PlayLater(sound, isLoop, volume));
}

// Takes the clip by value: the routine waits a frame, by which time a caller's reference may be
// gone.
Routine SoundManager::PlayLater(Clip sound, bool isLoop, float volume) {
    co_await NextFrame();
    PlaySound(sound, isLoop, volume);
}

Ref<AudioSource> SoundManager::Start(const Playback& playback, const Clip& intro) {
    if (!playback.clip) return {};
    // One loop per clip: a second request for a held loop starts nothing, even while that loop is
    // silenced. Here the sound switch blocks one-shots alone.
    if (playback.loop ? std::ranges::any_of(loopAudioSources, Holding(playback.clip)) : !isSoundOn) return {};

    AudioSource& source = TakeSource();
    source.m_Playback = playback;
    if (playback.loop) {
        loopAudioSources.emplace_back(source);
        source.GetNode().SetParent(&GetNode());
        // Held but not played: UnMuteLoopSound starts it once music is back on, without any intro.
        if (!isMusicOn) return source;
    } else {
        // A clip of 2 seconds behind an intro of 1 second keeps its source for 3 seconds.
        const float seconds = playback.clip->Length() + (intro ? intro->Length() : 0);
        Pooling::Instance().ReturnObject(objectName, source.GetNode(), seconds);
    }
    intro ? source.PlayAfter(intro) : source.Play();
    return source;
}

AudioSource& SoundManager::TakeSource() {
    return Pooling::Instance().SpawnObject(objectName, true, Position()).Require<AudioSource>();
}

AudioSource& SoundManager::ListSource() {
    if (!audiosource) {
        audiosource = TakeSource();
        // A pooled source may still carry the clip and settings of its last use.
        audiosource->m_Playback = {};
        audiosource->GetNode().SetParent(&GetNode());
    }
    return *audiosource;
}

void SoundManager::PickListStart() {
    currentClipIndex = Random::Cosmetic().Range(0, static_cast<int>(clips.size()));
}

void SoundManager::PlayBGmusicXmas(const std::vector<Clip>& tracks, float volume) {
    clips = tracks;
    PickListStart();
    isSoundXmas = true;
    ListSource().m_Playback.volume = volume;
    // Leaves the source idle, so the list is not heard until PlayMusicList starts the picked
    // track.
    ListSource().Stop();
}

void SoundManager::PlayMusicList() {
    AudioSource& source = ListSource();
    if (!source.IsPlaying() && isMusicOn) {
        // An empty list ends here, since 0 >= 0, before the modulo below could divide by zero.
        if (currentClipIndex >= std::ssize(clips)) return PickListStart();
        source.m_Playback.clip = clips[currentClipIndex];
        // Wraps round: with three tracks, index 2 is followed by 0.
        currentClipIndex = (currentClipIndex + 1) % static_cast<int>(clips.size());
        source.Play();
    }
    // MuteLoopSound only clears the flag; the list's source is stopped here, on the next call,
    // which also sets the flag again.
    if (!std::exchange(isSoundXmas, true)) source.Stop();
}

SoundManager::Clip SoundManager::PlayingMusic() const {
    const auto playing = std::ranges::find_if(loopAudioSources, &AudioSource::IsPlaying);
    if (playing != loopAudioSources.end()) return (*playing)->m_Playback.clip;
    return audiosource && audiosource->IsPlaying() ? audiosource->m_Playback.clip : nullptr;
}

void SoundManager::MuteLoopSound() {
    for (const Ref<AudioSource>& source : loopAudioSources) source->Stop();
    isSoundXmas = false;
}

void SoundManager::UnMuteLoopSound() {
    for (const Ref<AudioSource>& source : loopAudioSources) {
        if (!source->IsPlaying()) source->Play();
    }
    // Set before the call, or PlayMusicList would stop the track it has just started.
    isSoundXmas = true;
    PlayMusicList();
}

void SoundManager::StopSoundLoop(const Clip& sound) {
    if (!sound) return;
    const auto found = std::ranges::find_if(loopAudioSources, Holding(sound));
    if (found == loopAudioSources.end()) return;
    // Returned before the erase, which invalidates the iterator. Start allows one loop per clip,
    // so the first match is the only one.
    Pooling::Instance().ReturnImmediately(objectName, (*found)->GetNode());
    loopAudioSources.erase(found);
}
