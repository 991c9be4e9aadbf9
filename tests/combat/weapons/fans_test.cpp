// The weapons that fan their shots out: where each of a volley heads.

#include <algorithm>
#include <cmath>
#include <map>

#include "combat/skills/melee_projectile.h"
#include "combat/weapons/shadow_blade_skill.h"
#include "combat/weapons/sword_blast.h"
#include "combat/weapons/sword_of_light_skill.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "weapon_fixture.h"

namespace {

// Within -180 to 180.
float Heading(const Node& node) {
    float angle = std::fmod(node.Rotation(), 360.0f);
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
    return angle;
}

class FansTest : public WeaponTest {
protected:
    void Hold(WeaponPoseType pose) {
        auto weapon = MakeShared<WeaponModel>();
        weapon->m_Pose = pose;
        Hero().m_CurrentWeapon = weapon;
    }

    // The headings of what is out, in degrees from the hero's walk to the right, from least to most.
    template <class Shot>
    static std::vector<float> Headings() {
        std::vector<float> headings;
        for (const Ref<Shot>& shot : FindAllOfType<Shot>()) headings.push_back(Heading(shot->GetNode()));
        std::ranges::sort(headings);
        return headings;
    }
};

MATCHER_P(AreNear, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (size_t i = 0; i < arg.size(); ++i) {
        const float apart = std::fmod(std::abs(arg[i] - expected[i]), 360.0f);
        if (std::min(apart, 360 - apart) > 0.05f) return false;
    }
    return true;
}

TEST_F(FansTest, TheSwordOfLightsFanIsEvenAboutTheWalkWithinThirtyDegrees) {
    Hold(WeaponPoseType::melee_1);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(AtLevel(PerkType::SwordOfLight, 5));  // four blasts
    RunSeconds(0.4f);
    EXPECT_THAT(Headings<SwordBlast>(), AreNear(std::vector<float>{-11.25f, -3.75f, 3.75f, 11.25f}));
}

TEST_F(FansTest, TheShadowBladesThrustsGoRoundTheCircleWithNobodyNear) {
    Hold(WeaponPoseType::melee_3);
    RunFrames(2);
    Skills().ApplyActivePerkSkill(AtLevel(PerkType::ShadowBlade, 4));  // four thrusts, 0.15 s apart
    // Each thrust is out for a moment only: note each one's heading by its hit identity as it shows.
    std::map<int, float> thrusts;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames(1);
        for (const Ref<MeleeProjectile>& thrust : FindAllOfType<MeleeProjectile>())
            thrusts.emplace(thrust->m_DmgIDInstance, Heading(thrust->GetNode()));
    }
    std::vector<float> headings;
    for (const auto& [identity, angle] : thrusts) headings.push_back(angle);
    std::ranges::sort(headings);
    EXPECT_THAT(headings, AreNear(std::vector<float>{-180, -90, 0, 90}));
}

}  // namespace
