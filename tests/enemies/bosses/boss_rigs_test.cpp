#include <map>

#include "data/catalogue/enemies/db_enemy_look.h"
#include "engine/animation/rig_data.h"
#include "support/data_test.h"

namespace {

using BossRigsTest = ShippedDataTest;

// What a class's behaviours play and listen for: an animation, and the event of it that times an attack ("" for an
// animation whose end is enough).
struct Needs {
    std::vector<std::pair<const char*, const char*>> animations;
    std::vector<const char*> bones;
};

const Needs kCharge{{{"skill1_start", ""}, {"skill1_loop", ""}, {"skill1_end", ""}, {"skill2", "skill2"}}, {}};

const std::map<std::string, Needs> kClasses{
    {"Act1_Golem1", {kCharge.animations, {"forearm_l"}}},
    {"Act28_Orc10", {kCharge.animations, {"forearm_l"}}},
    {"Act1_Troll1", {kCharge.animations, {"forearm_r"}}},
    {"Act18_Troll6", {kCharge.animations, {"forearm_r"}}},
    {"Act1_Worm1", {{{"attack", "skill"}}, {}}},
    {"Act10_Worm3", {{{"attack", "skill"}}, {}}},
    {"Act4_Boar1", {{{"walk", ""}, {"skill_start", ""}, {"skill_loop", ""}, {"skill_end", ""}}, {}}},
};

bool HasEvent(const RigAnimation& animation, std::string_view event) {
    return std::ranges::any_of(animation.events, [&](const RigAnimation::Mark& mark) { return mark.name == event; });
}

// A missing animation or event would leave a boss standing for good, so every boss row's rig is checked against what
// its class plays, and so are the parts that all bosses share.
TEST_F(BossRigsTest, EveryBossRigHasWhatItsClassPlays) {
    int bosses = 0;
    for (const Shared<DBEnemyLook>& row : DBHelper::GetList<DBEnemyLook>()) {
        const auto needs = kClasses.find(row->enemy_class);
        if (needs == kClasses.end()) continue;
        SCOPED_TRACE(row->name_code);
        ++bosses;
        const RigData* rig = RigData::Load(row->rig);
        ASSERT_TRUE(rig);
        std::vector<std::pair<const char*, const char*>> animations = needs->second.animations;
        for (const char* shared : {"idle", "run", "hitted", "die"}) animations.emplace_back(shared, "");
        for (const auto& [name, event] : animations) {
            const RigAnimation* animation = rig->FindAnimation(name);
            EXPECT_TRUE(animation) << name;
            if (animation && *event) EXPECT_TRUE(HasEvent(*animation, event)) << name << " fires " << event;
        }
        for (const char* bone : needs->second.bones) EXPECT_NE(rig->FindBone(bone), RigData::kNone) << bone;
        if (!row->skin.empty()) EXPECT_NE(rig->FindSkin(row->skin), RigData::kNone) << row->skin;
    }
    EXPECT_GE(bosses, 9);

    const struct {
        const char *rig, *animation, *event, *bone;
    } kShared[] = {{"Bosses/BossAppear_front", "Icon_BossAppear_front", "Appear", nullptr},
                   {"Bosses/BossAppear_back", "Icon_BossAppear_back", nullptr, nullptr},
                   {"Bosses/Boss_Aim_PunchSkill", "Boss_Aim_PunchSkill", "Lock_Aim", "Aim_target"},
                   {"Bosses/Dust_Boss", "Dust_Boss", nullptr, nullptr},
                   {"Bosses/BossLaser", "aim", nullptr, "Aim_target"},
                   {"Bosses/BossLaser", "lock", nullptr, nullptr},
                   {"Bosses/BossLaser", "fire", nullptr, nullptr},
                   {"Bosses/BossLaser", "fade", nullptr, nullptr},
                   {"Bosses/BossTeleport", "flash_in", nullptr, nullptr},
                   {"Bosses/BossTeleport", "flash_out", nullptr, nullptr}};
    for (const auto& part : kShared) {
        SCOPED_TRACE(part.rig);
        const RigData* rig = RigData::Load(part.rig);
        ASSERT_TRUE(rig);
        const RigAnimation* animation = rig->FindAnimation(part.animation);
        ASSERT_TRUE(animation);
        if (part.event) EXPECT_TRUE(HasEvent(*animation, part.event));
        if (part.bone) EXPECT_NE(rig->FindBone(part.bone), RigData::kNone);
    }
    // The beam hurts only while "fire" keys its area on.
    const RigData* laser = RigData::Load("Bosses/BossLaser");
    ASSERT_NE(laser->FindArea("beam"), RigData::kNone);
    EXPECT_TRUE(std::ranges::any_of(laser->FindAnimation("fire")->areas,
                                    [&](const auto& span) { return span.area == laser->FindArea("beam"); }));
}

}  // namespace
