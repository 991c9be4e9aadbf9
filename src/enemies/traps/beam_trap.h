#pragma once

#include "enemies/traps/trap_controller.h"

class Rig;

// A beam between two emitters that a level puts on its map, switching on and off on a cycle. It only switches its
// trigger and its look: what the beam does to whoever touches it is a part of its template (TrapTouchDamage).
class BeamTrap : public TrapDPS {
public:
    void OnCreate() override;
    // The trigger is made afresh only while the beam is on, so that the off phase stays harmless.
    void Update() override;
    void ActiveTrap() override;
    void DeActiveTrap() override;

    // Lays the trigger and the far emitter along m_Height.
    virtual void UpdateSize();
    virtual void DoOn();
    // The emitters wind up for a second of real time before the beam comes on.
    virtual Routine IDoOnSchedule();
    virtual void EnableDam();
    virtual void DisableDam();
    virtual void DoOff();
    // The first switch-on, m_TimeDelayStart seconds of game time from now.
    Routine IDoOn();

    float m_TimeDelayStart = 0;
    float m_Height = 4;
    float m_TimeOn = 2;
    float m_TimeOff = 2;
    Ref<Node> m_StartPos, m_EndPos;
    Ref<Node> m_DisplayEffect;
    Ref<Rig> m_AnimStartPos, m_AnimEndPos;
    bool AUTO_ON_OFF = true;

private:
    void PlayEmitters(std::string_view once, std::string_view then);

    RoutineHandle m_SwitchingOn;
};

// The hurt of a switched-on beam: a hit of m_Dam to the hero's hit box at each fresh contact.
class TrapTouchDamage : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    float m_Dam = 20;
    DamType m_DamType = DamType::Laser;
};

// A drop in the ground. A hero that walks in loses a share of its hit points and comes back a moment later; an enemy
// pushed in is done for.
class ChasmController : public TrapController {
public:
    void OnTriggerEnter(Collider& other) override;

    float m_PercentHP = 25;
};
