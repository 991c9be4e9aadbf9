/*
 * Passes each top-up request to a function registered from above, so that callers need not depend
 * on the popups themselves. Register copies the whole table, so a later call replaces every entry.
 */
#include "foundation/popups/top_up.h"

namespace TopUp {

namespace {

// Set once, before main, by home.
constinit Openers gOpeners;

}  // namespace

void Register(const Openers& openers) {
    gOpeners = openers;
}

// Register must have supplied this opener first, as with the three calls below.
void BuyGold(int goldNeed, Action<BuyGoldResult> callback) {
    gOpeners.buyGold(goldNeed, std::move(callback));
}

void BuyRuby(int rubyNeed, bool isIngame, Action<> callback) {
    gOpeners.buyRuby(rubyNeed, isIngame, std::move(callback));
}

void NotEnoughResource(int amountNeed, RewardType resourceType, Action<> goToAction, const std::string& nameCode) {
    gOpeners.notEnoughResource(amountNeed, resourceType, std::move(goToAction), nameCode);
}

void Stamina(const std::string& location, Action<> closeCallback) {
    gOpeners.stamina(location, std::move(closeCallback));
}

}  // namespace TopUp
