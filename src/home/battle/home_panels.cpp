/*
 * Drives the home's tab panels, most of it for the Challenge tab. Showing that tab reads the save,
 * has the list build its chapters up to the best world, and scrolls to the first unclaimed prize
 * once the list reports that it is done. While the tab is enabled, an "UpdateChallengeTab" message
 * repeats the scroll.
 */
#include "home/battle/home_panels.h"

#include "data/challenge/challenge_mode.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_scroll.h"
#include "home/battle/challenge_chapter_list.h"
#include "home/scene/scene_home.h"

namespace {

constexpr int kLastTrialWorld = 40;
constexpr int kTrialMissions = 3;
// Where the chapter to claim comes to rest in the list, a little above its middle, and how long it takes to get there.
constexpr float kChapterPlace = 0.45f;
constexpr float kScrollSeconds = 0.5f;

// The scale comes first, so a panel's OnEnable already finds it at full size.
void ShowAtFullScale(Component& panel) {
    panel.GetNode().SetLocalScale(1);
    panel.SetActive(true);
}

}  // namespace

void UIBattle::Show() {
    ShowAtFullScale(*this);
}

void UIBattle::OnEnable() {
    SceneHome* home = SceneHome::instance();
    if (!home) return;
    if (!home->IsFirstLoaded()) return home->LoadUI();
    home->CheckGameFeaturesStatus();
}

void UITrials::OnCreate() {
    _gameData = DBHelper::GetGameData();
}

void UITrials::OnEnable() {
    MessageBus::AddReceiver(this, "UpdateChallengeTab", &UITrials::UpdateChallengeTab);
}

// Has to use the same name as OnEnable, or the hidden tab would go on receiving the message.
void UITrials::OnDisable() {
    MessageBus::RemoveReceiver(this, "UpdateChallengeTab");
}

void UITrials::Show() {
    ShowAtFullScale(*this);
    UpdateUI();
}

void UITrials::UpdateUI() {
    _gameData = DBHelper::GetGameData();
    if (!m_ChapterList) return;
    // Set before the map, so the callback is in place even if the list finishes at once.
    m_ChapterList->onCompleteSetChallenge = Bind(this, &UITrials::ScrollToUnclaimedTrial);
    m_ChapterList->SetChallengeMap(UserData::GetBestWorld());
}

bool UITrials::IsUnclaimedTrial(int world) const {
    if (!_gameData) return false;
    for (int mission = 1; mission <= kTrialMissions; ++mission) {
        const auto found = _gameData->data->GetChallengeMission(world, mission);
        if (found && found->m_IsComplete == 1 && !found->m_IsClaimed) return true;
    }
    return false;
}

int UITrials::FirstUnclaimedTrial() const {
    const int best = UserData::GetBestWorld();
    // The best world itself is left out: a best of 5 checks 1 to 4, a best of 60 checks 1 to 40,
    // and a best of 1 checks none.
    for (int world = 1; world < best && world <= kLastTrialWorld; ++world)
        if (IsUnclaimedTrial(world)) return world;
    return 0;
}

void UITrials::ScrollToUnclaimedTrial() {
    const int world = FirstUnclaimedTrial();
    if (world < 1 || !m_ChapterList || !m_Scroll) return;
    const Ref<ChallengeModeChapter> row = m_ChapterList->FindChapter(world);
    if (!row) return;
    // A glide, then the same spot at once, in case the rows moved under it meanwhile.
    Tweens::Kill(*m_Scroll);
    // The glide still running was stopped above, since two would pull the list to different
    // places. The callbacks hold their own references instead of the panel and check them at each
    // step.
    Tweens::Value(*m_Scroll, m_Scroll->VerticalPosition(), m_Scroll->PositionsFor(row->GetNode(), kChapterPlace).y,
                  kScrollSeconds,
                  [scroll = m_Scroll](float position) {
                      if (scroll) scroll->SetVerticalPosition(position);
                  })
        .InRealTime()
        .OnComplete([scroll = m_Scroll, row] {
            if (scroll && row) scroll->ScrollTo(row->GetNode(), kChapterPlace);
        });
}

void UIEvolve::Show() {
    ShowAtFullScale(*this);
}
