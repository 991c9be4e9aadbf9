/*
 * Opens a hidden chest's popup on a prize that is already settled, and gives that prize out when
 * it is claimed. Show stores the result and hands it to the reel as unknown; a rewarded advert has
 * the same result set again as known and spun, so watching never draws another prize. The end of
 * the spin sets m_Revealed and brings up the claim button, and GrantPrize pays only after that. A
 * perk goes into the current run, while an offer goes into the saved game.
 */
#include "run/treasure/popup_hidden_treasure.h"

#include "analytics/log/run_log.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/save/game_data.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"
#include "run/core/run_advert.h"
#include "run/popups/perks/ui_apply_perk_in_game.h"
#include "run/state/game_data_manager.h"
#include "run/treasure/item_treasure.h"

namespace {

constexpr float kBannerDelay = 0.5f;
constexpr float kBannerSeconds = 2;

}  // namespace

void PopupHiddenTreasure::Show(const Shared<RoomModel>& mission, const Shared<TreasureResult>& result, Action<> onHide,
                               Vec2 offerPosition) {
    SingletonPopup::Show();
    _roomModel = mission;
    _treasureResult = result;
    m_OfferPostion = offerPosition;
    // Without a mission the prize is shown as for world 1.
    _worldIndex = mission ? mission->m_WorldID : 1;
    m_Revealed = m_Granted = false;
    // The flag is set before SetTreasure here and in OnAdFinished, so the reel has it when the
    // prize arrives.
    itemTreasure->isUnknown = true;
    itemTreasure->SetTreasure(result, _worldIndex);
    itemTreasure->m_OnSpinStart = Bind(this, &PopupHiddenTreasure::OnSpinStart);
    itemTreasure->m_OnSpinEnd = Bind(this, &PopupHiddenTreasure::OnSpinEnd);
    btnSpin->SetActive(true);
    btnClaim->SetActive(false);
    m_BtnClose->SetActive(true);
    txtDesc->SetActive(true);
    HoldHero(std::move(onHide));
    if (mission) TKGameLog::LogShowTreasure(*mission);
}

void PopupHiddenTreasure::ClickSpin() {
    if (_roomModel) TKGameLog::LogSpinTreasure(*_roomModel);
    ShowRunRewardedVideo("treasure", Bind(this, &PopupHiddenTreasure::OnAdFinished));
}

void PopupHiddenTreasure::OnAdFinished(bool rewarded) {
    // The advert's answer can come after the popup was closed; the spin must not start then.
    if (!rewarded || !IsShowing()) return;
    btnSpin->SetActive(false);
    // From here the popup has no close button, so the way on is through the claim.
    m_BtnClose->SetActive(false);
    txtDesc->SetActive(false);
    itemTreasure->isUnknown = false;
    itemTreasure->SetTreasure(_treasureResult, _worldIndex);
    itemTreasure->AnimSpin();
}

void PopupHiddenTreasure::OnSpinStart(ItemTreasure& /*reel*/) {
    btnSpin->SetActive(false);
    btnClaim->SetActive(false);
}

void PopupHiddenTreasure::OnSpinEnd(ItemTreasure& /*reel*/) {
    m_Revealed = true;
    btnClaim->SetActive(true);
}

void PopupHiddenTreasure::ClickClaim() {
    GrantPrize();
    Hide();
}

// Only a prize that the reel has shown is the player's, and it is theirs once however often the button is pressed.
void PopupHiddenTreasure::GrantPrize() {
    if (!m_Revealed || m_Granted || !_treasureResult) return;
    // Set before the grant, so a second press stops at the test above.
    m_Granted = true;
    if (_treasureResult->perk) return ClaimPerk(_treasureResult->perk);
    if (!_treasureResult->offer) return;
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save) return;
    OfflineLogic::SaveGranted(save, OfflineLogic::GetReward(_treasureResult->offer, save, "hidden_treasure"));
}

void PopupHiddenTreasure::ClaimPerk(const Shared<PerkModel>& perk) {
    if (!perk) return;
    GameDataManager& run = GameDataManager::getInstance();
    run.AddPerk(perk);
    // The callback holds its own reference to the perk, because the popup closes before the
    // banner's delay of 0.5 seconds is over.
    run.CallFunc(kBannerDelay, false, [perk] { UIApplyPerkInGame::getInstance().Show(perk, kBannerSeconds); });
}
