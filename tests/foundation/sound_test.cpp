/*
 * Checks sound from the effect list down to the mixer. Most tests swap the audio device for a fake
 * that notes which clips are playing, then drive SoundConfig and SoundManager and compare the
 * names heard. Sources time their clips themselves and stop the voice when it is over, so running
 * the clock is what empties the fake's list. The last tests use SDL's dummy driver, no device at
 * all, and the synthesiser alone.
 */
#include "engine/animation/rig.h"
#include "engine/audio/recipe.h"
#include "engine/audio/synth.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/handle_event_with_audio.h"
#include "foundation/sound/sound_button.h"
#include "foundation/sound/sound_config.h"
#include "foundation/sound/sound_manager.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Speakers : public AudioDevice {
public:
    bool HasRoomFor(const Playback&) const override { return m_Room; }
    Voice Play(const Playback& playback) override {
        // The number is raised before use, so kNoVoice, the starting value, is not handed out for
        // a sound that did start.
        m_Playing[++m_LastVoice] = playback.clip->name;
        return m_LastVoice;
    }
    // Voice numbers rise by one for each start and are not reused, so the last one doubles as a
    // count of starts.
    int Played() const { return m_LastVoice; }
    void Stop(Voice voice) override { m_Playing.erase(voice); }

    // Names come in the order the sounds were started, because the map is sorted by rising voice
    // number.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        names.reserve(m_Playing.size());
        for (const auto& [voice, name] : m_Playing) names.push_back(name);
        return names;
    }

    bool m_Room = true;

private:
    std::map<Voice, std::string> m_Playing;
    Voice m_LastVoice = kNoVoice;
};

class SoundTest : public UiTest {
protected:
    // Provided before the two members below fetch the sound singletons, as members are initialised
    // from top to bottom.
    Speakers& m_Speakers = Services::Provide<AudioDevice>(std::make_unique<Speakers>());
    SoundConfig& m_Sounds = SoundConfig::getInstance();
    SoundManager& m_Player = SoundManager::getInstance();
};

TEST_F(SoundTest, EveryEffectIsShortAndEveryListLoopsHalfAMinuteOfMusic) {
// The list of effects is included with GV_SOUND defined as these checks, so it expands to one pair
// for each entry, and an effect added to the list is tested without a change here.
#define GV_SOUND(Name, clip, bundleName, path) \
    ASSERT_TRUE(m_Sounds.clip) << (path);      \
    EXPECT_LE(m_Sounds.clip->Length(), 2.5f) << (path);
#include "foundation/sound/sound_effects.def"
#undef GV_SOUND
    for (const SoundConfig::Music* list :
         {&m_Sounds.sfx_bgm_home, &m_Sounds.sfx_bgm_ingame, &m_Sounds.sfx_bgm_mid_boss, &m_Sounds.sfx_bgm_boss,
          &m_Sounds.sfx_bgm_event, &m_Sounds.sfx_bgm_playlst_ingame, &m_Sounds.sfx_bgm_xmas,
          &m_Sounds.sfx_bgm_endlessxmas}) {
        ASSERT_THAT(*list, testing::Not(IsEmpty()));
        for (const auto& track : *list) {
            ASSERT_TRUE(track);
            EXPECT_GE(track->Length(), 30) << track->name;
        }
    }
}

