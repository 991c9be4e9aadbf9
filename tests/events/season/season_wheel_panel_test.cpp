/*
 * Drives the spin wheel panel of a running season through its popup and checks the length and
 * sound of a turn, the chest's animation and the countdown to the next day. The fixture puts the
 * clock, the rows and a counting audio device in place before it shows the popup, so the panel
 * opens on them. Each test then changes the season data or the clock, lets time pass and reads the
 * panel's members. Prizes are judged by the gold in the save, which starts at zero.
 */
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/recipe.h"
#include "engine/ui/ui_label.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_event_spin_panel.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/sound/sound_config.h"
#include "support/free_rewards_test.h"

namespace {

// Counts what each clip has played.
class Speakers : public AudioDevice {
public:
    bool HasRoomFor(const Playback&) const override { return true; }
    // Counts by clip name, so two clips of one name would share a count. The voice is raised
    // before it is returned, so the first one already differs from kNoVoice.
    Voice Play(const Playback& playback) override {
        ++m_Plays[playback.clip->name];
        return ++m_LastVoice;
    }
    int Plays(const Shared<AudioClip>& clip) const {
        // A clip that was never played has no entry; find answers that without adding one, as
        // operator[] would, and so the method can be const.
        const auto found = m_Plays.find(clip->name);
        return found != m_Plays.end() ? found->second : 0;
    }

private:
    std::map<std::string, int> m_Plays;
    Voice m_LastVoice = kNoVoice;
};

// The round wheel of a season "sun": eight slots, of which only slot 2 can be drawn, and a chest every four spins.
class SeasonWheelPanelTest : public FreeRewardsTest<> {
protected:
    SeasonWheelPanelTest() {
        GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        SetConfig("se_spin_reward_goal", "4");
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Summer","event_activity":"spin1",
            "start_date":"2025-06-01 00:00:00","end_date":"2025-06-15 00:00:00"})");
        // Slot i pays 100 * (i + 1) gold, so the one slot with a rate above zero, i = 2, pays 300.
        // The doubled braces are fmt's way to write the single braces of the JSON.
        for (int i = 0; i < 8; ++i)
            AddRows<DBSeasonEventItem>(fmt::format(R"({{"event_code":"sun","item_id":"s{}","category":"Spin",
                "item_data":[{{"item_type":"gold","amount":{}}}],"data":{{"spin_rate":{}}}}})",
                                                   i, 100 * (i + 1), i == 2 ? 1 : 0));
        SeasonEventUtils::ReloadSeasonEventData();
        m_Save->gold = 0;
        EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
        PopupSeasonEventSpin::getInstance().Show();
        RunFrames(5);
    }

    static SeasonEventSpinPanel& Wheel() { return *PopupSeasonEventSpin::getInstance().panelSpin1; }
    static SeasonEventData& Season() { return *DBHelper::GetSeasonEventData(); }
    // Counts the run animation's tick events up to a point given as a fraction of its length: 1
    // takes them all, 0.9 those of the first nine tenths.
    static int Ticks(float upTo) {
        return static_cast<int>(std::ranges::count_if(
            Wheel().animSpiner->FindAnimation("spin_run")->events,
            [upTo](const auto& event) { return event.name == "Event_Spinner" && event.time <= upTo; }));
    }

    // Member initialisers run before the constructor's body, so this device is already in place
    // when the popup opens. Services owns it; the reference only reads the counts.
    Speakers& m_Speakers = Services::Provide<AudioDevice>(std::make_unique<Speakers>());
    const Shared<AudioClip>& m_Tick = SoundConfig::getInstance().sfx_spin_wheel;
};

