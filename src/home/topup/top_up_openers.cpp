#include "foundation/popups/top_up.h"
#include "home/topup/top_up_popups.h"

// The layers below home open the top-up popups through these.
namespace {

[[maybe_unused]] const bool kOpeners = (TopUp::Register({.buyGold = &PopupBuyGold::Show,
                                                         .buyRuby = &PopupBuyRuby::Show,
                                                         .notEnoughResource = &PopupNotEnoughResource::Show,
                                                         .stamina = &PopupStamina::Show}),
                                        true);

}  // namespace