TEST_F(SoundTest, AButtonSoundsByItsKindAndARigEventByItsName) {
    kit::Page(Node::Create("Screen"), kit::Button("BtnPlay", "Play"), kit::Tab("TabDaily", "Daily"),
              kit::Button("BtnBack", "Back").With<SoundButton>([](SoundButton& button) {
                  button.m_ButtonSoundType = ButtonSoundType::TabIngame;
              }));
    std::vector<std::string> heard;
    for (const char* control : {"BtnPlay", "TabDaily", "BtnBack"}) {
        Tap(control);
        // Index 0 is the oldest sound still playing, so the half second after each tap must be
        // long enough for that sound to end before the next tap. A silent control makes at()
        // throw.
        heard.push_back(m_Speakers.Heard().at(0));
        RunSeconds(0.5f);
    }
    EXPECT_THAT(heard, ElementsAre("click", "popup", "tab_ingame"));
    RunSeconds(1);

    Node& orc = Node::Create("Orc");
    HandleEventWithAudio& steps = orc.Add<HandleEventWithAudio>();
    steps.skeletonAnimation = orc.Add<Rig>("Examples/Orc");
    steps.audioSource = orc.Add<AudioSource>();
    steps.audioClip = m_Sounds.sfx_old_sword;
    steps.eventName = "attack";
    steps.skeletonAnimation->Play("atk", true);
    std::set<float> pitches;
    for (int swing = 0; swing < 6; ++swing) {
        // One full turn of the looping swing brings its "attack" event round once, and with it one
        // sound.
        RunSeconds(steps.skeletonAnimation->DurationOf("atk"));
        EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Old_Sword"));
        pitches.insert(steps.audioSource->m_Playback.pitch);
    }
    // The pitch varies from swing to swing, so six swings must give at least two values, while
    // each stays within a tenth of 1.
    EXPECT_GT(pitches.size(), 1u);
    for (const float pitch : pitches) EXPECT_THAT(pitch, testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f)));

    SoundManager::SetSoundOn(false);
    // The count of starts is compared rather than what is heard, since a sound begun before the
    // switch could still be listed.
    const int played = m_Speakers.Played();
    RunSeconds(2 * steps.skeletonAnimation->DurationOf("atk"));
    EXPECT_EQ(m_Speakers.Played(), played) << "the switch silences rigs too";
}

TEST_F(SoundTest, AnEffectHandsItsSourceBackEvenInAPause) {
    // With the game clock stopped, the effect must still end and free its source, so its length is
    // not measured in scaled time.
    Time::SetScale(0);
    const Ref<AudioSource> first = m_Player.PlaySound(m_Sounds.sfx_click, false, 1);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("click"));
    RunSeconds(1);
    EXPECT_THAT(m_Speakers.Heard(), IsEmpty());
    // Getting the same source again shows that it was reused. The clip is named by path this time,
    // which leads to the same pool.
    EXPECT_EQ(m_Player.PlaySound("Audio/UI/click", false, 1), first);
}

TEST_F(SoundTest, AnEffectThatCannotBeHeardTakesNoSource) {
    const auto playing = [] { return std::ranges::count_if(FindAllOfType<AudioSource>(), &AudioSource::IsPlaying); };
    m_Speakers.m_Room = false;
    m_Sounds.PlaySoundClick();
    EXPECT_EQ(m_Speakers.Played(), 0);
    // Counts sources as well as voices: a sound refused for lack of room must not leave a source
    // marked as playing.
    EXPECT_EQ(playing(), 0);

    m_Speakers.m_Room = true;
    m_Sounds.PlaySoundClick();
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("click"));
    EXPECT_EQ(playing(), 1);
}

TEST_F(SoundTest, OneTrackPlaysAtATimeAndFollowsTheMusicSwitchAlone) {
    SoundManager::SetSoundOn(false);
    m_Sounds.PlaySoundClick();
    m_Sounds.PlayMusicHome();
    // Asking for the track that is already on must not start a second voice; Heard would then list
    // it twice.
    m_Sounds.PlayMusicHome();
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Home"));

    SoundManager::SetMusicOn(false);
    SoundManager::UpdateSoundMusicSetup();
    // Asked for while music is off, the track is silent but remembered, and it starts when the
    // switch goes back on.
    m_Sounds.PlayMusicBoss();
    EXPECT_THAT(m_Speakers.Heard(), IsEmpty());

    SoundManager::SetMusicOn(true);
    SoundManager::UpdateSoundMusicSetup();
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Boss"));
}

