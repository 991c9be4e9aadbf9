#pragma once

// How strong a world's enemies are. A world beyond "max_world" counts as that one, and one without a row gives 1.
namespace MyUtils {

// For story missions: eased towards the world's floor for each time the player has lost there.
float GetWorldScale(int world);
float GetWorldScaleChallenge(int world);
// For the modes that follow the player's progress.
float GetBestWorldScale();
int GetBestWorldNumber();

}  // namespace MyUtils

namespace GameUtils {

int GetMaxWorldAvail();
int GetMaxChallengeAvail();

}  // namespace GameUtils
