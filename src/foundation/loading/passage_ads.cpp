#include "foundation/loading/passage_ads.h"

namespace PassageAds {

namespace {

// Set once, before main, by the analytics.
constinit void (*gReload)() = nullptr;

}  // namespace

void Register(void (*reload)()) {
    gReload = reload;
}

void Reload() {
    gReload();
}

}  // namespace PassageAds
