// A talent purchase on the talent screen: the rules' grant through the shared upgrade flow, the roulette, and the
// reveal of the talent raised.

#include <algorithm>

#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/ui/ui_button.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/user_property.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/call_func_delay.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/talents/item_upgrade.h"
#include "home/talents/popup_upgrade_talent.h"
#include "home/talents/scene_upgrade.h"
#include "loadout/upgrade/upgrade_flow.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/quests/game_achievement_ultis.h"

namespace {

// With at most ten steps, the roulette lasts about two seconds.
constexpr float kRouletteStep = 0.2f;
constexpr float kOpenSeconds = 0.5f;
// Counted, like kOpenSeconds, from the end of the roulette, not from the opening: the popup comes
// 1.5 s after the cell opens.
constexpr float kCollectSeconds = 2;

// With no home scene there is no tab bar to block, and the call does nothing.
void BlockTabs(bool blocked) {
    if (SceneHome* home = SceneHome::instance()) home->SetBlockTabMenu(blocked);
}

// A wait on the real clock that the skip button cuts short.
WaitUntil RouletteWait(std::shared_ptr<bool> cancelled) {
    // The due time is fixed when the wait is made. The wait holds its own share of the flag, so it
    // still sees a skip after ClickSkip has put a new flag in m_Cancel.
    const float due = Time::Now(Clock::Real) + kRouletteStep;
    return {[cancelled = std::move(cancelled), due] { return *cancelled || Time::Now(Clock::Real) >= due; }};
}

}  // namespace

// Clears canSkip as well, since a skip left from an earlier purchase would end the new roulette
// after its first cell.
void SceneUpgrade::BeginUpgrade() {
    canClick = false;
    canSkip = false;
    IS_DOING_UPGRADE = true;
    BlockTabs(true);
}

// Runs on a refusal from Grant and at the end of Reveal. It clears canSkip, so whatever depends on
// the skip must be read before it.
void SceneUpgrade::EndUpgrade() {
    BlockTabs(false);
    if (SceneHome* home = SceneHome::instance()) home->CheckNotiFeatures();
    canClick = true;
    canSkip = false;
    IS_DOING_UPGRADE = false;
}

void SceneUpgrade::OnDestroy() {
    // IS_DOING_UPGRADE is static and outlives the screen. A false canClick marks this screen as
    // the one in the middle of a purchase; an idle screen leaves the flag alone.
    if (!canClick) IS_DOING_UPGRADE = false;
}

UpgradeResponse SceneUpgrade::Grant() {
    UpgradeResponse response = OfflineLogic::DoUpgrade(_upgradeStatus);
    // A response without the raised row counts as a refusal too, since there would be nothing to
    // reveal.
    if (response.success != 1 || !response.data || !response.data->player_upgrade) {
        EndUpgrade();
        return response;
    }
    // Kept in the screen because the roulette and the delayed calls read it long after the
    // response is gone.
    m_Raised = response.data->player_upgrade;
    return response;
}

void SceneUpgrade::ClickUpgrade() {
    if (!canClick) return;
    // The flags are set before the flow starts, so a second tap stops at the test above, and
    // Grant's refusal has them to undo.
    BeginUpgrade();
    UpgradeFlow::Paid([this] { return Grant(); }, Bind(this, [this](bool) { Reveal(false); }));
}

void SceneUpgrade::ClickFreeAdUpgrade() {
    if (!_upgradeStatus.can_free_ad_upgrade) return;
    // Lets the callback below test whether the screen still exists, which a bare this could not
    // tell.
    const Ref<SceneUpgrade> screen(*this);
    // The status is copied into the callback, so that the grant can go on without the screen. The
    // flags are set inside the callback and not on the tap, so nothing is locked before the advert
    // has paid off.
    UpgradeFlow::FreeAd(
        "", {{"free_ad_upgrade_type", "talent"}, {"upgrade_number", _upgradeStatus.number}},
        [screen, status = _upgradeStatus]() -> BaseResponse {
            // The advert was watched: a screen that went meanwhile still gets what it paid for.
            if (!screen) return OfflineLogic::DoUpgrade(status);
            screen->BeginUpgrade();
            return screen->Grant();
        },
        Bind(this, [this](bool) { Reveal(true); }));
}

// Sets two signals: the flag wakes the wait under way, and canSkip then tells the loop to stop
// instead of lighting another cell. The flag must be set before it is replaced, because the
// running wait holds the old one.
void SceneUpgrade::ClickSkip() {
    canSkip = true;
    *m_Cancel = true;
    m_Cancel = std::make_shared<bool>(false);
    if (m_BtnSkip) m_BtnSkip->GetNode().SetActive(false);
}

