#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "foundation/world/move_direct.h"

GV_ENUM(PlayTeam, Team_A, Team_B);

// What every fighting unit shares, the hero and every enemy alike: its side, whether it lives, sleeps or is blinded,
// whether it may be hit or chosen as a target, and the knockback caps. Enemy code, traps and hit objects call these
// operations without knowing which side the unit is on.
class CharacterBase : public Component {
public:
    virtual bool CanHitted() const { return IS_ALIVE; }
    virtual bool CanImpact() const { return IS_ALIVE && CAN_HITTED; }
    virtual bool CanFocus() const { return IS_ALIVE && CAN_FOCUS; }
    virtual void DoPause() { IS_PAUSE = true; }
    virtual void DoResume() { IS_PAUSE = false; }
    // Where damage numbers appear.
    virtual Vec2 GetTextFXPosition() const { return {0, 1.2f}; }
    // Both in game seconds, so a paused run holds them.
    virtual void DoSleepStart(float timeSleep);
    virtual void DoSleepEnd();
    virtual void DoBlindStart(float timeBlind);
    virtual void DoBlindEnd();
    virtual void DoHittedBySkillFX() {}

    PlayTeam m_PlayTeam = PlayTeam::Team_B;
    bool m_PhysicsSimulateCache = false;
    bool IS_PAUSE = false;
    bool IS_SLEEPING = false;
    bool IS_BLINDING = false;
    bool IS_KNOCKING_BACK = false;
    Vec2 m_KnockbackStart{0, 0};
    float m_SqrMaxKnockbackRange = 1;
    float m_MaxKnockbackSpeed = 15;
    float m_SqrMaxKnockbackSpeed = 1;
    bool IS_ALIVE = false;
    bool CAN_FOCUS = false;
    bool CAN_HITTED = true;
    Ref<Node> m_CacheTransform;
};

// Movement states; the run itself does not use them.
struct CharacterStates {
    static constexpr int Idle = 0, Walk = 1, Jump = 2, Count = 3;
    static const char* ToString(int state);
};
