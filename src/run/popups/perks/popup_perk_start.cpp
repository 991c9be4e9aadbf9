/*
 * Runs the perk offer that opens a run, where the player either picks one card or takes the whole
 * offer for a rewarded video. Both paths pass through m_Taken: whichever sets it first wins, and
 * later taps do nothing until Show clears it. The claim goes from ClickSelectAllAd through
 * ClaimAllPerks to OnSelectAllPerk, which waits for the card animation before DoApplyAllPerk hands
 * out the perks.
 */
#include "run/popups/perks/popup_perk_start.h"

#include "data/catalogue/perks/perk_model.h"
#include "foundation/log/log_params.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/call_func_delay.h"
#include "run/core/in_game_manager.h"
#include "run/core/run_advert.h"
#include "run/popups/perks/item_perk.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kApplyAllDelay = 0.5f;

}  // namespace

bool PopupPerkStart::Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                          Action<const PerkList&> onSelectAll) {
    if (!InGameManager::IS_ON_GAME) return false;
    m_Taken = false;
    if (!PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelect), std::move(onSelectAll)))
        return false;
    // ClickSelectAllAd appends this to its prefix, giving the ad placement
    // "claim_all_ad_PopupPerkStart".
    m_PopupName = "PopupPerkStart";
    return true;
}

void PopupPerkStart::LoadPerks() {
    m_ListPerks = GameDataManager::GetRandomPerkForLevelUp();
    UpdateUI(true);
}

void PopupPerkStart::UpdateUI(bool canClickItemPerk) {
    animSpin = false;
    PopupPerk::UpdateUI(canClickItemPerk);
}

// In place of rerolls: the whole offer for a video, a moment after the cards, and beside it the remove-ads pack.
void PopupPerkStart::UpdatePrice() {
    if (!btnClaimAdRight) return;
    btnClaimAdRight->SetActive(false);
    ShowButtonLater(btnClaimAdRight);
    if (btnSkipAds) btnSkipAds->SetActive(false);
    OfferRemoveAds();
}

void PopupPerkStart::OnClickItemPerk(ItemPerk& item) {
    if (m_Taken) return;
    m_Taken = true;
    PopupPerk::OnClickItemPerk(item);
}

void PopupPerkStart::ClaimAllPerks() {
    OnSelectAllPerk(true);
}

void PopupPerkStart::OnSelectAllPerk(bool hideOnSelect) {
    if (m_Taken) return;
    m_Taken = true;
    for (const Ref<Node>& button : {btnClaimAdRight, btnSkipAds})
        if (button) button->SetActive(false);
    LogParams params;
    AddOfferParams(params);
    TKGameLog::LogEvent("select_all_perk", params);
    for (const Ref<ItemPerk>& card : m_ListItemPerks)
        if (card->IsActive()) card->PlayAnimClick();
    // The popup can close during the half second, so IsShowing is asked again; in that case no
    // perk is granted.
    CallFuncDelay::CallFunc(kApplyAllDelay, true, Bind(this, [this, hideOnSelect] {
                                if (IsShowing()) DoApplyAllPerk(hideOnSelect);
                            }));
}

void PopupPerkStart::DoApplyAllPerk(bool hideOnSelect) {
    m_NumberPerk = static_cast<int>(m_ListPerks.size());
    // The loop walks a copy of the list, so a change to m_ListPerks while perks are added cannot
    // disturb it. The run receives clones, while the callback below gets the offer's own objects.
    for (const auto& perk : PerkList(m_ListPerks)) GameDataManager::getInstance().AddPerk(perk->Clone());
    if (!m_ListPerks.empty()) SoundConfig::getInstance().PlaySoundBuy();
    CallIfSet(m_OnSelectAllPerk, m_ListPerks);
    if (hideOnSelect) Hide();
}

void PopupPerkStart::ClickSelectAllAd() {
    if (m_Taken) return;
    ShowRunRewardedVideo("claim_all_ad_" + m_PopupName, Bind(this, [this](bool rewarded) {
                             // A card may have been picked or the popup closed while the video
                             // played, hence the second look at m_Taken. It must not be set here,
                             // or OnSelectAllPerk would return at once and grant nothing.
                             if (!rewarded || m_Taken || !IsShowing()) return;
                             ++GameDataManager::getInstance().m_ClaimAllPerk;
                             ClaimAllPerks();
                         }));
}
