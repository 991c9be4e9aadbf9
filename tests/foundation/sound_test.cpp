#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "foundation/sound/sound_config.h"
#include "foundation/sound/sound_manager.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Speakers : public AudioDevice {
public:
    Voice Play(const Playback& playback) override {
        m_Playing[++m_LastVoice] = playback.clip->name;
        return m_LastVoice;
    }
    void Stop(Voice voice) override { m_Playing.erase(voice); }

    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& [voice, name] : m_Playing) names.push_back(name);
        return names;
    }

private:
    std::map<Voice, std::string> m_Playing;
    Voice m_LastVoice = kNoVoice;
};

class SoundTest : public EngineTest {
protected:
    Speakers& m_Speakers = Services::Provide<AudioDevice>(std::make_unique<Speakers>());
    SoundConfig& m_Sounds = SoundConfig::getInstance();
    SoundManager& m_Player = SoundManager::getInstance();
};

TEST_F(SoundTest, EveryEffectExistsAndEveryTrackLastsHalfAMinute) {
#define GV_SOUND(Name, clip, bundleName, path) EXPECT_TRUE(m_Sounds.clip) << path;
#include "foundation/sound/sound_effects.def"
#undef GV_SOUND
    const auto tracks = AudioClip::FindAll("Audio/Music");
    EXPECT_THAT(tracks, testing::Not(IsEmpty()));
    for (const auto& track : tracks) EXPECT_GE(track->Length(), 30) << track->name;
}

TEST_F(SoundTest, AnEffectHandsItsSourceBackEvenInAPause) {
    Time::SetScale(0);
    const Ref<AudioSource> first = m_Player.PlaySound(m_Sounds.sfx_click, false, 1);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("click"));
    RunSeconds(1);
    EXPECT_THAT(m_Speakers.Heard(), IsEmpty());
    EXPECT_EQ(m_Player.PlaySound("Audio/UI/click", false, 1), first);
}

TEST_F(SoundTest, OneTrackPlaysAtATimeAndFollowsTheMusicSwitchAlone) {
    SoundManager::SetSoundOn(false);
    m_Sounds.PlaySoundClick();
    m_Sounds.PlayMusicHome();
    m_Sounds.PlayMusicHome();
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Home"));

    SoundManager::SetMusicOn(false);
    SoundManager::UpdateSoundMusicSetup();
    m_Sounds.PlayMusicBoss();
    EXPECT_THAT(m_Speakers.Heard(), IsEmpty());

    SoundManager::SetMusicOn(true);
    SoundManager::UpdateSoundMusicSetup();
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Boss"));
}

TEST_F(SoundTest, AnIntroLeadsIntoItsClipAndAListPlaysInTurn) {
    m_Player.PlaySoundWithIntro(m_Sounds.sfx_mission_fail, m_Sounds.sfx_click, true, 1);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("click"));
    RunSeconds(0.5f);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Lose"));
    m_Player.StopSoundLoop(m_Sounds.sfx_mission_fail);

    m_Sounds.sfx_bgm_xmas = {m_Sounds.sfx_click, m_Sounds.sfx_magnet};
    m_Sounds.PlayMusicHomeXmas();
    std::set<std::string> heard;
    for (int turn = 0; turn < 2; ++turn) {
        m_Player.PlayMusicList();
        heard.insert(m_Speakers.Heard().at(0));
        RunSeconds(2);
    }
    EXPECT_THAT(heard, ElementsAre("Magnet", "click"));
}

TEST_F(SoundTest, TheMixerLimitsVoicesButKeepsRoomForMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    const Shared<AudioClip> longClip = m_Sounds.sfx_bgm_home.at(0);
    int started = 0;
    for (int i = 0; i < 10; ++i) started += device->Play({longClip}) != AudioDevice::kNoVoice;
    EXPECT_EQ(started, 3);
    EXPECT_NE(device->Play({.clip = m_Sounds.sfx_click, .pitch = 1.5f, .loop = true}), AudioDevice::kNoVoice);
}

TEST(Synth, PlaysTheWrittenPitchAndRefusesABadNote) {
    SoundRecipe recipe{.layers = {{.sustain = 1, .notes = "A3 -", .step = 0.5f}}};
    const Shared<AudioClip> clip = AudioClip::Decode("a", Synth::EncodeWav(Synth::Render(recipe)));
    int cycles = 0;
    for (size_t i = 1; i < clip->samples.size(); ++i) cycles += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    EXPECT_NEAR(cycles, 220, 2);

    recipe.layers[0].notes = "H4";
    EXPECT_THROW(Synth::Render(recipe), std::invalid_argument);
}

}  // namespace
