/*
 * Takes the advert offer from opening to reward. Show turns the card face down, hooks its spin
 * callbacks and holds the hero. ClickSpin asks for an advert, and a rewarded one uncovers and
 * spins the card; the end of the spin brings the claim button. The boost is fixed when the popup
 * opens, so the spin reveals it and does not draw it. Claiming and cancelling both end in the
 * inherited Hide, which tells the opener and releases the hero.
 */
#include "run/offers/popup_ad_boost.h"

#include "backend/tasks/task_creator.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/sound/sound_config.h"
#include "run/core/run_advert.h"
#include "run/offers/item_ad_boost.h"
#include "run/offers/ui_apply_ad_boost.h"
#include "run/popups/perks/ui_apply_perk_in_game.h"
#include "run/popups/tutorial/guide_text.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kBannerDelay = 0.1f;
constexpr float kBannerSeconds = 2;

}  // namespace

void PopupAdBoost::Show(int worldIndex, const Shared<DBAdBoost>& adBoost, Action<> onHide) {
    SingletonPopup::Show();
    _adBoost = adBoost;
    _worldIndex = worldIndex;
    // Set before SetAdBoost, which redraws the card at once from this flag.
    itemAdBoost->m_UnknowBoost = true;
    itemAdBoost->SetAdBoost(adBoost, worldIndex);
    itemAdBoost->m_OnSpinStart = Bind(this, &PopupAdBoost::OnSpinStart);
    itemAdBoost->m_OnSpinEnd = Bind(this, &PopupAdBoost::OnSpinEnd);
    btnSpin->SetActive(true);
    btnClaim->SetActive(false);
    m_BtnClose->SetActive(true);
    HoldHero(std::move(onHide));
    PopulateList();
    TKGameLog::LogEvent(TKGameLogCode::ad_boost_show);
    if (const Ref<GuideText>& guide = InstanceOf<GuideText>()) guide->ForceHideGuideText();
    if (const Ref<UIApplyPerkInGame>& banner = InstanceOf<UIApplyPerkInGame>()) banner->ForceHide();
}

void PopupAdBoost::PopulateList() {
    m_PanelListItems->DestroyChildren();
    m_ListItemAdBoost.clear();
    for (const Shared<DBAdBoost>& boost : DBHelper::GetListAdBoost()) {
        ItemAdBoost& row = m_PrefabAdBoost.Instantiate({.parent = &*m_PanelListItems});
        row.m_UnknowBoost = false;
        row.SetAdBoost(boost, _worldIndex);
        m_ListItemAdBoost.emplace_back(row);
    }
}

void PopupAdBoost::ClickSpin() {
    SoundConfig::getInstance().PlaySoundClick();
    TKGameLog::LogEvent(TKGameLogCode::ad_boost);
    ShowRunRewardedVideo("ad_boost", Bind(this, &PopupAdBoost::OnAdFinished));
}

void PopupAdBoost::OnAdFinished(bool rewarded) {
    // The advert ends later, when the popup may already be closed. Without a reward the buttons
    // stay as they are, so the player can try again or leave.
    if (!rewarded || !IsShowing()) return;
    btnSpin->SetActive(false);
    // The advert is paid for from here on, so the way to cancel goes, and the claim button follows
    // at the end of the spin.
    m_BtnClose->SetActive(false);
    itemAdBoost->m_UnknowBoost = false;
    itemAdBoost->UpdateUI();
    itemAdBoost->AnimSpin();
    SoundConfig::getInstance().PlaySoundSpinSlot();
}

void PopupAdBoost::OnSpinStart(ItemAdBoost& /*card*/) {
    btnSpin->SetActive(false);
    btnClaim->SetActive(false);
}

void PopupAdBoost::OnSpinEnd(ItemAdBoost& /*card*/) {
    btnClaim->SetActive(true);
}

void PopupAdBoost::ClickClaim() {
    SoundConfig::getInstance().PlaySoundBuy();
    ApplyBoost();
    // Copied before Hide removes the popup: the banner opens after a delay, and its callback must
    // not reach back into this object.
    const Shared<DBAdBoost> boost = _adBoost;
    const int world = _worldIndex;
    Hide();
    GameDataManager::getInstance().CallFunc(
        kBannerDelay, false, [boost, world] { UIApplyAdBoost::getInstance().Show(boost, world, kBannerSeconds); });
}

// Revives go to the save; a stat goes to the hero for the rest of the run. Anything else names nothing to give.
void PopupAdBoost::ApplyBoost() {
    if (!_adBoost) return;
    const int value = _adBoost->GetValue(_worldIndex);
    // Handled before the stat lookup and finished with a return, so a revive is not also tried as
    // a hero stat. A value of 2 turns 1 saved revive into 3, and the save is written before the
    // update task is added.
    if (_adBoost->stat == "life") {
        const Shared<DBGameData> save = DBHelper::GetGameData();
        if (!save) return;
        save->revive += value;
        DBHelper::SaveGameData(save);
        TaskCreator::AddTaskUpdateGameData();
        return;
    }
    if (const std::optional<ItemStatType> stat = ParseEnum<ItemStatType>(_adBoost->stat, true))
        GameDataManager::getInstance().AddEquipmentStat({.m_StatType = *stat, .value = static_cast<float>(value)});
}

void PopupAdBoost::ClickCancel() {
    TKGameLog::LogEvent(TKGameLogCode::ad_boost_cancel);
    Hide();
}
