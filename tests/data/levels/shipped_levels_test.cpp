/*
 * Checks the game's own level data as a whole: that worlds, level files, maps, pictures, texts and
 * enemy looks fit together. Levels are found by name through LevelFiles, either as text that a
 * test parses into a RoomModel or as a finished record. Most tests then walk from the room to its
 * zones, waves, subwaves and enemy groups. Two shorter tests cover names that must find no level
 * and the target places of the defence formations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/levels/defense_formation_config.h"
#include "data/levels/enemy_zone_model.h"
#include "data/levels/level_files.h"
#include "engine/animation/rig_data.h"
#include "engine/assets/package.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/world_scale.h"
#include "home/world_map/world_texts.h"
#include "level_log.h"
#include "support/data_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

using LevelFilesTest = EngineTest;
using ShippedWorldsTest = ShippedDataTest;

// A world that opens must be whole, and a level beyond the last that opens could never be played.
TEST_F(ShippedWorldsTest, EveryWorldThatOpensHasItsLevelMapPictureAndTexts) {
    // Sets the range for both loops below. The lower bound of 3 keeps the test from passing with
    // next to nothing checked.
    const int last = GameUtils::GetMaxWorldAvail();
    ASSERT_GE(last, 3);
    for (int index = 1; index <= last; ++index) {
        SCOPED_TRACE(index);
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(index);
        ASSERT_TRUE(world);
        EXPECT_EQ(world->type, "story");
        // The file's number and the world stored inside it are separate facts, so the record is
        // loaded by the first and then compared with the second.
        const Shared<RoomModel> level =
            LevelFiles::LoadLevelRecord(fmt::format("LevelDesign/Level/StoryMode/Map{}", index));
        ASSERT_TRUE(level) << "no level file StoryMode/Map" << index;
        EXPECT_EQ(level->m_WorldID, index);
        EXPECT_TRUE(Templates::Find("LevelDesign/Level/StoryMode/Map" + std::to_string(index)));
        EXPECT_TRUE(Templates::Find("LevelDesign/MapDesign/" + EnumName(level->m_MapType)))
            << EnumName(level->m_MapType);
        EXPECT_TRUE(Templates::Find(WorldTexts::ArtPath(*world))) << "no picture " << world->name_code;
        EXPECT_NE(LanguageUtils::GetLocalizeString(fmt::format("WORLD_{}", index), "", LanguageCategory::Home), "");
        EXPECT_NE(
            LanguageUtils::GetLocalizeString(fmt::format("story_chap_{}", index), "", LanguageCategory::ChapStory), "");
    }
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        // Both sides go through Package::Key, so that the names are compared in the same form.
        // Levels outside story mode are skipped, as the limit applies to story worlds.
        if (!Package::Key(name).starts_with(Package::Key("LevelDesign/Level/StoryMode/"))) continue;
        EXPECT_LE(LevelFiles::LoadLevelRecord(name)->m_WorldID, last)
            << name << " lies beyond max_world, the last world that opens";
    }
}

// Every level that the game ships reads without a warning into rounds that can be played.
TEST_F(LevelFilesTest, EveryLevelReadsIntoPlayableRounds) {
    const std::vector<std::string> names = LevelFiles::AllLevelNames();
    // Asks for known levels first, because the loop below would pass without checking anything if
    // the list of names were empty.
    for (int world = 1; world <= 3; ++world)
        EXPECT_THAT(names, Contains(fmt::format("LevelDesign/Level/StoryMode/Map{}", world)));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::optional<std::string> data = LevelFiles::FindLevelData(name);
        ASSERT_TRUE(data);
        // A new log for each level, so that a warning counts against the level that caused it.
        WarningLog log;
        RoomModel room;
        ASSERT_TRUE(room.ParseData(*data));
        EXPECT_THAT(log.Lines(), IsEmpty());
        EXPECT_GT(room.m_WorldID, 0);
        EXPECT_NE(room.m_TimeMode, TimeMode::None);
        ASSERT_FALSE(room.m_ListZoneData.empty());
        for (const Shared<EnemyZoneModel>& zone : room.m_ListZoneData) {
            // A boss wave made from defaults starts at 0, so this also catches a zone whose text
            // gave none.
            EXPECT_GT(zone->m_BossWaveData->m_StartTime, 0);
            ASSERT_FALSE(zone->m_EXPDropChance.empty());
            // Rates must rise strictly in the file itself, since reading does not sort them. 80
            // then 100 passes, while two equal rates fail. A single entry has nothing to be
            // compared with.
            for (size_t i = 1; i < zone->m_EXPDropChance.size(); ++i)
                EXPECT_GT(zone->m_EXPDropChance[i].rate, zone->m_EXPDropChance[i - 1].rate);
            // The boss wave may be without subwaves only where the zone skips it. Its start time
            // is required either way.
            if (!zone->IS_SKIP_BOSS_WAVE) EXPECT_FALSE(zone->m_BossWaveData->m_ListSubwaveData.empty());
            // Goes over pointers to the three lists so that none is copied. The boss wave is not
            // among them, so its groups are not held to having a formation.
            for (const auto* waves : {&zone->m_ListWaveData, &zone->m_ListBigWaveData, &zone->m_ListEliteData})
                for (const auto& wave : *waves)
                    for (const auto& subwave : wave->m_ListSubwaveData)
                        for (const auto& group : subwave->m_ListGroupData) EXPECT_FALSE(group->m_FormationPos.empty());
        }
    }
}

// Walks the story levels from 1 up to the first number without a file, so a gap in the numbering
// ends the loop early.
TEST_F(LevelFilesTest, StoryWorldsPlayOnTheirOwnMapWithAHugeWaveAndElitesInEveryRound) {
    int world = 1;
    for (std::optional<std::string> data;
         (data = LevelFiles::FindLevelData(fmt::format("leveldesign/level/storymode/map{}", world))); ++world) {
        SCOPED_TRACE(world);
        RoomModel room;
        ASSERT_TRUE(room.ParseData(*data));
        EXPECT_EQ(room.m_WorldID, world);
        EXPECT_EQ(room.m_ListZoneData.size(), 3u);
        // Ties the order of MapPartType to the worlds: world 1 needs the map type with value 0,
        // world 2 the one with value 1. Inserting a value in the middle of the enum breaks this.
        EXPECT_EQ(room.m_MapType, static_cast<MapPartType>(world - 1));
        for (const Shared<EnemyZoneModel>& zone : room.m_ListZoneData) {
            EXPECT_FALSE(zone->m_ListBigWaveData.empty());
            EXPECT_FALSE(zone->m_ListEliteData.empty());
            // Looks at the very first group, so a story round needs a subwave with a group in its
            // boss wave, and the boss has to come first.
            EXPECT_TRUE(zone->m_BossWaveData->m_ListSubwaveData[0]->m_ListGroupData[0]->IsBossGroup());
        }
    }
    // The counter ends one past the last level found, so a value above 4 means that levels 1 to 4
    // were all read.
    EXPECT_GT(world, 4) << "the first four worlds have their levels";
}

// A level never sends an enemy that nobody has drawn: a rig, or the flip-books of a frame-drawn kind.
TEST_F(LevelFilesTest, EveryEnemyThatALevelSendsHasALook) {
    // Sets, so that a kind sent by many levels is looked up once, after all levels have been read.
    std::set<std::string> kinds, bosses;
    for (const std::string& name : LevelFiles::AllLevelNames()) {
        SCOPED_TRACE(name);
        RoomModel room;
        ASSERT_TRUE(room.ParseData(LevelFiles::FindLevelData(name).value_or("")));
        for (const Shared<EnemyZoneModel>& zone : room.m_ListZoneData) {
            // Copies the list of pointers before adding the other waves to it, which leaves the
            // zone's own list as it was.
            std::vector<Shared<EnemyWaveModel>> waves = zone->m_ListWaveData;
            waves.insert(waves.end(), zone->m_ListBigWaveData.begin(), zone->m_ListBigWaveData.end());
            waves.insert(waves.end(), zone->m_ListEliteData.begin(), zone->m_ListEliteData.end());
            if (zone->m_BossWaveData) waves.push_back(zone->m_BossWaveData);
            for (const auto& wave : waves)
                for (const auto& subwave : wave->m_ListSubwaveData)
                    for (const auto& group : subwave->m_ListGroupData) {
                        // A group sends either a boss or an enemy, and only the matching class
                        // field is meaningful. An enemy with a skin needs a template of its own,
                        // named by class and skin: act2_wolf1 in xmas is looked up as
                        // act2_wolf1_xmas.
                        if (group->IsBossGroup()) {
                            bosses.insert(EnumName(group->m_BossClass));
                        } else {
                            kinds.insert(EnumName(group->m_EnemyClass));
                            if (!group->m_SkinName.empty())
                                EXPECT_TRUE(
                                    Templates::Find(fmt::format("Prefabs/GamePlay/Characters/Enemy/{}_{}",
                                                                EnumName(group->m_EnemyClass), group->m_SkinName)))
                                    << name << " sends " << EnumName(group->m_EnemyClass) << " in the skin "
                                    << group->m_SkinName << ", which its look does not list";
                        }
                    }
        }
    }
    ASSERT_GE(kinds.size(), 15u) << "five kinds or more in each world";
    ASSERT_FALSE(bosses.empty());
    // Either look is enough. A frame-drawn kind is recognised by its sprite ending in _Normal.
    for (const std::string& kind : kinds)
        EXPECT_TRUE(RigData::Find("Enemies/" + kind) || Sprite::Find("Enemies/" + kind + "_Normal")) << kind;
    for (const std::string& boss : bosses)
        EXPECT_TRUE(Templates::Find("Prefabs/GamePlay/Characters/Boss/" + boss)) << boss;
}

TEST_F(LevelFilesTest, NamesOutsideTheLevelsFindNothing) {
    // The second name would lead to the real Map1 if its ".." were resolved, so names have to be
    // refused as they are written. Both lookups must come back empty for each name.
    for (const char* name : {"LevelDesign/Level/StoryMode/Map99", "LevelDesign/Level/../Level/StoryMode/Map1",
                             "Prefabs/StoryMode/Map1", "LevelDesign/Level//etc/passwd"})
        EXPECT_FALSE(LevelFiles::FindLevelData(name) || LevelFiles::LoadLevelRecord(name)) << name;
}

TEST_F(LevelFilesTest, EachDefenceFormationPlacesItsTargetsInsideItsArea) {
    const std::vector<std::pair<DefenseFormationType, size_t>> targets = {
        {DefenseFormationType::Default, 1},          {DefenseFormationType::Horizontal2, 2},
        {DefenseFormationType::Vertical2, 2},        {DefenseFormationType::Triangular, 3},
        {DefenseFormationType::TriangularInvert, 3}, {DefenseFormationType::Square, 4}};
    for (const auto& [type, count] : targets) {
        SCOPED_TRACE(EnumName(type));
        const Shared<DefenseFormationConfig> formation = LoadDefenseFormation(type);
        ASSERT_TRUE(formation);
        EXPECT_EQ(formation->defenseLocations.size(), count);
        // The area is centred on the origin and given by half sizes, so a place may lie on either
        // side of it and exactly on the edge.
        for (const Vec2 place : formation->defenseLocations) {
            EXPECT_LE(std::abs(place.x), formation->maxHalfWidth);
            EXPECT_LE(std::abs(place.y), formation->maxHalfHeight);
        }
    }
}

}  // namespace
