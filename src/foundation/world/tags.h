#pragma once

#include <string_view>

// The roles by which contact hooks tell nodes apart: `other.HasTag(Tags::Enemy)`.
namespace Tags {

inline constexpr std::string_view Hero = "Hero";
inline constexpr std::string_view HeroHitBox = "HeroHitBox";
// Decoys and defended targets, which pass enemy hits on.
inline constexpr std::string_view HeroIllusion = "HeroIllusion";
inline constexpr std::string_view HeroShield = "HeroShield";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Zombie = "Zombie";
inline constexpr std::string_view ShootableObject = "ShootableObject";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view PhysicsObject = "PhysicsObject";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view ItemDrop = "ItemDrop";
inline constexpr std::string_view CamBox = "CamBox";

}  // namespace Tags
