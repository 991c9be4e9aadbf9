/*
 * Keeps the seven-day challenge window in step with the save. Show prepares the record and
 * configs, UpdateProgress redraws points, milestones, tabs and the open day's quests from them,
 * and a one-second timer watches for a change of day. Milestones and quest rows call back into the
 * popup, which passes an index or id to Challenge7DaysClaims; a successful claim is handed on to
 * ClaimTail. first_load separates the one-time setup of milestones and tabs from later refreshes,
 * so it may be cleared only after UpdateProgress has run once.
 */
#include "progression/challenge/popup_7days_challenge.h"
#include "foundation/scenes/home_screen.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/challenge/challenge_7days.h"
#include "data/enums/game_feature.h"
#include "data/save/progress.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/templates.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "progression/challenge/challenge_7days_board.h"
#include "progression/challenge/challenge_7days_claims.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/challenge/challenge_bar_item.h"
#include "progression/challenge/challenge_day_tab.h"
#include "progression/challenge/challenge_quest_item.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/fly_in/count_fx_manager.h"

namespace {

constexpr int kDays = 7;
constexpr char kReclaimPlacement[] = "beginner_challenge_quest_reclaim_ad";

}  // namespace

void Popup7DaysChallenge::LoadConfigStatic() {
    // Bound by reference, so a record created here lands in the save itself and not in a local
    // pointer.
    Shared<Challenge7Days>& record = DBHelper::Progress().challenge_7days;
    if (!record) record = Challenge7Days::New();
    if (!record->activated) Challenge7DaysUtil::ActiveChallenge();
    Challenge7DaysUtil::RecordTalentUpgrade();
    Challenge7DaysUtil::ReGetReachLevel();
    Challenge7DaysUtil::CheckRecordCompleteWorld();
}

void Popup7DaysChallenge::OnCreate() {
    if (!ClaimInstance(*this)) return;
    // The device's back key leaves it open.
    BindBackPress();
}

void Popup7DaysChallenge::Show() {
    SingletonPopup::Show();
    IS_SHOW = true;
    LoadConfigStatic();
    // Opened on a day is at home on that day, whether or not the home has checked since midnight.
    if (DBHelper::IsInChallenge7Days()) Challenge7DaysUtil::RecordLoginChallenge(DBHelper::GetCurrentDayChallenge());
    // Read on the first Show only. This has to come before UpdateProgress, which builds the
    // milestones from the reward config just once.
    if (!m_ConfigLoaded) {
        challengeConfig = DBHelper::GetList7DaysChallengeConfig();
        challengeRewardConfig = DBHelper::GetList7DaysChallengeRewardConfig();
        m_ConfigLoaded = true;
    }
    // A day that has come since it last showed is the one it opens on.
    if (const int day = DBHelper::GetCurrentDayChallenge(); day != m_ShownDay) {
        m_ShownDay = day;
        // On the very first Show UpdateDayTab picks the tab instead. While the day is unchanged,
        // the tab the player chose last stays open.
        if (!first_load) current_day_tab = std::clamp(day, 1, kDays);
    }
    UpdateProgress();
    first_load = false;
    // Draws the time left at once, since the repeat started next first fires a second later.
    CheckTimeChallenge();
    InvokeRepeating("CheckTimeChallenge", 1, 1, [this] { CheckTimeChallenge(); });
    if (m_7DayChallengeTokenTargetTransform)
        CountFXManager::getInstance().SetTargetTransform(*m_7DayChallengeTokenTargetTransform,
                                                         CountFXManager::CountType::BeginnerChallengeToken);
}

void Popup7DaysChallenge::Hide() {
    IS_SHOW = false;
    // The name must match the one given to InvokeRepeating in Show.
    CancelInvoke("CheckTimeChallenge");
    SingletonPopup::Hide();
}

void Popup7DaysChallenge::RemovePopup() {
    IS_SHOW = false;
    SingletonPopup::RemovePopup();
}

// Home looks at its button again; away from home the challenge's day is still counted.
void Popup7DaysChallenge::ClickClose() {
    if (HomeScreen* home = HomeScreen::Live())
        home->CheckStatusFeature_BeginnerChallenge();
    else
        Challenge7DaysUtil::CheckHomeStatus();
    Hide();
}

