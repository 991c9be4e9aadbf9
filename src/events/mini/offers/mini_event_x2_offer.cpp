/*
 * Describes a mini event's x2 pack to the shared popup: its texts, icon and log names, and the
 * callbacks that tell whether it is owned or still on sale and that mark it bought.
 */
#include "events/mini/offers/mini_event_x2_offer.h"

#include "data/mini_event/mini_event_offers.h"
#include "data/mini_event/mini_event_utils.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace MiniEventX2Offer {

// For Monopoly the pack is X2_Mini_Event_Monopoly, the title key x2_mini_event_monopoly_title and
// the icon ends in ic_mini_event_monopoly_x2_offer: the pack keeps the enum's case, the others are
// lower case. The callbacks copy type, so they stay valid after Show returns.
void Show(MiniEventType type, Action<bool> onBuySuccess) {
    const std::string member = StringUtils::ToLower(EnumName(type));
    PopupBuyX2Offer::getInstance().Show(
        {.shopItem = "X2_Mini_Event_" + EnumName(type),
         .title = LanguageUtils::GetLocalizeString("x2_mini_event_" + member + "_title", "X2 Event Score",
                                                   LanguageCategory::Shop),
         .desc =
             LanguageUtils::GetLocalizeString("x2_mini_event_" + member + "_desc",
                                              "X2 Event from play mode in this mini event.", LanguageCategory::Shop),
         .icon = "Images/MiniEvent/X2Icon/ic_" + MiniEventUtils::GetMiniEventNameCode(type) + "_x2_offer",
         .location = EnumName(type),
         .showEvent = "mini_event_x2_offer_open",
         .clickEvent = "mini_event_buy_x2_token_click",
         .successEvent = "mini_event_buy_x2_token_success",
         .isOwned = [type] { return MiniEventUtils::IsBoughtX2MiniEventOffer(type); },
         .isOpen = [type] { return MiniEventUtils::CheckMiniEventAvailable(type); },
         .markOwned = [type] { MiniEventOffers::MarkX2Bought(type); }},
        std::move(onBuySuccess));
}

}  // namespace MiniEventX2Offer
