#pragma once

#include <string_view>

// The tags by which contact hooks tell scene objects apart: `other.HasTag(GameTag::ENEMY)`. Levels and templates
// name them as written here.
namespace GameTag {

inline constexpr std::string_view ENEMY = "Enemy";
inline constexpr std::string_view SHOOTABLE_OBJ = "ShootableObject";
inline constexpr std::string_view HERO = "Hero";
inline constexpr std::string_view HERO_HITBOX = "HeroHitBox";
inline constexpr std::string_view HERO_GROUND = "HeroGround";
inline constexpr std::string_view BULLET = "Bullet";
inline constexpr std::string_view ITEM_BOX = "ItemBox";
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view PHYSICS_OBJECT = "PhysicsObject";
inline constexpr std::string_view PLATFORM = "Platform";
inline constexpr std::string_view ENEMY_WALL = "EnemyWall";
inline constexpr std::string_view HERO_WALL = "HeroWall";
inline constexpr std::string_view CHASM = "Chasm";
inline constexpr std::string_view CAM_BOX = "CamBox";
inline constexpr std::string_view FLY_ENEMY = "FlyEnemy";
inline constexpr std::string_view ZOMBIE_BULLET = "ZombieBullet";
inline constexpr std::string_view REFLECT_CAMBOX = "ReflectCambox";
inline constexpr std::string_view CAM_WALL = "CamWall";
// Decoys, which take enemy hits in the hero's place.
inline constexpr std::string_view HERO_ILLUSION = "HeroIllusion";
// Defended targets, which pass enemy hits on.
inline constexpr std::string_view HERO_SHIELD = "HeroShield";

}  // namespace GameTag
