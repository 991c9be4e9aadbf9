/*
 * Checks boss rigs and boss rows as data, without fighting anyone. The first test builds bosses
 * from the look table through their prefabs and compares what each one declares with the
 * animations, events, bones, areas and skins its rig holds. The second registers templates from
 * altered copies of the golem's row to see tuning values arrive or be refused with an error. The
 * last holds the rigs that bosses share to a fixed table, since no single row names them.
 */
#include "boss_fight_fixture.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "data/enums/boss_name_code.h"
#include "enemies/bosses/charge_and_shoot_bosses.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/units/enemy_templates.h"
#include "engine/animation/rig_data.h"
#include "engine/reflect/json.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"

namespace {

using BossRigsTest = BossFightTest;

// Matches the exact name anywhere in the animation; when the mark falls is not looked at.
bool HasEvent(const RigAnimation& animation, std::string_view event) {
    return std::ranges::any_of(animation.events, [&](const RigAnimation::Mark& mark) { return mark.name == event; });
}

// A missing animation or event would leave a boss standing for good. Every boss row is built as its wave builds it, and
// its rig is held to what the boss and each of its behaviours declare they will play, listen for and aim with.
TEST_F(BossRigsTest, EveryBossRigHasWhatItsBehavioursDeclare) {
    int bosses = 0;
    for (const Shared<DBEnemyLook>& row : DBHelper::GetList<DBEnemyLook>()) {
        // The look table holds other enemies too; a row counts as a boss only when its code parses
        // as a boss name.
        if (!ParseEnum<BossNameCode>(row->name_code)) continue;
        SCOPED_TRACE(row->name_code);
        ++bosses;
        Node& built = Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/" + row->name_code).Instantiate();
        const Ref<BossController> boss = built.Get<BossController>();
        ASSERT_TRUE(boss) << "a boss row names a boss class";
        const RigData* rig = RigData::Load(row->rig);
        ASSERT_TRUE(rig);
        const RigNeeds needs = boss->DeclaredRig();
        // The loops below pass on empty lists, so this floor keeps a boss that declares next to
        // nothing from slipping through.
        EXPECT_GE(needs.animations.size(), 5u) << "its behaviours declare what they play";
        for (const RigNeeds::Animation& wanted : needs.animations) {
            const RigAnimation* animation = rig->FindAnimation(wanted.name);
            EXPECT_TRUE(animation) << wanted.name;
            // A failed EXPECT does not stop the test, so the pointer is tested again before use.
            // An empty event means that only the animation itself is needed.
            if (animation && !wanted.event.empty())
                EXPECT_TRUE(HasEvent(*animation, wanted.event)) << wanted.name << " fires " << wanted.event;
        }
        for (const std::string& bone : needs.bones) EXPECT_NE(rig->FindBone(bone), RigData::kNone) << bone;
        for (const RigNeeds::HurtArea& area : needs.areas) {
            // An animation's spans refer to an area by index, so the name is resolved here and the
            // index compared below.
            const int index = rig->FindArea(area.name);
            EXPECT_NE(index, RigData::kNone) << area.name;
            const RigAnimation* animation = rig->FindAnimation(area.animation);
            EXPECT_TRUE(animation &&
                        std::ranges::any_of(animation->areas, [&](const auto& span) { return span.area == index; }))
                << area.animation << " switches " << area.name << " on";
        }
        if (!row->skin.empty()) EXPECT_NE(rig->FindSkin(row->skin), RigData::kNone) << row->skin;
        for (const std::string& skin : row->skins) EXPECT_NE(rig->FindSkin(skin), RigData::kNone) << skin;
        built.Destroy();
    }
    // Guards against a table that loads empty or codes that stop parsing, when the loop would
    // check nothing and still pass.
    EXPECT_GE(bosses, 9);
}

// A boss row tunes its class without a build: the values reach the behaviours the class builds from them, and a key
// that the class does not have, or a value of the wrong kind, is told of and changes nothing.
TEST_F(BossRigsTest, ARowsTuningReachesItsBehavioursAndABadOneIsToldOf) {
    // Taken by value, so that the tuning set here stays out of the shared table row.
    DBEnemyLook row = *DBHelper::GetItemById<DBEnemyLook>("act1_golem1");
    row.tuning = Json::Parse(R"({"m_PunchSpeedModifier": 4, "m_PunchAnimationName": "skill1"})");
    const auto build = [](const DBEnemyLook& tuned) -> Act1_Golem1& {
        static int built = 0;
        const std::string path = fmt::format("Test/TunedGolem{}", ++built);
        // The builder holds its own copy of the row, because the caller's tuning is overwritten
        // for each bad case. The static counter gives every build a path of its own, TunedGolem1
        // for the good row and 2 to 4 for the bad ones.
        Templates::Register(path, [tuned](Node& root) { EXPECT_TRUE(BuildEnemy(root, tuned)); });
        return *Prefab<>::Load(path).Instantiate().Get<Act1_Golem1>();
    };
    Act1_Golem1& golem = build(row);
    EXPECT_FLOAT_EQ(golem.m_PunchSpeedModifier, 4);
    ASSERT_TRUE(golem.m_PunchBehavior);
    // The boss's field could be right while the behaviour was built from the untuned value, so
    // both are compared.
    EXPECT_FLOAT_EQ(golem.m_PunchBehavior->punchSpeedModifier, 4);
    EXPECT_TRUE(TakeErrors().empty());

    // In turn: an unknown key, text where a number belongs, and an array instead of an object.
    for (const char* bad : {R"({"m_NoSuchValue": 1})", R"({"m_PunchSpeedModifier": "fast"})", "[1]"}) {
        SCOPED_TRACE(bad);
        row.tuning = Json::Parse(bad);
        // 2.5 is what the field holds when no tuning is applied.
        EXPECT_FLOAT_EQ(build(row).m_PunchSpeedModifier, 2.5f);
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        for (const std::string& error : errors)
            EXPECT_NE(error.find("act1_golem1: tuning"), std::string::npos) << error;
    }
}

// The parts that every boss template shares.
TEST_F(BossRigsTest, TheSharedBossPartsHaveTheirAnimationsEventsAndBones) {
    // A null event or bone means that none is required. A rig with several animations has one
    // entry for each.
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
        // Must stop the test here, as the event check below dereferences the animation.
        ASSERT_TRUE(animation);
        if (part.event) EXPECT_TRUE(HasEvent(*animation, part.event));
        if (part.bone) EXPECT_NE(rig->FindBone(part.bone), RigData::kNone);
    }
    // The beam hurts only while "fire" keys its area on.
    const RigData* laser = RigData::Load("Bosses/BossLaser");
    // The laser rig and its "fire" animation are used without a null check because their entries
    // in the table above have already been asserted.
    ASSERT_NE(laser->FindArea("beam"), RigData::kNone);
    EXPECT_TRUE(std::ranges::any_of(laser->FindAnimation("fire")->areas,
                                    [&](const auto& span) { return span.area == laser->FindArea("beam"); }));
}

}  // namespace
