/*
 * Runs the blessing popup: it picks the blessing, draws its level rows and takes the payment for a
 * level. Show(type) fetches the stat and texts, then Show() pauses the run, listens for money
 * changes and builds or refreshes the rows. A row's claim arrives at OnClaimReward and goes by
 * advert or by rubies; both ways meet in DoClaimBlessing. That method writes the level into
 * GameDataManager's m_Blessings, which the progress bar reads back. Hide stops the listening and
 * resumes the run.
 */
#include "run/offers/popup_blessing.h"

#include "analytics/run/run_facts_reader.h"
#include "analytics/run/run_snapshot.h"
#include "backend/errors/error_mgr.h"
#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "data/rewards/error_code.h"
#include "data/save/currency.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "run/core/in_game_manager.h"
#include "run/core/run_advert.h"
#include "run/offers/ad_blessing_item.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// GetPriceRuby and OnClaimReward both read this limit, so the free levels and the advert levels
// stay the same ones.
constexpr int kLastAdLevel = 2;

// Levels count from 1, so 0 stands for a blessing not held yet.
int HeldLevel(BlessingType type) {
    const auto& held = GameDataManager::getInstance().m_Blessings;
    const auto level = held.find(type);
    return level == held.end() ? 0 : level->second;
}

// The run's progress as a share: bosses beaten in a boss raid, and the clock itself in an endless run, which has
// no planned length.
float ShareOfRunDone(const RunFacts& run) {
    // In a boss raid, round 3 of 12 gives 0.25, which DoClaimBlessing multiplies to 25 for the
    // log. A round count or map time of zero gives 0 instead of a division by zero.
    const ModeRow& mode = ModeRows::Of(run.mode);
    if (mode.bossesOnly)
        return run.roundCount > 0 ? static_cast<float>(run.currentRound) / static_cast<float>(run.roundCount) : 0;
    if (mode.floors) return run.timer;
    return run.totalMapTime > 0 ? run.timer / run.totalMapTime : 0;
}

}  // namespace

void PopupBlessing::Show(BlessingType type) {
    if (type == BlessingType::None) return Hide();
    // Compared before m_BlessingType is overwritten below; the result decides whether the stat is
    // fetched again and whether the rows are set up anew.
    const bool changed = type != m_BlessingType;
    if (changed || !m_BlessingStat) m_BlessingStat = GameDataManager::getInstance().GetBlessingStat(type);
    if (!m_BlessingStat) return Hide();
    re_update_ui = changed;
    m_BlessingType = type;
    const std::string name(EnumName(type));
    txtTitle->SetText(LanguageUtils::GetLocalizeString(name + "_title", name, LanguageCategory::Blessing));
    txtTimeDesc->SetText(LanguageUtils::GetLocalizeString(name + "_desc", "", LanguageCategory::Blessing));
    Show();
}

void PopupBlessing::Show() {
    SingletonPopup::Show();
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    if (!InGameManager::getInstance().m_Hero || !scene || scene->IS_ENDED_GAME) return;
    InGameManager::PauseGame();
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, &PopupBlessing::OnUpdateMoney);
    // Reads the flag and clears it in one step, so that opening the same blessing again refreshes
    // its rows without setting them up anew.
    if (std::exchange(re_update_ui, false)) {
        SetupBlessings();
    } else {
        UpdateUI();
    }
}

void PopupBlessing::Hide() {
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
    // Read before the base class hides the popup. Show(type) also calls Hide for a blessing it
    // cannot show, and a popup that was not open must not resume a run it never paused.
    const bool wasShowing = IsShowing();
    SingletonPopup::Hide();
    if (wasShowing) InGameManager::ResumeGame(0);
}

void PopupBlessing::OnUpdateMoney() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    const bool unlimited = save && save->data && save->data->unlimited_blessing_magnet >= 1;
    // The comparison keeps a higher level from being lowered and stops the grant from repeating at
    // each money change. DoClaimBlessing refreshes the rows itself, so returning here skips
    // nothing.
    if (unlimited && m_BlessingType == BlessingType::Magnet && HeldLevel(m_BlessingType) < kUnlimitedMagnetLevel)
        return DoClaimBlessing(kUnlimitedMagnetLevel);
    UpdateUI();
}

int PopupBlessing::GetPriceRuby(int level) {
    return level <= kLastAdLevel ? 0 : DBHelper::GetConfigInt("blessing_price_ruby", 100);
}