// Needs a record in the save, which Show ensures through LoadConfigStatic. UpdateDayTab reopens
// the current tab and so rebuilds the quest rows: a reference to a row taken before this call is
// stale after it.
void Popup7DaysChallenge::UpdateProgress() {
    challengeToken->SetText(std::to_string(DBHelper::Progress().challenge_7days->challenge_token));
    UpdateProgressTab();
    UpdateDayTab();
}

void Popup7DaysChallenge::CheckTimeChallenge() {
    if (!IsActive()) return;
    // A midnight passed while the popup shows: the new day counts its login and opens, or the challenge is over.
    if (const int day = DBHelper::GetCurrentDayChallenge(); day != m_ShownDay) {
        // Stored before the change is handled, so the next tick finds the days equal and does not
        // handle it twice.
        m_ShownDay = day;
        if (!DBHelper::IsInChallenge7Days()) return ClickClose();
        Challenge7DaysUtil::CheckHomeStatus();
        current_day_tab = day;
        UpdateProgress();
    }
    // Held at zero, so 5 seconds past the end shows as 0 and not as -5.
    const int seconds = std::max(0, static_cast<int>(DBHelper::GetChallengeTimeRemainInSeconds()));
    txtTimeRemain->SetText(LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
                           MyUtils::FormatTimeSecondsSimple(seconds));
}

void Popup7DaysChallenge::UpdateProgressTab() {
    const int tokens = DBHelper::Progress().challenge_7days->challenge_token;
    const auto& milestones = challengeRewardConfig.listReward;
    if (first_load) {
        barItems.clear();
        challengeBarItemHolder->DestroyChildren();
        const Prefab<ChallengeBarItem> prefab =
            GameUtils::LoadPrefabUI("ChallengeBarItem", ChallengeBarItem::kTemplate).As<ChallengeBarItem>();
        for (size_t i = 0; i < milestones.size(); ++i) {
            ChallengeBarItem& item = prefab.Instantiate({.parent = &*challengeBarItemHolder});
            const Challenge7DaysRewardModel& milestone = milestones[i];
            item.c_uid = milestone.c_uid;
            item.onClick = Bind(this, [this](int index) { OnClickClaimChallengeReward(index); });
            item.SetMilestone(milestone.index, milestone.token, milestone.show_reward != 1, milestone.rewards,
                              i + 1 == milestones.size());
            barItems.emplace_back(item);
        }
    }
    // Each segment starts at the goal before it, the first at 0. With goals 100 and 250 and 160
    // points, the calls are SegmentFill(100, 0, 160) and SegmentFill(250, 100, 160), so the
    // milestones have to be listed by rising goal.
    int previous = 0;
    for (const Ref<ChallengeBarItem>& item : barItems) {
        item->UpdateUI(Challenge7DaysBoard::SegmentFill(item->goal_token, previous, tokens));
        previous = item->goal_token;
    }
}

void Popup7DaysChallenge::UpdateDayTab() {
    const int today = DBHelper::GetCurrentDayChallenge();
    if (first_load) {
        const std::string dayWord =
            StringUtils::ToUpper(LanguageUtils::GetLocalizeShort("day", LanguageCategory::Common));
        for (size_t i = 0; i < listDaytab.size(); ++i) {
            ChallengeDayTab& tab = *listDaytab[i];
            // The day comes from the tab's place in the list: the tab at index 0 is day 1.
            tab.day = static_cast<int>(i) + 1;
            tab.txtDay->SetText(dayWord + " " + std::to_string(tab.day));
            tab.onClick = Bind(this, [this](int day) { OnClickDayTab(day); });
            tab.SetOpen(false);
        }
        current_day_tab = std::clamp(today, 1, kDays);
    }
    // Takes the same path as a tap, which marks the open tab and fills its quest list.
    OnClickDayTab(current_day_tab);
    for (const Ref<ChallengeDayTab>& tab : listDaytab)
        tab->SetStatus(Challenge7DaysBoard::GetDayStatus(challengeConfig, tab->day));
}

