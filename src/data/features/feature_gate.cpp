#include "data/features/feature_gate.h"

namespace FeatureGate {

namespace {

// Set once, before main, by home.
constinit bool (*gIsUnlocked)(GameFeature) = nullptr;

}  // namespace

void Register(bool (*isUnlocked)(GameFeature feature)) {
    gIsUnlocked = isUnlocked;
}

bool IsUnlocked(GameFeature feature) {
    return gIsUnlocked(feature);
}

}  // namespace FeatureGate