// Rows are kept and reused between blessings. After one with 5 levels, a blessing with 3 fills the
// first three rows and leaves the other two hidden; going the other way creates just the two that
// are lacking. The row for a level sits at index level - 1.
void PopupBlessing::SetupBlessings() {
    for (const Ref<AdBlessingItem>& row : listBlessingItem)
        if (row) row->SetActive(false);
    const int levels = static_cast<int>(m_BlessingStat->stats.size());
    for (int level = 1; level <= levels; ++level) {
        if (std::ssize(listBlessingItem) < level) {
            AdBlessingItem& row = m_BlessingPrefab.Instantiate({.parent = &*rewardHolder});
            row.SetActive(false);
            listBlessingItem.emplace_back(row);
        }
        AdBlessingItem& row = *listBlessingItem[level - 1];
        row.SetActive(true);
        row.SetBlessing(m_BlessingType, level);
        row.onClickClaim = Bind(this, &PopupBlessing::OnClaimReward);
    }
    UpdateProgress();
}

void PopupBlessing::UpdateUI() {
    for (const Ref<AdBlessingItem>& row : listBlessingItem) {
        if (!row) continue;
        row->UpdateUI();
        row->onClickClaim = Bind(this, &PopupBlessing::OnClaimReward);
    }
    UpdateProgress();
}

void PopupBlessing::UpdateProgress() {
    if (!progressFillbar || !m_BlessingStat) return;
    const int levels = static_cast<int>(m_BlessingStat->stats.size());
    const int held = HeldLevel(BlessingType::Magnet);
    // One level alone has no span to fill.
    const float fill = levels > 1 ? static_cast<float>(held - 1) / static_cast<float>(levels - 1) : 0;
    // With 5 levels, holding level 3 fills (3 - 1) / (5 - 1) = 0.5, and level 1 fills nothing.
    // Holding none would give -0.25, which the lower bound turns into 0.
    progressFillbar->SetFillAmount(std::max(0.0f, fill));
}

void PopupBlessing::OnClaimReward(int level) {
    if (m_BlessingType == BlessingType::None || !m_BlessingStat) return;
    if (level > kLastAdLevel) return ClaimRewardByRuby(level);
    ClaimRewardByAd(level);
}

void PopupBlessing::ClaimRewardByAd(int level) {
    const std::string placement = fmt::format("claim_ad_blessing_{0}_lv{1}", EnumName(m_BlessingType), level);
    // The level is captured with the callback, so the reward goes to the row that was tapped,
    // whatever the rows show when the advert ends.
    ShowRunRewardedVideo(placement, Bind(this, [this, level](bool rewarded) { OnAdFinished(level, rewarded); }));
}

void PopupBlessing::OnAdFinished(int level, bool rewarded) {
    if (!rewarded) return;
    // The save is needed for the advert count alone; the blessing is granted below even when there
    // is none.
    if (const Shared<DBGameData> save = DBHelper::GetGameData(); save && save->data) {
        ++save->data->count_blessing_magnet_ad;
        DBHelper::SaveGameData(save);
    }
    DoClaimBlessing(level);
}

void PopupBlessing::ClaimRewardByRuby(int level) {
    const int price = GetPriceRuby(level);
    const Shared<DBGameData> save = DBHelper::GetGameData();
    const int64_t owned = save ? save->ruby : 0;
    // Owning 30 rubies at a price of 100 reports a need of 70. A save that cannot be read counts
    // as owning 0 and stops here too, before anything is spent or granted.
    if (!save || owned < price) {
        BaseResponse shortage;
        shortage.error_code = ErrorCode::RUBY_NOT_ENOUGH;
        shortage.ruby_need = static_cast<int>(price - owned);
        ErrorMgr::ShowError(&shortage, {}, {}, true);
        return;
    }
    // The purchase count and the spent rubies are both changed before the save is written below,
    // so they are stored together, and the level is granted after that.
    if (save->data) ++save->data->count_blessing_magnet_ruby;
    DBHelper::DecreaseRuby(
        *save, price, "popup_blessing",
        {{"blessing_type", std::string(EnumName(m_BlessingType))}, {"blessing_level", std::to_string(level)}});
    DBHelper::SaveGameData(save);
    DoClaimBlessing(level);
}

// Both ways of paying and the unlimited magnet end here, with payment already settled. The level
// replaces the held one without a comparison, so a caller must not pass a lower one. It is stored
// first because UpdateUI, at the end, reads it back for the bar.
void PopupBlessing::DoClaimBlessing(int level) {
    GameDataManager::getInstance().m_Blessings[m_BlessingType] = level;
    const RunFacts run = RunFactsReader::Read();
    TKGameLog::LogEvent(TKGameLogCode::ad_blessing,
                        {{"blessing_type", std::string(EnumName(m_BlessingType))},
                         {"blessing_level", level},
                         {"game_play_count", RunSnapshot::PlayCount(run.playCount)},
                         {"process_completed", StringUtils::ToText(ShareOfRunDone(run) * 100) + "%"},
                         {"price_ruby", GetPriceRuby(level)}});
    if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase()) scene->OnUpdateBlessings();
    UpdateUI();
}
