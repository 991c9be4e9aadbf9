#pragma once

#include "combat/weapons/weapon_skill.h"

#include "engine/scene/prefab.h"

class EnemyController;
class PumpkinBomb;
class TrackEntry;

// The pumpkin bomb: after each reload the hero aims at the nearest enemy and plays its attack; at the animation's
// event of its own name it throws a volley of `projectileCount` bombs, 0.25 s apart, the first at that enemy and the
// rest at random ones. Of every `throwNum` + 1 throws the last is a volley of big bombs. The reload starts when the
// animation completes, so a long volley may still be throwing.
class PumpkinBombSkill : public WeaponSkill {
public:
    PumpkinBombSkill() { m_Aim = Aim::Target; }
    static constexpr const char* kBombPath = "Prefabs/Gameplay/Bullets/PumpkinBomb/PumpkinBomb";
    static constexpr const char* kBigBombPath = "Prefabs/Gameplay/Bullets/PumpkinBomb/SuperPumpkinBomb";

    void LoadPrefabs() override;
    void ActivateSkill() override;
    void UseSkill() override;
    void StopSkill() override;
    void OnEnable() override { InitAnim(); }
    void OnDisable() override { DeInitAnim(); }

    virtual void DoThrow();
    void SpawnPumpkinBomb(Vec2 direction);
    void SpawnSuperPumpkinBomb(Vec2 direction);

    Prefab<PumpkinBomb> m_PumpkinBombPref, m_SuperPumpkinBombPref;
    int throwCount = 0;  // since the last big volley
    int throwNum = 3;    // small throws before a big one
    Ref<EnemyController> target;
    Vec2 localSizeScale{1, 1};
    float numScale = 1;
    float speedScale = 1;
    float throwIntervals = 0.25f;

protected:
    // "throwBeforeBig" and "throwIntervals".
    void OnSetUp() override;
    Routine Volley(bool big);

private:
    void InitAnim();
    void DeInitAnim();
    void ThrowEvent(const TrackEntry& entry, std::string_view event);
    void DoneThrow(const TrackEntry& entry);
    void Launch(const Prefab<PumpkinBomb>& prefab, Vec2 direction);
};

// The bomb's evolution throws only big volleys, and shows its own picture in the hero's hands.
class SuperHellPumpkinBombSkill : public PumpkinBombSkill {
public:
    void SetSkill(const Shared<PerkModel>& perk) override;
    using HeroActiveSkill::SetSkill;
    void DoThrow() override;
};
