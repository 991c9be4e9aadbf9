#pragma once

#include <string>

#include "data/catalogue/perks/active_perk_stat.h"
#include "engine/animation/rig.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class HeroController;
class PirateCannonBall;

GV_ENUM(CannonPlacement, TopLeft, BottomLeft, TopRight, BottomRight);

// One of the gear's pirate cannons. At a volley it appears at its corner of the screen, fires a ball along its angle
// at each "fire" event of its attack, and disappears; while out it keeps to that corner however the camera moves.
class PirateCannon : public Component {
public:
    void OnCreate() override;
    void LateUpdate() override;

    void Deploy();
    void End();
    void Disappear() { End(); }
    void Shoot();
    // The muzzle, or the cannon itself.
    Vec2 GetFirePoint();
    void UpdateAim();
    // The corner's point on the screen as a share of it, from the bottom left.
    static Vec2 ScreenShare(CannonPlacement placement);

    std::string m_AppearAnim = "appear";
    std::string m_AttackAnim = "atk";
    std::string m_DissappearAnim = "disappear";
    bool IS_ACTIVE = false;
    Ref<HeroController> m_Hero;
    float m_ShootingAngle = 0;  // degrees, counter-clockwise from +x
    CannonPlacement m_PlacementPosition = CannonPlacement::TopLeft;
    Ref<Rig> m_CannonAnimation;
    Prefab<PirateCannonBall> m_PirateCannonBallPrefab;
    ActivePerkStat m_PerkStat;
    Bone m_AimBone;    // "aim_target"
    Bone m_FirePoint;  // "Fire_Point"
    Ref<Node> m_CacheTransform;

private:
    void KeepToCorner();
    // To its animation's "fire" events and its end, once it has one.
    void Listen();

    bool m_Listening = false;
};
