#pragma once

// The sorting orders of a run, from the floor up.
namespace DrawOrder {

inline constexpr int kGround = 0;
inline constexpr int kGroundDetail = 5;
inline constexpr int kGroundMark = 13;  // Scorch marks, warnings, traps.
inline constexpr int kShadow = 20;
inline constexpr int kPickup = 50;
inline constexpr int kGroundEffect = 80;
inline constexpr int kDyingEnemy = 99;
inline constexpr int kCharacter = 100;  // Heroes, living enemies and whatever stands among them.
inline constexpr int kPoisonZone = 131;
inline constexpr int kLobbedShot = 141;
inline constexpr int kTrail = 151;
inline constexpr int kEnemyBullet = 152;
inline constexpr int kExplosion = 153;
inline constexpr int kImpact = 154;
inline constexpr int kHeroShot = 156;
inline constexpr int kBugEgg = 157;
inline constexpr int kHealthBar = 300;
inline constexpr int kFloatingText = 400;

}  // namespace DrawOrder
