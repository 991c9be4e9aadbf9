#pragma once

enum class GameFeature;

// Which features are open, for the records below the gate: home's GameFeaturesUtils decides, and registers its
// answer before main.
namespace FeatureGate {

void Register(bool (*isUnlocked)(GameFeature feature));
bool IsUnlocked(GameFeature feature);

}  // namespace FeatureGate
