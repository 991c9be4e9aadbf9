/*
 * Fills in the shared count popup for battle tickets. The base class runs FirstShow once, then
 * calls Buy on a press and Bought only if Buy returned true; this class adds the map picture at
 * each showing.
 */
#include "events/season/popups/popup_buy_season_event_battle_ticket.h"

#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_battle_picture.h"
#include "foundation/text/language_utils.h"
#include "rules/season_event/season_event_rules.h"

void PopupBuySeasonEventBattleTicket::Show() {
    SeasonEventBuyCountPopup::Show();
    // Without a loaded season config the popup still opens, just without asking for the picture.
    if (const Shared<SeasonEventConfigModel>& config = SeasonEventManager::getInstance().m_SeasonEventConfig)
        SeasonBattlePicture::Show(*m_BattleHolder, m_BattleIsland, config->GetBattleMapName());
}

void PopupBuySeasonEventBattleTicket::FirstShow() {
    txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_battle_title", "Purchase Battle Ticket",
                                                       LanguageCategory::SeasonEvent));
    txtDesc->SetText(LanguageUtils::GetLocalizeString(
        "season_event_purchase_battle_desc", "Use Gems to buy more Battle Tickets?", LanguageCategory::SeasonEvent));
    tokenPrice = SeasonEventUtils::GetSeasonEventBattleTicketPrice();
    // The base raises a limit below 1 to 1 after this returns, so the slider keeps a valid range.
    buy_limit = SeasonEventManager::GetMaxDailyBattleChance();
}

bool PopupBuySeasonEventBattleTicket::Buy() {
    return OfflineLogic::BuySeasonEventBattleTicket(currentBuyCount, tokenPrice).success == 1;
}

void PopupBuySeasonEventBattleTicket::Bought() {
    // The base has already reset the count and redrawn the popup, so hiding comes last for it and
    // the hub then shows the new battles.
    Hide();
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateUIBattle();
}