TEST_F(SeasonWheelPanelTest, ATurnLastsAsLongAsThePointersRunAndTicksAtEachOfItsEvents) {
    SeasonEventSpinPanel& wheel = Wheel();
    Rig& pointer = *wheel.animSpiner;
    ASSERT_GT(pointer.DurationOf("spin_run"), 3);
    EXPECT_FLOAT_EQ(wheel.spinTime, pointer.DurationOf("spin_run"));
    ASSERT_GT(Ticks(1), 10);
    EXPECT_TRUE(pointer.IsCurrent(0, "spin_idle"));

    Season().season_event_token = 2;
    wheel.OnClickSpin();
    EXPECT_TRUE(pointer.IsCurrent(0, "spin_run"));
    EXPECT_TRUE(wheel.animBtnSpin->IsCurrent(0, "click"));
    // Stops 0.3 s short of the end; the 0.4 s further down then lands 0.1 s past it.
    RunSeconds(wheel.spinTime - 0.3f);
    EXPECT_TRUE(wheel.isSpinning);
    EXPECT_EQ(m_Speakers.Plays(m_Tick), Ticks((wheel.spinTime - 0.3f) / wheel.spinTime))
        << "a tick for each event so far, none at the start";
    EXPECT_TRUE(wheel.animBtnSpin->IsCurrent(0, "idle"));
    RunSeconds(0.4f);
    EXPECT_FALSE(wheel.isSpinning);
    // 2070 degrees are five full turns and 270 more, six of the eight 45-degree slots. The angle
    // is fixed because only slot 2 can be drawn.
    EXPECT_FLOAT_EQ(wheel.spinWheel->LocalRotation(), -2070);
    EXPECT_EQ(m_Speakers.Plays(m_Tick), Ticks(1));
    EXPECT_TRUE(pointer.IsCurrent(0, "spin_idle") && pointer.Current(0)->Loops());
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 300);

    // A skipped turn ticks no more, and its own end later does nothing.
    wheel.OnClickSpin();
    RunSeconds(1);
    const int ticks = m_Speakers.Plays(m_Tick);
    // A click during a turn ends it at once and starts no new one.
    wheel.OnClickSpin();
    EXPECT_FALSE(wheel.isSpinning);
    EXPECT_TRUE(pointer.IsCurrent(0, "spin_idle"));
    CloseReveal();
    // Runs past the moment at which the skipped turn would have ended by itself, so a second
    // reveal or payment would show.
    RunSeconds(wheel.spinTime);
    EXPECT_EQ(m_Speakers.Plays(m_Tick), ticks);
    EXPECT_FALSE(IsShown("PopupChestOpen2")) << "the prize shows once";
    EXPECT_EQ(m_Save->gold, 600);
}

TEST_F(SeasonWheelPanelTest, TheChestHopsOnlyWhileItCanBeClaimed) {
    AddRows<DBGachaBox>(R"({"boxId":"SeasonEventSummerChest","item":"Gold","min":50,"max":50})");
    Rig& chest = *Wheel().m_AnimNotiClaimChestSpin;
    struct Case {
        int spins, chests;
        const char* animation;
    };
    // With a goal of 4 the next chest needs 4 * (chests + 1) spins: 3 is short of 4, 4 meets it, 7
    // is short of 8 and 9 passes it.
    for (const Case& c : {Case{3, 0, "idle"}, Case{4, 0, "noti"}, Case{7, 1, "idle"}, Case{9, 1, "noti"}}) {
        Season().total_spin_time = c.spins;
        Season().get_event_chest = c.chests;
        Wheel().UpdateUISpin();
        RunFrames(2);
        EXPECT_TRUE(chest.IsCurrent(0, c.animation) && chest.Current(0)->Loops()) << c.spins << " " << c.chests;
    }
    Wheel().OnClickClaimChest();
    CloseReveal();
    // The claim raises the chests to 2, so the next one needs 12 spins and 9 no longer do. The box
    // pays 50 because its min and max are equal.
    EXPECT_EQ(std::tuple(Season().get_event_chest, m_Save->gold), std::tuple(2, 50));
    EXPECT_TRUE(chest.IsCurrent(0, "idle"));
}

TEST_F(SeasonWheelPanelTest, TheCountdownReadsTheClockOnceAMinuteThenEachSecondAndBringsTheDayBackOnce) {
    const UiLabel& label = *Wheel().txtChancesTime;
    GetClock().Set(DateTime(2025, 6, 3, 23, 50));
    Wheel().CheckChancesReset();
    RunFrames(2);
    const std::string tenMinutes = label.Text();
    GetClock().Set(DateTime(2025, 6, 3, 23, 55));
    RunSeconds(30);
    EXPECT_EQ(label.Text(), tenMinutes) << "not read again within the minute";
    RunSeconds(31);
    EXPECT_NE(label.Text(), tenMinutes);

    // Started again, it reads at once and runs alone: the one before would read again 40 s later.
    RunSeconds(20);
    GetClock().Set(DateTime(2025, 6, 3, 23, 58, 30));
    Wheel().CheckChancesReset();
    RunFrames(2);
    const std::string restarted = label.Text();
    // 45 s is past the 40 s at which the earlier countdown would have read, yet short of this
    // one's own minute.
    RunSeconds(45);
    EXPECT_EQ(label.Text(), restarted);
    // 61 s after the restart the clock stands near 23:59:31, under a minute from midnight, and
    // from here the reads come a second apart.
    RunSeconds(16);
    const std::string lastMinute = label.Text();
    EXPECT_NE(lastMinute, restarted);
    RunSeconds(1.1f);
    EXPECT_NE(label.Text(), lastMinute) << "each second in the last minute";

    Season().today_spin = 5;
    GetClock().Set(DateTime(2025, 6, 3, 23, 59, 59));
    RunSeconds(1.5f);
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking());
    RunSeconds(2.5f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_EQ(Season().today_spin, 0) << "the new day's spins";
    EXPECT_EQ(Wheel().txtChancesCount->Text(), "100");
    const std::string atMidnight = label.Text();
    // Longer than the minute between reads, so a countdown still running would have changed the
    // label.
    RunSeconds(65);
    EXPECT_EQ(label.Text(), atMidnight) << "the countdown waits for the next showing";
}

}  // namespace
