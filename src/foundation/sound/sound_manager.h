#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singletons/singleton_object.h"

// Plays clips on pooled sources and keeps the player's two switches. One-shots follow the sound switch and hand their
// source back when they end; loops follow the music switch and keep theirs until they are stopped by name.
class SoundManager : public SingletonObject<SoundManager> {
public:
    using Clip = Shared<AudioClip>;

    static SoundManager& getInstance();
    void OnCreate() override;

    static bool GetSoundOn();
    static bool GetMusicOn();
    // Follow either with UpdateSoundMusicSetup, which silences or resumes the loops.
    static void SetSoundOn(bool isOn);
    static void SetMusicOn(bool isOn);
    static void UpdateSoundMusicSetup();
    // Whether effects may be heard now.
    bool IsSoundOn() const { return isSoundOn; }

    // These give the source, or none when nothing was started.
    Ref<AudioSource> PlaySound(const Clip& sound, bool isLoop, float volume);
    Ref<AudioSource> PlaySound(const std::string& soundName, bool isLoop, float volume);
    Ref<AudioSource> PlaySoundWithIntro(const Clip& sound, const Clip& soundIntro, bool isLoop, float volume);
    void PlaySoundNextFrame(const Clip& sound, bool isLoop, float volume);
    // A one-shot whose source nobody keeps: when the device has no room for it, it takes no source at all.
    void PlayUnheld(const Clip& sound);

    // Takes over a list of tracks. Each PlayMusicList starts the next one, if the last has ended.
    void PlayBGmusicXmas(const std::vector<Clip>& tracks, float volume);
    void PlayMusicList();

    // The music heard now: a loop that plays, else the list's track; none while the music is silenced.
    Clip PlayingMusic() const;

    void MuteLoopSound();
    void UnMuteLoopSound();
    void StopSoundLoop(const Clip& sound);

private:
    void LoadSoundFromResources();
    Ref<AudioSource> Start(const Playback& playback, const Clip& intro);
    Routine PlayLater(Clip sound, bool isLoop, float volume);
    AudioSource& TakeSource();
    AudioSource& ListSource();
    void PickListStart();

    bool isSoundOn = true;
    bool isMusicOn = true;
    std::map<std::string, Clip> listSounds;
    std::vector<Ref<AudioSource>> loopAudioSources;
    // The pool of sources, and so the template "Prefabs/SoundObject".
    std::string objectName = "SoundObject";

    std::vector<Clip> clips;
    Ref<AudioSource> audiosource;
    int currentClipIndex = 0;
    bool isSoundXmas = false;  // The list may go on; cleared while the loops are silenced.
};
