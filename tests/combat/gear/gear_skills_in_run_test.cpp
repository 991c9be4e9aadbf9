// Each skill that gear gives, from a piece worn in the save, in a real story run: the hero comes into the run with it
// and it acts there.

#include <gtest/gtest.h>

#include "combat/gear/arrow_rain_skill.h"
#include "combat/gear/pirate_cannon.h"
#include "combat/gear/pirate_cannon_ball.h"
#include "combat/gear/pirate_cannon_skill.h"
#include "combat/gear/radiation_ring.h"
#include "combat/gear/radiation_skills.h"
#include "combat/gear/stop_barrier.h"
#include "combat/gear/stop_barrier_skill.h"
#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/save/user_data.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/scenes/scene_config.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"

namespace {

// Each row becomes one test: the piece is saved as worn, a story run is started, and `acts` is
// polled after each frame until it first gives true. It takes the skill controller so that a row
// can look into its skill's own objects; rows that count spawned prefabs ignore it.
struct WornGear {
    const char* item;
    int rarity;
    EquipmentSlot slot;
    // All of these must be on the hero and active at the end, but one `acts` answers for the whole
    // row: for FalloutBoots a ring from either of its two skills will do.
    std::vector<EquipmentPerkSkill> skills;
    // Whether the skill is acting now.
    bool (*acts)(HeroSkillController& skills);
    bool walks = false;  // the player steers meanwhile
};

void PrintTo(const WornGear& row, std::ostream* out) {
    *out << row.item;
}

// Casting to a reference throws std::bad_cast if the skill is of another class, so a wrong type
// fails the test. The skill itself must exist, which the test asserts before it polls `acts`.
template <class Skill>
Skill& Of(HeroSkillController& skills, EquipmentPerkSkill kind) {
    return dynamic_cast<Skill&>(*skills.GetSkill(EnumName(kind)));
}

// Counts the instances of a prefab that are out of the pool now. The path must name a known
// template, since the result of Find is dereferenced at once.
int Out(const char* path) {
    return Pool::SpawnedCount(*Templates::Find(path));
}

const WornGear kWornGear[] = {
    {"StormGrips",
     3,
     EquipmentSlot::gloves,
     {EquipmentPerkSkill::ArrowRain},
     [](HeroSkillController&) { return Out(ArrowRainSkill::kRainPath) > 0; }},
    {"FrostwardBelt",
     2,
     EquipmentSlot::belt,
     {EquipmentPerkSkill::StopBarrier},
     [](HeroSkillController& skills) {
         return Of<StopBarrierSkill>(skills, EquipmentPerkSkill::StopBarrier).m_StopBarrier->IS_ACTIVE;
     }},
    {"RadiantHelm",
     2,
     EquipmentSlot::helmet,
     {EquipmentPerkSkill::RadiationIdle},
     [](HeroSkillController& skills) {
         return Of<RadiationFollowSkill>(skills, EquipmentPerkSkill::RadiationIdle).m_RadiationInstance->IS_ACTIVE;
     }},
    {"FalloutBoots",
     3,
     EquipmentSlot::boots,
     {EquipmentPerkSkill::RadiationMove, EquipmentPerkSkill::RadiationKill},
     [](HeroSkillController&) { return Out(RadiationSeparateSkill::kRingPath) > 0; },
     true},
    {"CorsairCoat",
     2,
     EquipmentSlot::armor,
     {EquipmentPerkSkill::PirateCannon},
     [](HeroSkillController& skills) {
         const auto& cannons = Of<PirateCannonSkill>(skills, EquipmentPerkSkill::PirateCannon).m_Cannons;
         // The empty check has to come first, as front() needs an element. A standing cannon isn't
         // enough: a ball must be out too.
         return !cannons.empty() && cannons.front()->IS_ACTIVE && Out(PirateCannonBall::kPath) > 0;
     }},
};

class GearSkillsInRunTest : public ShippedDataTest, public ::testing::WithParamInterface<WornGear> {
protected:
    // The save and the run's mode are set before the scene loads. The run data is a singleton that
    // outlives a test, so its mission data is cleared here.
    GearSkillsInRunTest() {
        CreatePlayer();
        UserData::SaveIsFinishTut(true);
        GameDataManager& run = GameDataManager::getInstance();
        run.m_GameMode = GameMode::StoryMode;
        run.m_GameplayType = PlayType::Standard;
        run.ClearMissionData();
    }

    ~GearSkillsInRunTest() override {
        // These flags are static, so a value left by this run would carry over into the next test.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static void Wear(const WornGear& row) {
        // The uid "worn" ties the two records together: the item is stored under it, and the
        // loadout's slot then refers to it. The changed loadout has to be stored as well.
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
            .uid = "worn", .playerUid = kPlayerId, .level = 1, .rarity = row.rarity, .e_name_code = row.item}));
        const auto loadout = DBHelper::GetPlayerEquipment();
        loadout->SetItem(row.slot, "worn");
        DBHelper::AddNewItem(loadout);
    }
};

TEST_P(GearSkillsInRunTest, TheWornPiecesSkillComesWithTheHeroAndActsInTheRun) {
    const WornGear& row = GetParam();
    Wear(row);
    // The world is saved and the gear worn before the load, so that the scene starts with both in
    // place.
    UserData::SaveCurWorldID(1);
    Scenes::Load(SceneConfig::SCENE_STORY_MODE);
    RunFrames(2);
    SceneStoryMode* scene = SceneStoryMode::GetInstance();
    ASSERT_TRUE(scene && scene->m_Hero);
    HeroController& hero = *scene->m_Hero;
    // Up to 40 seconds of a real run follow, and a hero killed by its enemies could end them
    // before a slow skill acts.
    hero.IS_IMMORTAL = true;
    HeroSkillController& skills = *hero.m_SkillsController;
    for (const EquipmentPerkSkill kind : row.skills) {
        const HeroActiveSkill* skill = skills.GetSkill(EnumName(kind));
        ASSERT_TRUE(skill) << EnumName(kind);
        EXPECT_EQ(skill->m_Hero.Get(), &hero) << EnumName(kind);
    }
    bool acted = false;
    // One pass is one frame of 1/60 s, so the wait is about 2400 frames at most and ends with the
    // first frame on which the skill acts.
    for (float seconds = 0; seconds < 40 && !acted; seconds += 1.0f / 60) {
        if (row.walks && hero.m_HeroControlEventHandler) {
            HeroControlEventHandler& input = *hero.m_HeroControlEventHandler;
            // The direction turns by 40 degrees a second, a full circle in 9 seconds, so the hero
            // keeps moving without walking off in one line.
            input.m_AxisVector = FromAngle(seconds * 40);
            input.m_AxisX = input.m_AxisVector.x;
        }
        RunFrames();
        acted = row.acts(skills);
    }
    EXPECT_TRUE(acted);
    for (const EquipmentPerkSkill kind : row.skills)
        EXPECT_TRUE(skills.GetSkill(EnumName(kind))->m_Active) << EnumName(kind);
}

INSTANTIATE_TEST_SUITE_P(EveryPieceWithASkill, GearSkillsInRunTest, ::testing::ValuesIn(kWornGear));

}  // namespace