TEST_F(SoundTest, AnIntroLeadsIntoItsClipAndAListPlaysInTurn) {
    // The second clip is the intro. It plays first, and half a second later the looping main clip
    // has taken its place.
    m_Player.PlaySoundWithIntro(m_Sounds.sfx_mission_fail, m_Sounds.sfx_click, true, 1);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("click"));
    RunSeconds(0.5f);
    EXPECT_THAT(m_Speakers.Heard(), ElementsAre("Lose"));
    m_Player.StopSoundLoop(m_Sounds.sfx_mission_fail);

    // Two short clips stand in for the long tracks, so that each ends within the two seconds given
    // to a turn.
    m_Sounds.sfx_bgm_xmas = {m_Sounds.sfx_click, m_Sounds.sfx_magnet};
    m_Sounds.PlayMusicHomeXmas();
    std::set<std::string> heard;
    for (int turn = 0; turn < 2; ++turn) {
        m_Player.PlayMusicList();
        heard.insert(m_Speakers.Heard().at(0));
        RunSeconds(2);
    }
    // Both names after only two turns mean that no track was repeated. The set puts "Magnet" first
    // because capitals sort before small letters.
    EXPECT_THAT(heard, ElementsAre("Magnet", "click"));
}

TEST_F(SoundTest, TheMixerLimitsVoicesButKeepsRoomForMusic) {
    // SDL reads this variable when audio is opened, so it has to be set before Open. The dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    const Shared<AudioClip> longClip = m_Sounds.sfx_bgm_home.at(0);
    int started = 0;
    for (int i = 0; i < 10; ++i) {
        // Asked before Play, because a successful Play takes up room itself. The answer must match
        // what Play then does.
        const bool room = device->HasRoomFor({longClip});
        const bool playing = device->Play({longClip}) != AudioDevice::kNoVoice;
        EXPECT_EQ(room, playing) << i;
        started += playing;
    }
    // Of ten long clips only three get a voice, yet the short click after them still finds room,
    // even looped and at a higher pitch.
    EXPECT_EQ(started, 3);
    EXPECT_TRUE(device->HasRoomFor({m_Sounds.sfx_click}));
    EXPECT_NE(device->Play({.clip = m_Sounds.sfx_click, .pitch = 1.5f, .loop = true}), AudioDevice::kNoVoice);
}

using SilentSoundTest = EngineTest;

// No device is given.
TEST_F(SilentSoundTest, WithoutADeviceSoundsStillTakeTheirTime) {
    SoundConfig& sounds = SoundConfig::getInstance();
    const Ref<AudioSource> coin = SoundManager::getInstance().PlaySound(sounds.sfx_coin_collect, false, 1);
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->IsPlaying());
    // With no device to report an end, the source goes by the clip's own length; the extra tenth
    // covers the last frame.
    RunSeconds(sounds.sfx_coin_collect->Length() + 0.1f);
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_FALSE(coin->GetNode().IsActiveSelf()) << "back in its pool";
    EXPECT_FALSE(SoundManager::getInstance().PlaySound(SoundConfig::Clip(), false, 1));
}

TEST(Synth, PlaysTheWrittenPitchAndRefusesABadNote) {
    // Two steps of 0.5 s make one second. The dash holds the note, since A3 at 220 Hz must fill
    // both steps to give about 220 cycles; a rest would leave about 110.
    SoundRecipe recipe{.layers = {{.sustain = 1, .notes = "A3 -", .step = 0.5f}}};
    const Shared<AudioClip> clip = AudioClip::Decode("a", Synth::EncodeWav(Synth::Render(recipe)));
    int cycles = 0;
    // Counts each crossing from below zero to zero or above, which a plain tone makes once per
    // cycle.
    for (size_t i = 1; i < clip->samples.size(); ++i) cycles += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
    EXPECT_FLOAT_EQ(clip->Length(), 1);
    EXPECT_NEAR(cycles, 220, 2);

    recipe.layers[0].notes = "H4";
    EXPECT_THROW(Synth::Render(recipe), std::invalid_argument);
}

}  // namespace
