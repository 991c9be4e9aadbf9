/*
 * Passes the popup's page and refresh requests on to the spin panel, which must be set before
 * either is used, and opens the event's offers.
 */
#include "events/board/popup_monopoly.h"

#include "events/board/monopoly_spin_panel.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "foundation/singletons/singleton_object.h"

PopupMonopoly* PopupMonopoly::instance() {
    return InstanceOf<PopupMonopoly>().Get();
}

Node& PopupMonopoly::GamePage() {
    return monopolySpinPanel->GetNode();
}

void PopupMonopoly::RefreshGame() {
    monopolySpinPanel->UpdateUI();
}

void PopupMonopoly::OnClickOpenMonopolyOffer() {
    PopupMiniEventOffer::getInstance().Show(MiniEventType::Monopoly);
}
