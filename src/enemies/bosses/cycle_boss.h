#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_choices.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/bosses/boss_tuning.h"
#include "engine/animation/rig.h"

class MovingRandomlyBehavior;
class PunchBehaviorBase;
class PunchTowardBehavior;
class ShootingBehavior;
class SummonBehaviorBase;
class Collider;
struct Collision;

// A boss with a walk, a pause and a table of what comes next (BossChoices). By default the table is the cycle that
// nearly every boss follows: it walks for a while, attacks with one of its attacks, pauses, walks again. A class builds
// its attacks in OnCreate with the Add steps and says how long its first walk lasts, or writes a table of its own in
// BuildChoices. A charge that runs into a wall or a solid object ends at once.
class CycleBoss : public BossController {
public:
    // One attack of the default cycle, chosen with `weight` among the others; it ends itself unless `limit` is above 0.
    struct Attack {
        BossBehavior* behavior = nullptr;
        int weight = 1;
        float limit = 0;
    };
    struct Cycle {
        std::vector<Attack> attacks;
        float walkMin = 1, walkMax = 3;
        float pauseMin = 0.2f, pauseMax = 0.8f;
    };

    void OnCreate() override;
    void OnAppearFinish() override;
    // What opens each fight as the appearance ends: by default the first walk.
    virtual void StartFirst();
    void EndSkill(BossBehavior& usedSkill) override;
    virtual void ToNextBehavior(BossBehavior& ended);
    void DeclareRig(RigNeeds& needs) const override;
    // What its table may start.
    std::vector<BossBehavior*> Repertoire() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    Vec2 GetFirePoint() const override;
    void InitBones() override;

    MovingBehavior* m_MovingBehavior = nullptr;
    IdleBehavior* m_IdleBehavior = nullptr;
    // The bone that shots leave from; none uses the shooter's own point.
    std::string m_FirePointName;
    Bone m_BoneFirePoint;

protected:
    // Owns `behavior` and adds it to the attacks of the cycle.
    template <class T>
    T& AddAttack(std::unique_ptr<T> behavior, int weight = 1, float limit = 0) {
        T& added = Own(std::move(behavior));
        m_Cycle.attacks.push_back({.behavior = &added, .weight = weight, .limit = limit});
        return added;
    }
    // The table of what follows what, written once, at the first choice.
    virtual void BuildChoices(BossChoices& choices);
    // A charge that takes the template's aim marker and dust, and that obstacles stop.
    void UseCharge(PunchBehaviorBase& charge);
    // A wander that turns by up to 30 degrees either way when it runs into a wall or a solid object.
    void UseWander(MovingRandomlyBehavior& wander) { m_Wander = &wander; }
    // The rows of a blow at close range, read before the others: with no target a pause of 0.2 to 0.8 s, and with the
    // target within `reach` just after one of `after`, `blow`, which ends itself.
    void AddCloseBlow(BossChoices& choices, BossBehavior& blow, float reach, std::vector<const BossBehavior*> after);
    // A volley at the animation's event, fired by the shooter's gun.
    ShootingBehavior& AddShot(std::string animation, std::string event, int weight = 1);

    Cycle m_Cycle;
    BossChoices m_Choices;
    float m_FirstWalkMin = 3, m_FirstWalkMax = 3;
    PunchBehaviorBase* m_Charge = nullptr;
    MovingRandomlyBehavior* m_Wander = nullptr;

    GV_BOSS_TUNING(m_FirstWalkMin, m_FirstWalkMax, m_FirePointName);

    // The target stands within `distance` of the boss; false without one.
    bool TargetWithin(float distance) const;
    // A wall of the map, or a solid object on it.
    static bool IsObstacle(const Collider& other);
    // The table, written at the first need of it.
    BossChoices& Choices();

private:
    bool m_ChoicesBuilt = false;
};
