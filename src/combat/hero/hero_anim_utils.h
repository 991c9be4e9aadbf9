#pragma once

#include "data/enums/weapon_type.h"

// The names of the hero's animations, and those that follow its weapon's pose.
namespace HeroAnimUtils {

inline constexpr const char* APPEAR = "appear";
inline constexpr const char* IDLE_ANIM = "idle";
inline constexpr const char* HITTED_ANIM = "hitted";
inline constexpr const char* RUN_ANIM = "run";
inline constexpr const char* RUN_BACK_ANIM = "run";  // walking backward looks the same
inline constexpr const char* DIE_ANIM = "die";

inline constexpr const char* ATTACK_GUN1 = "attack_gun1";
inline constexpr const char* ATTACK_GUN2 = "attack_gun2";
inline constexpr const char* ATTACK_GUN3 = "attack_gun3";
inline constexpr const char* ATTACK_MELEE1 = "attack_melee_1";
inline constexpr const char* ATTACK_MELEE2 = "attack_melee_2";
inline constexpr const char* ATTACK_MELEE3 = "attack_melee_3";
inline constexpr const char* POSE_GUN1 = "pose_gun1";
inline constexpr const char* POSE_GUN2 = "pose_gun2";
inline constexpr const char* POSE_GUN3 = "pose_gun3";
inline constexpr const char* POSE_MELEE1 = "pose_melee_1";
inline constexpr const char* POSE_MELEE2 = "pose_melee_2";
inline constexpr const char* POSE_MELEE3 = "pose_melee_3";
inline constexpr const char* DANCE_GUN1 = "dance_gun1";
inline constexpr const char* DANCE_GUN2 = "dance_gun2";
inline constexpr const char* DANCE_GUN3 = "dance_gun3";
inline constexpr const char* DANCE_MELEE1 = "dance_melee_1";
inline constexpr const char* DANCE_MELEE2 = "dance_melee_2";
inline constexpr const char* DANCE_MELEE3 = "dance_melee_1";  // there is no third melee dance

// Any other pose uses the first gun's.
const char* GetAttackAnim(WeaponPoseType pose);
const char* GetDanceAnim(WeaponPoseType pose);
const char* GetPoseAnim(WeaponPoseType pose);

}  // namespace HeroAnimUtils

// The events that hero figures send.
namespace HeroAnimEvent {
inline constexpr const char* FootStep = "Foot_step";
inline constexpr const char* Dame = "Dame";
inline constexpr const char* Fire = "fire";
}  // namespace HeroAnimEvent
