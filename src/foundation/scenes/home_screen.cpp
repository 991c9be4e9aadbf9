/*
 * Passes each static call on to the matching hook, so callers need only the interface.
 */
#include "foundation/scenes/home_screen.h"

namespace {

// Set once, before main, by home.
constinit HomeScreen::Hooks gHooks;

}  // namespace

// Replaces the whole set, so one call must bring all the hooks; the calls below use them directly.
void HomeScreen::Register(const Hooks& hooks) {
    gHooks = hooks;
}

HomeScreen* HomeScreen::Live() {
    return gHooks.live();
}

void HomeScreen::GoToFeature(GameFeature feature) {
    gHooks.goToFeature(feature);
}

void HomeScreen::Open(const std::string& fromScene, const std::string& toTab) {
    gHooks.open(fromScene, toTab);
}

bool HomeScreen::CanGoTo(const std::string& goTo) {
    return gHooks.canGoTo(goTo);
}

void HomeScreen::GoTo(const std::string& goTo) {
    gHooks.goTo(goTo);
}

void HomeScreen::SignOut() {
    gHooks.signOut();
}
