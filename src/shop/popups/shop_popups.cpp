#include "shop/popups/shop_popups.h"

#include "foundation/popups/toast.h"

// TODO(shop): the instant ruby shop and the in-run shop; until they exist the player hears that they are coming.
void PopupShopInstant::Show(int, std::string_view) {
    Toast::ShowComingSoon();
}

void PopupShopIngame::CheckShowPopup() {
    Toast::ShowComingSoon();
}