void Popup7DaysChallenge::OnClickDayTab(int day) {
    // A day that has not come yet is ignored: on day 3 a tap on day 4 leaves the open tab and its
    // list as they are.
    if (day < 1 || day > kDays || day > DBHelper::GetCurrentDayChallenge()) return;
    for (const Ref<ChallengeDayTab>& tab : listDaytab) tab->SetOpen(tab->day == day);
    current_day_tab = day;
    ShowListChallengeQuest(day);
}

void Popup7DaysChallenge::ShowListChallengeQuest(int day) {
    // The references go before the nodes they point to are destroyed.
    questItems.clear();
    challengeQuestHolder->DestroyChildren();
    // Asked once per list, so the choice of quests and the buttons on each row go by the same
    // answer.
    const bool reclaimOffered = Challenge7DaysBoard::IsReclaimOffered();
    const Prefab<ChallengeQuestItem> prefab =
        GameUtils::LoadPrefabUI("ChallengeQuestItem", ChallengeQuestItem::kTemplate).As<ChallengeQuestItem>();
    for (const Challenge7DaysModel& quest : Challenge7DaysBoard::DayQuests(challengeConfig, day, reclaimOffered)) {
        ChallengeQuestItem& item = prefab.Instantiate({.parent = &*challengeQuestHolder});
        item.onClickClaim = Bind(this, [this](const Challenge7DaysModel& row) { ClaimQuest(row.c_uid, false); });
        item.onClickReclaim = Bind(this, [this](const Challenge7DaysModel& row) { ClaimQuest(row.c_uid, true); });
        item.onClickGoto = Bind(this, [this](ChallengeQuestType type) { OnClickGoto(type); });
        item.SetQuest(quest, reclaimOffered);
        questItems.emplace_back(item);
    }
}

// The id is taken by value because the coroutine outlives its caller: it waits for an advert, and
// the redraw after a claim destroys the row the id came from.
Task<> Popup7DaysChallenge::ClaimQuest(std::string questId, bool again) {
    // Only the second claim plays an advert; if that does not succeed, nothing is claimed.
    if (again && !co_await TKAdUtils::ShowRewardedVideoAsync(kReclaimPlacement)) co_return;
    // The advert may have outlasted the day or the popup: the rules refuse what is no longer open.
    const BaseRewardResponse response =
        again ? Challenge7DaysClaims::ReClaimQuest(questId) : Challenge7DaysClaims::ClaimQuest(questId);
    if (response.success < 1) co_return;
    // The popup may have closed during the advert. The redraw is then skipped, but the rewards are
    // still handed to ClaimTail.
    if (IsActive()) UpdateProgress();
    co_await ClaimTail::Finish(response.data, {});
}

void Popup7DaysChallenge::OnClickClaimChallengeReward(int index) {
    ClaimMilestone(index);
}

// Nothing is awaited between the tap and the claim, so unlike ClaimQuest this redraws without
// asking whether the popup is active.
Task<> Popup7DaysChallenge::ClaimMilestone(int index) {
    const BaseRewardResponse response = Challenge7DaysClaims::ClaimMilestone(index);
    if (response.success < 1) co_return;
    UpdateProgress();
    co_await ClaimTail::Finish(response.data, {});
}

void Popup7DaysChallenge::OnClickGoto(ChallengeQuestType type) {
    using enum ChallengeQuestType;
    // A quest type outside these three maps to None, and its go-to just closes the popup.
    const GameFeature feature = type == OPEN_CHEST          ? GameFeature::ShopChest
                                : type == EQUIPMENT_UPGRADE ? GameFeature::Loadout
                                : type == TALENT_UPGRADE    ? GameFeature::Talent
                                                            : GameFeature::None;
    ClickClose();
    if (feature != GameFeature::None) HomeScreen::GoToFeature(feature);
}

void Popup7DaysChallenge::AddChallengePoint() {
    DBHelper::Progress().challenge_7days->challenge_token += 100;
    DBHelper::SaveProgress();
    UpdateProgress();
}
