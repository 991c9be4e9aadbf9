// Every hero's own skill at each of its three levels, set up as a mission start sets it up, against a ring of
// standing enemies: it hurts them, and once the run stops the hero's skills its shots still out finish on their own
// and go back to their pools. A new hero skill adds a row.

#include "combat/gear/pirate_cannon_ball.h"
#include "combat/unique/bounty_ship_skill.h"
#include "combat/unique/red_envelope_skill.h"
#include "combat/unique/shadow_clones_skill.h"
#include "combat/unique/snowball_skill.h"
#include "combat/unique/surprise_present_skill.h"
#include "combat/unique/witchcraft_laser_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "rules/field/camera/game_camera_controller.h"

namespace {

struct HeroSkill {
    PerkType perk;
    int level;
    std::vector<const char*> pools;
    float ring;             // the enemies' distance from the hero
    float seconds;          // of fighting
    int hurt;               // of the ring's eight, at least
    float linger = 2;       // seconds that its shots may stay out after the stop
    bool wholeHits = true;  // false where a chill, a heal or a push muddles the sums
    float shotAt = 0.6f;    // seconds in, for the screenshot
};

void PrintTo(const HeroSkill& skill, std::ostream* out) {
    *out << EnumName(skill.perk) << " " << skill.level;
}

std::vector<HeroSkill> AtEachLevel(HeroSkill skill) {
    std::vector<HeroSkill> rows;
    for (int level = 1; level <= 3; ++level) {
        skill.level = level;
        rows.push_back(skill);
    }
    return rows;
}

const std::vector<HeroSkill> kHeroSkills = [] {
    std::vector<HeroSkill> rows;
    for (const HeroSkill& row : {
             // The ship sails on after the stop until it is past the view; its cannonballs carry a ratio of their
             // own.
             HeroSkill{PerkType::BountyShip,
                       0,
                       {BountyShipSkill::kShipPath, PirateCannonBall::kPath},
                       2.5f,
                       4,
                       1,
                       4,
                       false,
                       2.2f},
             // The ring and the bites belong to the hero; the bites hurt by their own multiplier.
             HeroSkill{PerkType::KingOfBats, 0, {}, 1.5f, 2.5f, 6, 0, false},
             // Clones outlast the stop by their own time.
             HeroSkill{PerkType::ShadowClones,
                       0,
                       {ShadowClonesSkill::kClonePath, ShadowClonesSkill::kShurikenPath},
                       2.5f,
                       3,
                       2,
                       8},
             // The spinning ring pushes whom it strikes.
             HeroSkill{PerkType::RedEnvelope,
                       0,
                       {RedEnvelopeSkill::kEnvelopePath, RedEnvelopeSkill::kImpactPath},
                       1.9f,
                       5,
                       4,
                       2},
             // The eye's beam pushes whom it burns.
             HeroSkill{PerkType::WitchcraftLaser, 0, {WitchcraftLaserSkill::kEyePath}, 2.5f, 4, 1, 0, false, 1.2f},
             // The snowball chills whom it runs over.
             HeroSkill{PerkType::Snowball, 0, {SnowballSkill::kSnowballPath}, 2.5f, 6, 1, 8, false},
             HeroSkill{PerkType::SurprisePresent,
                       0,
                       {SurprisePresentSkill::kGiftPath, SurprisePresentSkill::kImpactPath},
                       0.9f,
                       5.5f,
                       4,
                       5},
         }) {
        for (const HeroSkill& level : AtEachLevel(row)) rows.push_back(level);
    }
    return rows;
}();

class HeroSkillTest : public RingTest, public ::testing::WithParamInterface<HeroSkill> {
protected:
    HeroSkillTest() {
        Hero().m_DmgSkillWithBuff = 100;
        m_Camera = Node::Create("Camera").Add<GameCameraController>();
        InGameManager::getInstance().m_Cam = m_Camera;
    }

    Ref<GameCameraController> m_Camera;
};

TEST_P(HeroSkillTest, HurtsARingOfEnemiesAtEachLevelAndItsShotsGoHomeAfterAStop) {
    const HeroSkill& row = GetParam();
    PlaceRing(row.ring);

    Hero().m_HeroData->m_HeroSkills = {{row.perk, row.level}};
    Skills().ApplyHeroUniqueSkills();
    HeroActiveSkill* skill = Skills().GetSkill(EnumName(row.perk));
    ASSERT_TRUE(skill && skill->m_Active);
    ASSERT_EQ(skill->m_Level, row.level);
    const float hit = skill->m_CurrentSkillStat.dmgRatio * 100;
    Fight(row.seconds, row.shotAt, fmt::format("hero_skill_{}_{}", EnumName(row.perk), row.level));

    EXPECT_GE(HurtOfRing(hit, row.wholeHits).enemies, row.hurt);
    ExpectAllBackAfterStop(*skill, row.linger, row.pools);
}

INSTANTIATE_TEST_SUITE_P(EveryHeroSkill, HeroSkillTest, ::testing::ValuesIn(kHeroSkills));

}  // namespace
