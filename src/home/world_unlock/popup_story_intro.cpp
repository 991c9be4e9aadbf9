/*
 * Plays the story animation with its music and then opens the story run. The animation's end and
 * the Skip button both lead to Complete, which acts once per showing, guarded by m_Done. ShowIntro
 * resets that flag and the start time, from which both logged durations are measured.
 */
#include "home/world_unlock/popup_story_intro.h"

#include "data/enums/game_mode.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/time/wall_clock.h"
#include "foundation/kit/kit.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_order.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/call_func_delay.h"
#include "run/modes/story/scene_story_mode.h"

namespace {

// Seconds with the milliseconds kept as a fraction: 1500 ms gives 1.5.
double UnixNow() {
    return static_cast<double>(WallClock::UtcNow().ToUnixMilliseconds()) / 1000;
}

}  // namespace

void PopupStoryIntro::ShowIntro() {
    // The flag is still set from an earlier showing, and left so it would make Complete return at
    // once.
    m_Done = false;
    SingletonPopup::Show();
    m_Anim->ClearTracks();
    m_Anim->Set(0, kAnimation, false).OnComplete(Bind(this, &PopupStoryIntro::OnIntroComplete));
    m_BtnSkip->SetActive(false);
    // Skip appears only after m_TimeShowSkip. The popup may have closed by then, hence the test
    // when the delay ends.
    CallFuncDelay::CallFunc(m_TimeShowSkip, true, Bind(this, [this] {
                                if (IsShowing()) m_BtnSkip->SetActive(true);
                            }));
    SoundConfig::getInstance().PlayMusicStoryIntro();
    m_TimeStart = UnixNow();
    TKGameLog::LogEvent("tut_show_intro");
    TKGameLog::LogScreen("StoryIntro", "SplashScreen");
}

void PopupStoryIntro::OnIntroComplete() {
    TKGameLog::LogEvent("tut_complete_intro", {{"time_complete", SecondsSinceStart()}});
    Complete();
}

void PopupStoryIntro::OnClickSkip() {
    TKGameLog::LogEvent("tut_skip_intro", {{"time_skip", SecondsSinceStart()}});
    Complete();
}

double PopupStoryIntro::SecondsSinceStart() const {
    return UnixNow() - m_TimeStart;
}

void PopupStoryIntro::Complete() {
    // A skip in the frame that the story ends would open the run twice.
    if (std::exchange(m_Done, true)) return;
    TKGameLog::LogScreen("StoryMode", "StoryIntro");
    SoundConfig::getInstance().StopAllMusic();
    // Both play counters are raised and saved before the run opens. Without game data the counting
    // is skipped, and the run opens all the same.
    if (const Shared<DBGameData> gameData = DBHelper::GetGameData()) {
        ++gameData->data->play_story_mode_count;
        ++gameData->data->GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount;
        DBHelper::SaveGameData(gameData);
    }
    SceneStoryMode::Open(false);
    RemovePopup();
}

namespace {

using namespace kit;

// The story's drawing is 420 art pixels across.
constexpr float kStageWidth = 560;

// The stage keeps the drawing's 420 to 320 shape: 560 across gives about 427 in height. The
// builder also fills m_Anim and m_BtnSkip, which ShowIntro uses without testing them.
void BuildPopupStoryIntro(PopupStoryIntro& popup) {
    Page(
        popup, {.order = static_cast<int>(PopupOrder::Noti), .gap = 24}, Spacer().Grow(),
        Showcase({kStageWidth, kStageWidth * 320 / 420}, kStageWidth / 4.2f, 0).Named("Story").Do([&popup](Node& show) {
            Rig& rig = show.Child(0).AddChild("Storytelling").Add<Rig>("UI/Storytelling");
            // The story runs on real time, so its pace doesn't hang on the game's own clock.
            rig.m_Clock = Clock::Real;
            popup.m_Anim = rig;
        }),
        Spacer().Grow(),
        Button("BtnSkip", "Skip", Tone::Neutral)
            .Localized("skip", LanguageCategory::Tutorial)
            .OnTap(popup, &PopupStoryIntro::OnClickSkip)
            .Into(popup.m_BtnSkip),
        Spacer(40));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Noti);
}

}  // namespace

GV_TEMPLATE(PopupStoryIntro::kTemplate, BuildPopupStoryIntro);
