#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_controller.h"
#include "engine/animation/rig.h"

class PunchBehaviorBase;
class PunchTowardBehavior;
class ShootingBehavior;
class SummonBehaviorBase;
class Collider;
struct Collision;

// A boss that follows the default cycle: it walks for a while, attacks with one of its attacks, pauses, walks again.
// A class builds its attacks in OnCreate with the Add steps and says how long its first walk lasts; the cycle and the
// behaviours' ownership are here. A charge that runs into a wall or a solid object ends at once.
class CycleBoss : public BossController {
public:
    void OnCreate() override;
    void OnAppearFinish() override;
    void EndSkill(BossBehavior& usedSkill) override;
    virtual void ToNextBehavior(BossBehavior& ended) { FollowCycle(m_Cycle, ended); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    Vec2 GetFirePoint() const override;
    void InitBones() override;

    std::unique_ptr<MovingBehavior> m_MovingBehavior;
    std::unique_ptr<IdleBehavior> m_IdleBehavior;
    // The bone that shots leave from; none uses the shooter's own point.
    std::string m_FirePointName;
    Bone m_BoneFirePoint;

protected:
    // Owns `behavior` and adds it to the attacks of the cycle.
    template <class T>
    T& AddAttack(std::unique_ptr<T> behavior, int weight = 1, float limit = 0) {
        T& added = *behavior;
        m_Cycle.attacks.push_back({.behavior = &added, .weight = weight, .limit = limit});
        m_Owned.push_back(std::move(behavior));
        return added;
    }
    // A charge that takes the template's aim marker and dust, and that obstacles stop.
    void UseCharge(PunchBehaviorBase& charge);
    // A volley at the animation's event, fired by the shooter's gun.
    ShootingBehavior& AddShot(std::string animation, std::string event, int weight = 1);

    SkillCycle m_Cycle;
    float m_FirstWalkMin = 3, m_FirstWalkMax = 3;
    PunchBehaviorBase* m_Charge = nullptr;

private:
    static bool IsObstacle(const Collider& other);

    std::vector<std::unique_ptr<BossBehavior>> m_Owned;
};