// Runs from the granted purchase to the end of the roulette and leaves the opening and the popup
// to delayed calls. The header and buttons hidden here come back with Collect.
Task<> SceneUpgrade::Reveal(bool byAd) {
    // Counted at once, so that a screen that goes during the show leaves nothing uncounted.
    RecordUpgrade();
    UIHeader::getInstance().Hide();
    if (m_BtnUpgrade) m_BtnUpgrade->GetNode().SetActive(false);
    if (m_BtnFreeAd) m_BtnFreeAd->GetNode().SetActive(false);
    if (m_BtnSkip) m_BtnSkip->GetNode().SetActive(true);
    co_await DoAnimateUpgrade();
    if (m_Raised) DoConfirmUpgrade(*m_Raised);
    // Read before EndUpgrade clears canSkip. After a skipped advert purchase the cell opens and
    // the popup comes at once; a skipped paid one still waits 0.5 s and 2 s.
    if (byAd && canSkip) {
        OpenRaised();
        Collect();
    } else {
        // Bound to the screen: once it is gone, so is the rest of its show.
        CallFuncDelay::CallFunc(kOpenSeconds, true, Bind(this, &SceneUpgrade::OpenRaised));
        CallFuncDelay::CallFunc(kCollectSeconds, true, Bind(this, &SceneUpgrade::Collect));
    }
    // Does not wait for the two delayed calls: the tabs are free again as soon as the roulette is
    // over.
    EndUpgrade();
}

void SceneUpgrade::RecordUpgrade() {
    const int count = UserData::GetUpgradeNumber() + 1;
    GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable::UpgradeTalent, count);
    TKGameLog::SetFirebaseUserProperty(UserProperty::TALENT_UPGRADED, std::to_string(count));
    TKGameLog::LogEvent("talent_upgrade", {{"upgrade_number", count}});
    Challenge7DaysUtil::RecordTalentUpgrade();
}

// The test is needed because DoOpenUpgrade dereferences the row.
void SceneUpgrade::OpenRaised() {
    if (m_Raised) DoOpenUpgrade(m_Raised);
}

void SceneUpgrade::Collect() {
    SoundConfig::getInstance().PlaySoundTalentCollected();
    // Fetches the price of the next purchase and brings back the buttons that Reveal hid.
    UpdateStatus();
    UIHeader::getInstance().Show();
    UIHeader::getInstance().UpdateUI();
    if (m_Raised) PopupUpgradeTalent::getInstance().Show(m_Raised);
}

Task<> SceneUpgrade::DoAnimateUpgrade() {
    // A copy, because LoadUpgrades can rebuild the list while this waits, for instance on a change
    // of language. The indices stay valid, and a cell that has gone is skipped by the test before
    // its glow.
    std::vector<Ref<ItemUpgrade>> cells;
    for (const Ref<ItemUpgrade>& cell : listItemUpgrade)
        if (cell) cells.push_back(cell);
    if (cells.empty()) co_return;
    // Every cell at most once, so a grid of fewer than ten ends when each is lit.
    const int steps = std::min(kRouletteSteps, static_cast<int>(cells.size()));
    std::vector<bool> lit(cells.size(), false);
    // Counts from 1, so step equals the number of cells lit so far: with 4 cells the loop ends
    // after the fourth.
    for (int step = 1;; ++step) {
        int pick = 0;
        // Draws again until it hits an unlit cell. This ends, because steps is no more than the
        // number of cells and the loop returns once that many are lit, so at least one is still
        // unlit at each draw.
        do {
            pick = Random::Cosmetic().Range(0, static_cast<int>(cells.size()));
        } while (lit[pick]);
        SoundConfig::getInstance().PlaySoundTalentIdle();
        lit[pick] = true;
        if (cells[pick]) cells[pick]->ShowAnimHighlight();
        co_await RouletteWait(m_Cancel);
        // Tested after the wait, so the last cell gets its full 0.2 s and a skip still leaves one
        // cell lit.
        if (canSkip || step >= steps) {
            SoundConfig::getInstance().PlaySoundBuy();
            co_return;
        }
    }
}

void SceneUpgrade::DoConfirmUpgrade(const DBPlayerUpgrade& upgrade) {
    for (const Ref<ItemUpgrade>& cell : listItemUpgrade)
        if (cell && cell->GetNameCode() == upgrade.upgrade_name) cell->ShowAnimConfirm();
}

void SceneUpgrade::DoOpenUpgrade(const Shared<DBPlayerUpgrade>& upgrade) {
    for (const Ref<ItemUpgrade>& cell : listItemUpgrade) {
        if (!cell || cell->GetNameCode() != upgrade->upgrade_name) continue;
        // The new row goes in before the glow, so the animation plays over the new level.
        cell->SetUpgrade(upgrade);
        // Level 1 is the first purchase, which takes the lock off; from level 2 on the cell was
        // already open.
        if (upgrade->level == 1) {
            cell->ShowAnimUnlock();
        } else {
            cell->ShowAnimLevelUp();
        }
    }
    SoundConfig::getInstance().PlaySoundBuy();
}
