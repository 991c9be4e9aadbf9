/*
 * Fills the purchase popup for one of the two battle passes and carries the purchase through.
 * Prepare stores which pass is offered, dresses the popup and ends in Show, which redraws the
 * reward total and the season time. The season that UpdateBPBoost keeps in _battlePassSeason is
 * what Purchase later compares with the save and logs, so showing comes before buying. Purchase is
 * a coroutine: it waits for the store, records the pass through OfflineLogic, closes the popup and
 * then tells the battle pass and the message bus.
 */
#include "progression/battle_pass/popup_purchase_bp.h"

#include "analytics/log/progression_log.h"
#include "backend/errors/error_mgr.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/config_values.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/images.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/app_store.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/claims/pass_claims.h"
#include "shop/purchase/take_pack.h"

namespace {

// The store's names of the two passes.
constexpr char kPassProduct[] = "battle_pass_premium";
constexpr char kElitePassProduct[] = "battle_pass_premium2";

}  // namespace

// The pass is stored before Show runs, because UpdateBPBoost picks its reward list by is_promax.
// rewardType is set from the same flag and has to stay in step with it: Purchase uses the flag for
// the product and rewardType for the price and the record.
void PopupPurchaseBP::Prepare(bool promax) {
    is_promax = promax;
    rewardType = promax ? BPRewardType::Premium2 : BPRewardType::Premium;
    bg_top->SetColor(promax ? Color::Hex(0x9a5fd6) : Color::Hex(0xffc83d));
    const char* art = promax ? "pass_elite" : "pass_premium";
    icon->SetSprite(GameUtils::LoadImage(art, std::string("Images/BattlePass/") + art));
    txtPassName->SetText(
        LanguageUtils::GetLocalizeShort(promax ? "bp_pack2" : "bp_pack1", LanguageCategory::BattlePass));
    // The label is text read from the config. Purchase does not read it back but asks BPPriceUsd
    // for the amount.
    txtPrice->SetText(promax ? DBHelper::GetConfigString("bp2_iap_price", "$19.99")
                             : DBHelper::GetConfigString("bp_iap_price", "$4.99"));
    Show();
}

void PopupPurchaseBP::Show() {
    SingletonPopup::Show();
    UpdateBPBoost();
    UpdateTime();
    TKGameLog::LogOpenPopupPurchaseBP();
}

// Merges the rewards of all the season's levels into one offer. Without a season row the total
// stays empty and _battlePassSeason stays null, which also makes Purchase stop at its first check.
void PopupPurchaseBP::UpdateBPBoost() {
    _battlePassSeason = DBHelper::GetBPSeason(BattlePassUtils::GetRunningSeason().season);
    const auto total = MakeShared<OfferData>();
    if (_battlePassSeason) {
        for (const auto& level : DBHelper::GetListBPReward(_battlePassSeason->season)) {
            const RewardList& list = is_promax ? level->data : level->box_bp;
            // A level may pay nothing on this track, so its list is skipped before the conversion
            // result is dereferenced.
            if (!list.empty()) total->AddOffer(*ItemRewardDataConfig::ConvertListRewardConfigToOfferData(list));
        }
    }
    gachaBoxItem->ShowOfferData(total);
}

// Goes by the season stored in the save, while UpdateBPBoost goes by the running one. A stored
// season that has no row or no longer runs shows the ended text and no time.
void PopupPurchaseBP::UpdateTime() {
    const int stored = DBHelper::Progress().bp_season;
    const auto season = DBHelper::GetBPSeason(stored);
    if (!season || !BattlePassUtils::IsSeasonRunning(stored)) {
        txtSeasonTime->SetText(LanguageUtils::GetLocalizeShort("season_ended"));
        return;
    }
    // The offer's own wording, the time on a line of its own under it: not the pass's one-line header.
    const auto minutes = static_cast<int>((season->end_date - WallClock::UtcNow()).TotalMinutes());
    txtSeasonTime->SetText(LanguageUtils::GetLocalizeShort("season_end_in") + ":\n" +
                           MyUtils::FormatTimeDayOrHour(minutes));
}

void PopupPurchaseBP::ClickGuideInfo() {
    const std::string guide = LanguageUtils::GetLocalizeShort("bp_purchase_info", LanguageCategory::BattlePass);
    // Without a text for the guide no message opens.
    if (guide.empty()) return;
    PopupMessage::Show(StringUtils::Replace(guide, "{x}", is_promax ? "100" : "20"), "", "OK", {});
}

void PopupPurchaseBP::ClickPurchase() {
    // One purchase at a time: a second tap while the store answers buys nothing more.
    if (m_Buying) return;
    // The task is not awaited, so this handler returns while the store is still answering;
    // m_Buying carries that state to the next tap.
    Purchase();
}

Task<> PopupPurchaseBP::Purchase() {
    // Only the running season's pass is sold, and only while the stored season is that one.
    if (!_battlePassSeason || !BattlePassUtils::IsSeasonRunning(DBHelper::Progress().bp_season) ||
        DBHelper::Progress().bp_season != _battlePassSeason->season)
        co_return;
    // Looks at the offered pass alone, before the store is asked.
    if (is_promax ? BattlePassUtils::IsPurchasedBP2() : BattlePassUtils::IsPurchasedBP()) co_return;
    // Set after the checks above, so their early exits can't leave the button blocked.
    m_Buying = true;
    const std::optional<PurchaseItemData> purchase = co_await ShopPacks::TakeProduct(
        is_promax ? kElitePassProduct : kPassProduct, OfflineLogic::BPPriceUsd(rewardType), "battle_pass");
    // Cleared before the result is looked at, so the player can try again when nothing was bought.
    m_Buying = false;
    if (!purchase) co_return;
    const BaseResponse response = OfflineLogic::PurchaseBPPremium(*purchase, rewardType);
    // On a refusal the popup stays open under the error, and neither the success events nor the
    // messages go out.
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    RemovePopup();
    TKGameLog::LogPurchaseBP();
    TKGameLog::LogEvent("battle_pass_purchase_success",
                        {{"level", std::to_string(BattlePassUtils::GetCurrentBPLevel())},
                         {"season_id", std::to_string(_battlePassSeason->season)},
                         {"name_code", _battlePassSeason->name_code},
                         {"bp_type", is_promax ? "Premium2" : "Premium"}});
    PopupBattlePass& pass = PopupBattlePass::getInstance();
    if (pass.IsShowing()) pass.UpdateBPStatus();
    // Posted once the purchase is recorded, so a listener that redraws from the save does not run
    // ahead of it.
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    MessageBus::Post(GameConstants::GameEvent::SHOW_BP_REWARD);
    MessageBus::Post(GameConstants::GameEvent::BP_UPDATE_NOTI);
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", {});
}
