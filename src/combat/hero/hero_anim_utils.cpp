/*
 * Turns a weapon pose into the names of its attack, pose and dance animations. NamesOf holds the
 * whole mapping and each public getter picks one field from its result, so a new pose needs a case
 * there.
 */
#include "combat/hero/hero_anim_utils.h"

namespace HeroAnimUtils {
namespace {

// NamesOf fills these by position, so the order of the fields matters.
struct PoseNames {
    const char* attack;
    const char* pose;
    const char* dance;
};

// The pointers refer to string constants: they outlive the struct and nobody frees them.
PoseNames NamesOf(WeaponPoseType pose) {
    switch (pose) {
        case WeaponPoseType::gun2:
            return {ATTACK_GUN2, POSE_GUN2, DANCE_GUN2};
        case WeaponPoseType::melee_1:
            return {ATTACK_MELEE1, POSE_MELEE1, DANCE_MELEE1};
        case WeaponPoseType::melee_2:
            return {ATTACK_MELEE2, POSE_MELEE2, DANCE_MELEE2};
        case WeaponPoseType::melee_3:
            return {ATTACK_MELEE3, POSE_MELEE3, DANCE_MELEE3};
        case WeaponPoseType::gun3:
            return {ATTACK_GUN3, POSE_GUN3, DANCE_GUN3};
        default:
            return {ATTACK_GUN1, POSE_GUN1, DANCE_GUN1};
    }
}

}  // namespace

const char* GetAttackAnim(WeaponPoseType pose) {
    return NamesOf(pose).attack;
}

const char* GetDanceAnim(WeaponPoseType pose) {
    return NamesOf(pose).dance;
}

const char* GetPoseAnim(WeaponPoseType pose) {
    return NamesOf(pose).pose;
}

}  // namespace HeroAnimUtils
