#pragma once

// The names of what happens in a run.
namespace NotificationKey {

// On the message bus.
inline constexpr char OnHeroRevive[] = "OnHeroRevive";
inline constexpr char OnHeroRespawn[] = "OnHeroRespawn";
inline constexpr char OnHeroRespawnFinish[] = "OnHeroRespawnFinish";
inline constexpr char OnHeroDie[] = "OnHeroDie";
inline constexpr char OnBossAppear[] = "OnBossAppear";                      // Carries "enemy".
inline constexpr char OnBossAppearFinish[] = "OnBossAppearFinish";          // Carries "enemy".
inline constexpr char OnMissionStart[] = "OnMissionStart";                  // Carries "mission".
inline constexpr char OnMissionComplete[] = "OnMissionComplete";            // Carries "mission".
inline constexpr char OnMissionFail[] = "OnMissionFail";                    // Carries "mission".
inline constexpr char OnPurchaseEquipsIngame[] = "OnPurchaseEquipsIngame";  // Carries "equipment".
inline constexpr char OnCameraZoom[] = "OnCameraZoom";
inline constexpr char OnUpdateAssignHeroPatrol[] = "OnUpdateAssignHeroPatrol";
inline constexpr char OnUpdateAssignHero[] = "OnUpdateAssignHero";
inline constexpr char OnInterstitialStateChange[] = "OnInterstitialStateChange";
inline constexpr char OnRewardedVideoStateChange[] = "OnRewardedVideoStateChange";

// On the enemy observer hub, with the enemy concerned.
inline constexpr char OnEnemyAppear[] = "OnEnemyAppear";
inline constexpr char OnEnemyDie[] = "OnEnemyDie";
inline constexpr char OnEnemyExpired[] = "OnEnemyExpired";
inline constexpr char OnBulletHitEnemy[] = "OnBulletHitEnemy";
inline constexpr char OnBoxDestroyed[] = "OnBoxDestroyed";
inline constexpr char OnTrapRemoved[] = "OnTrapRemoved";
inline constexpr char OnFenceRemoved[] = "OnFenceRemoved";

}  // namespace NotificationKey
