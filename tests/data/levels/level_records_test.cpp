/*
 * Builds level records in code or from short JSON texts and checks how they are written, read,
 * given defaults and copied. FullGroup and FullZone supply well-filled records for the round trip
 * and the key order, while the later tests read small texts that each show a rule or a fault.
 * Reading and cloning are kept apart on purpose: ParseData mostly stores what the text says, and
 * Clone brings values into range. A WarningLog stands in for the log wherever a test counts
 * warnings or expects none, so it has to be alive before the text is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/catalogue/worlds/room_model.h"
#include "data/levels/enemy_zone_model.h"
#include "data/levels/item_model.h"
#include "data/levels/room_lists.h"
#include "engine/reflect/json_value.h"
#include "level_log.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Keeps the order in which Members() yields the keys, because the key tests compare that order and
// not just the set of names.
std::vector<std::string> Keys(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.Members()) keys.push_back(key);
    return keys;
}

// Gives most fields a value other than the one an absent key would leave, so that a key lost in
// writing or reading shows in the round trip. m_BossClass stays at its default.
Shared<EnemyGroupModel> FullGroup() {
    auto group = MakeShared<EnemyGroupModel>();
    group->m_EnemyClass = EnemyNameCode::act2_wolf1;
    group->m_DelayTime = 1.5f;
    group->m_NumberEnemy = 4;
    group->m_DeltaTime = 0.25f;
    group->m_PositionSpawn = {2, -3};
    group->m_HasHPShield = true;
    group->m_HPShieldScale = 2;
    group->m_HPShieldAbsorbtion = 0.3f;
    group->m_DmgShootShieldBoost = 0.1f;
    group->m_DmgMeleeShieldBoost = 0.2f;
    group->m_SpeedShieldBoost = 1.5f;
    group->m_SkinName = "xmas";
    group->m_UseConfigDefenseSpeedMultiplier = true;
    group->m_MitosisCount = 2;
    group->m_MitosisHPScale = 0.4f;
    group->m_MitosisDmgShootScale = 0.6f;
    group->m_MitosisDmgMeleeScale = 0.7f;
    group->m_MitosisSpeedScale = 1.2f;
    // Time 2 and value 0.5 differ from the 1 and 1 that a reader fills in for an effect of type 1
    // without these keys.
    group->m_DmgEffectOnDeath = {.m_Type = DamEffect::Ice, .m_EffectTime = 2, .m_EffectValue = 0.5f};
    group->m_GroundBulletCount = 6;
    group->m_HaveImmortalShield = true;
    // Duration and cooldown are above zero here because the reader replaces others: a cooldown of
    // 0 becomes 3 and a duration of -2 becomes 1.
    group->m_ImmortalShieldDuration = 2;
    group->m_ImmortalShieldCD = 5;
    group->m_ImmortalShieldDelay = 1;
    // Positions are stored as two parallel lists, so these two points become the x values 0 and 1
    // and the y values 0 and 0.5.
    group->m_FormationPos = {{0, 0}, {1, 0.5f}};
    return group;
}

// Puts the same subwave object into all five waves: two normal, one big, one elite and one boss. A
// change to it through one wave would show in the others.
Shared<EnemyZoneModel> FullZone() {
    auto subwave = MakeShared<EnemySubwaveModel>();
    subwave->m_SubWaveNumber = 2;
    subwave->m_DelayTime = 3;
    // Must be at least 1 for the round trip: a written 0 reads back as 1, and the two texts would
    // then differ.
    subwave->m_LimitEnemies = 12;
    subwave->m_DeltaTime = 1.5f;
    subwave->m_GroupsPerSpawn = 3;
    subwave->m_IsRandomSpawnPos = false;
    subwave->m_IsRootHeroPos = false;
    subwave->m_StartAngle = 90;
    subwave->m_ListGroupData = {FullGroup()};

    // Makes a new wave and new camera settings on each call, so the waves differ in type and start
    // time but share the captured subwave.
    const auto wave = [&](WaveType type, float start) {
        auto made = MakeShared<EnemyWaveModel>();
        made->m_WaveNumber = 3;
        made->m_WaveName = "Rush";
        made->m_WaveType = type;
        made->m_StartTime = start;
        // Filled by position, so the order of the members of CameraProperty matters: the 4 must
        // land in m_MinHeight, which the round trip looks up.
        made->m_CamProps = MakeShared<CameraProperty>(CameraProperty{9, 4, 0.3f, 0.2f, 0.1f});
        made->m_IsUpdateCamera = true;
        made->m_ListSubwaveData = {subwave};
        return made;
    };
    auto zone = MakeShared<EnemyZoneModel>();
    zone->m_Pos = {4, 5};
    zone->IS_SKIP_BOSS_WAVE = true;
    zone->DONT_UPDATE_CAM = true;
    zone->m_ListWaveData = {wave(WaveType::Normal, 0), wave(WaveType::Normal, 20)};
    zone->m_ListBigWaveData = {wave(WaveType::Big, 40)};
    zone->m_ListEliteData = {wave(WaveType::Elite, 30)};
    zone->m_BossWaveData = wave(WaveType::Boss, 90);
    zone->m_EXPDropChance = {{.rate = 80, .rewards = {EXPItem::Green}},
                             {.rate = 100, .rewards = {EXPItem::Blue, EXPItem::Yellow}}};
    return zone;
}

// What a record writes, it reads back: writing the copy gives the same text.
TEST(LevelRecords, EachRecordReadsWhatItWrites) {
    // Lives to the end of the test, so the final check for no warnings covers the zone, the room
    // and the item together.
    WarningLog log;
    const Shared<EnemyZoneModel> zone = FullZone();
    const std::string text = zone->ConvertToJSON().Dump();
    EnemyZoneModel read;
    read.ParseData(text);
    // Equal text covers all written keys at once, but it would also pass if writer and reader
    // mixed up the same two fields. The checks that follow therefore look at single fields by
    // value.
    EXPECT_EQ(read.ConvertToJSON().Dump(), text);
    ASSERT_EQ(read.m_ListWaveData.size(), 2u);
    // The two normal waves differ only in their start times, 0 and 20, so this also proves that
    // the list keeps its order.
    EXPECT_EQ(read.m_ListWaveData[1]->m_StartTime, 20);
    EXPECT_EQ(read.m_BossWaveData->m_CamProps->m_MinHeight, 4);
    const EnemyGroupModel& group = *read.m_BossWaveData->m_ListSubwaveData[0]->m_ListGroupData[0];
    EXPECT_EQ(group.m_SkinName, "xmas");
    EXPECT_EQ(group.m_DmgEffectOnDeath.m_Type, DamEffect::Ice);
    EXPECT_EQ(group.m_FormationPos.size(), 2u);
    EXPECT_EQ(group.m_FormationPos[1].y, 0.5f);

    RoomModel room;
    room.m_WorldID = 3;
    room.m_MapType = MapPartType::Bridge;
    room.m_TimeMode = TimeMode::Minutes8;
    room.m_BoxesPerSpawn = 5;
    room.m_BoxSpawnInterval = 12;
    room.m_BoxSpawnDistanceMinScale = 1;
    room.m_BoxSpawnDistanceMaxScale = 4;
    room.m_IsBlackout = true;
    // Needed for the formation below: the reader takes defense_type into account only when the
    // room is a defence mission, so without this flag Square would be lost.
    room.m_IsDefense = true;
    room.m_DefenseHPLossStandstill = true;
    room.m_DefenseFormationType = DefenseFormationType::Square;
    room.m_TrapsPerSpawn = 2;
    room.m_TrapSpawnInterval = 25;
    room.m_TrapSpawnDistanceMinScale = 0.5f;
    room.m_TrapSpawnDistanceMaxScale = 3;
    room.m_TrapConfig = {{.rate = 40, .rewards = {TrapType::SpikeTrap, TrapType::HypnoShroom}}};
    // The same zone is listed twice. Each entry is written out in full, and two zones must come
    // back.
    room.m_ListZoneData = {zone, zone};
    // False asks for the full record. True would write just the world, the map type and the time
    // mode, and the rest could not be compared.
    const std::string roomText = room.ConvertToJSON(false).Dump();
    RoomModel readRoom;
    // A room reports failure by its result as well as by a warning, so the test can stop here
    // instead of comparing a half-read room.
    ASSERT_TRUE(readRoom.ParseData(roomText));
    EXPECT_EQ(readRoom.ConvertToJSON(false).Dump(), roomText);
    EXPECT_EQ(readRoom.m_DefenseFormationType, DefenseFormationType::Square);
    EXPECT_EQ(readRoom.m_ListZoneData.size(), 2u);

    const ItemInGame::ItemModel item{.m_Pos = {1.5f, -2}, .m_ItemType = ItemInGame::ItemType::ItemSpeed};
    ItemInGame::ItemModel readItem;
    readItem.ParseData(item.ToJSON().Dump());
    EXPECT_EQ(readItem.m_Pos, item.m_Pos);
    EXPECT_EQ(readItem.m_ItemType, ItemInGame::ItemType::ItemSpeed);
    // The item keeps the text that it was read from, next to the fields taken from it.
    EXPECT_EQ(readItem.m_Data, item.ToJSON().Dump());
    EXPECT_THAT(log.Lines(), IsEmpty());
}

// ElementsAre compares position by position, so moving a key in a writer fails here even though
// the reading would still work. Default-built records do for most types, since their keys are
// written even when the values are defaults.
TEST(LevelRecords, KeysAreWrittenInTheirOrder) {
    const Shared<EnemyZoneModel> zone = FullZone();
    EXPECT_THAT(Keys(zone->ConvertToJSON()),
                ElementsAre("x", "y", "SkipBossWave", "DontUpdateCam", "ListWaveData", "ListBigWaveData",
                            "ListEliteData", "BossWaveData", "ListEXPChance"));
    EXPECT_THAT(Keys(zone->m_BossWaveData->ConvertToJSON()),
                ElementsAre("WaveNumber", "WaveName", "WaveType", "ListSubwaveData", "StartTime", "CamProps",
                            "IsUpdateCamera"));
    EXPECT_THAT(Keys(EnemySubwaveModel().ConvertToJSON()),
                ElementsAre("SubWaveNumber", "Delay", "IsRandomPos", "StartAngle", "LimitEnemies", "GroupsPerSpawn",
                            "DeltaTime", "IsRootHeroPos", "ListGroupData"));
    EXPECT_THAT(Keys(CameraProperty().ConvertToJSON()),
                ElementsAre("CameraWidth", "MinHeight", "Damping", "DeltaX", "DeltaY"));
    // Needs the filled group: e_skin_name is written only for a group that has a skin, as the
    // check on an empty group shows.
    EXPECT_THAT(
        Keys(FullGroup()->ConvertToJSON()),
        ElementsAre("EnemyClass", "BossClass", "DelayTime", "DeltaTime", "NumberEnemy", "x", "y",
                    "defense_config_speed_multiplier", "has_hp_shield", "hp_shield_scale", "hp_shield_absorbtion",
                    "hp_shield_dmg_melee_boost", "hp_shield_dmg_shoot_boost", "hp_shield_speed_boost", "mitosis_count",
                    "mitosis_hp_scale", "mitosis_melee_scale", "mitosis_shoot_scale", "mitosis_speed_scale",
                    "aoe_on_death_type", "aoe_on_death_effect_value", "aoe_on_death_effect_time", "ground_bullet_count",
                    "have_immortal_shield", "immortal_shield_cd", "immortal_shield_duration", "immortal_shield_delay",
                    "e_skin_name", "FormationPosX", "FormationPosY"));
    EXPECT_FALSE(EnemyGroupModel().ConvertToJSON().Has("e_skin_name"));
    EXPECT_THAT(Keys(ItemInGame::ItemModel().ToJSON()), ElementsAre("x", "y", "type"));

    EXPECT_THAT(Keys(RoomModel().ConvertToJSON(true)), ElementsAre("act_number", "map_type", "time_mode"));
    // Enums are written by name and not by number. A newly built room has no map type or time
    // mode, hence None for both.
    EXPECT_EQ(RoomModel().ConvertToJSON(true).Dump(), R"({"act_number":0,"map_type":"None","time_mode":"None"})");
    EXPECT_THAT(Keys(RoomModel().ConvertToJSON(false)),
                ElementsAre("act_number", "map_type", "time_mode", "ListZoneData", "boxSpawnInterval", "boxesPerSpawn",
                            "IsGenerateStartEXP", "boxMaxDistance", "boxMinDistance", "blackout", "defense",
                            "defense_type", "defense_hp_loss_standstill", "trapSpawnInterval", "trapsPerSpawn",
                            "trapMaxDistance", "trapMinDistance", "trap_config", "ListPlaces"));
}

// Reads each text into a new subwave, so no value can carry over from one case to the next. The
// text itself is the failure message.
TEST(LevelRecords, SubwaveKeysHaveTheirOwnDefaults) {
    struct Case {
        const char* json;
        int limit, groups, number;
        bool randomPos, rootHero;
    };
    // The enemy limit has a floor of 1, so both 0 and -3 give 1, and 5.9 drops its fraction to
    // give 5. GroupsPerSpawn has no such floor: a written 0 stays 0, while an absent key or a null
    // gives 1.
    for (const Case& c :
         {Case{"{}", 1, 1, 0, true, true},
          Case{R"({"LimitEnemies": 0, "GroupsPerSpawn": 0, "SubWaveNumber": 4})", 1, 0, 4, true, true},
          Case{R"({"LimitEnemies": -3, "IsRandomPos": false, "IsRootHeroPos": false})", 1, 1, 0, false, false},
          Case{R"({"LimitEnemies": 5.9, "GroupsPerSpawn": null})", 5, 1, 0, true, true}}) {
        EnemySubwaveModel subwave;
        // Set beforehand to tell a kept value from one read as 0: an absent Delay leaves the field
        // alone.
        subwave.m_DelayTime = 7;
        subwave.ParseData(c.json);
        EXPECT_EQ(subwave.m_LimitEnemies, c.limit) << c.json;
        EXPECT_EQ(subwave.m_GroupsPerSpawn, c.groups) << c.json;
        EXPECT_EQ(subwave.m_SubWaveNumber, c.number) << c.json;
        EXPECT_EQ(subwave.m_IsRandomSpawnPos, c.randomPos) << c.json;
        EXPECT_EQ(subwave.m_IsRootHeroPos, c.rootHero) << c.json;
        EXPECT_EQ(subwave.m_DelayTime, 7) << "kept while absent: " << c.json;
        EXPECT_EQ(subwave.m_StartAngle, 0);
        EXPECT_EQ(subwave.m_DeltaTime, 0);
        EXPECT_THAT(subwave.m_ListGroupData, IsEmpty());
    }

    // A constructed subwave has no limit, and reads back with the least one.
    EnemySubwaveModel read;
    read.ParseData(EnemySubwaveModel().ConvertToJSON().Dump());
    EXPECT_EQ(EnemySubwaveModel().ConvertToJSON()["LimitEnemies"].AsInt(), 0);
    EXPECT_EQ(read.m_LimitEnemies, 1);
}

TEST(LevelRecords, GroupReadingRules) {
    EnemyGroupModel group;
    // Cooldown 0 becomes 3, duration -2 becomes 1, and the absent delay reads as 0. Effect type 1
    // without time and value gets 1 for both. Positions are paired up to the end of the shorter
    // list, so x values 1, 2, 3 with y values 4, 5 give (1, 4) and (2, 5), and the 3 is dropped.
    group.ParseData(R"({"EnemyClass": 2, "immortal_shield_cd": 0, "immortal_shield_duration": -2,
                        "aoe_on_death_type": 1, "FormationPosX": [1, 2, 3], "FormationPosY": [4, 5]})");
    EXPECT_EQ(group.m_EnemyClass, EnemyNameCode::act1_orc2);
    EXPECT_EQ(group.m_ImmortalShieldCD, 3);
    EXPECT_EQ(group.m_ImmortalShieldDuration, 1);
    EXPECT_EQ(group.m_ImmortalShieldDelay, 0);
    EXPECT_EQ(group.m_DmgEffectOnDeath.m_Type, DamEffect::Fire);
    EXPECT_EQ(group.m_DmgEffectOnDeath.m_EffectTime, 1);
    EXPECT_EQ(group.m_DmgEffectOnDeath.m_EffectValue, 1);
    EXPECT_THAT(group.m_FormationPos, ElementsAre(Vec2(1, 4), Vec2(2, 5)));
    EXPECT_EQ(group.m_DeltaTime, 0) << "an absent number reads as 0, not as the default";
    EXPECT_EQ(group.m_SpeedShieldBoost, 0);
    EXPECT_EQ(group.m_SkinName, "");

    EnemyGroupModel noBlast;
    // With effect type 0 the time and value stay as written, even a time of -1. The count of -2
    // and the class 10000 also pass the reader unchanged, to be dealt with by Clone.
    noBlast.ParseData(R"({"aoe_on_death_type": 0, "aoe_on_death_effect_time": -1, "aoe_on_death_effect_value": 0.5,
                          "NumberEnemy": -2, "EnemyClass": 10000, "BossClass": 0})");
    EXPECT_EQ(noBlast.m_DmgEffectOnDeath.m_EffectTime, -1);
    EXPECT_EQ(noBlast.m_DmgEffectOnDeath.m_EffectValue, 0.5f);
    EXPECT_THAT(noBlast.m_FormationPos, IsEmpty());
    // Clone puts the copy right, not the source: the count rises from -2 to 1 and the class 10000
    // is replaced by act1_orc1.
    const Shared<EnemyGroupModel> spawnable = noBlast.Clone();
    EXPECT_EQ(spawnable->m_NumberEnemy, 1);
    EXPECT_EQ(spawnable->m_EnemyClass, EnemyNameCode::act1_orc1);
    EXPECT_EQ(noBlast.m_NumberEnemy, -2) << "the source stays as read";
}

TEST(LevelRecords, WavesAndZonesNormaliseTheirCopies) {
    auto wave = MakeShared<EnemyWaveModel>();
    // A delta is capped at 0.5, so 0.8 is cut and 0.3 stays. The clone points to the same camera
    // settings as its source, so normalising the copy changes the source too.
    wave->m_CamProps = MakeShared<CameraProperty>(CameraProperty{.m_DeltaX = 0.8f, .m_DeltaY = 0.3f});
    const Shared<EnemyWaveModel> copy = wave->Clone();
    EXPECT_EQ(copy->m_CamProps->m_DeltaX, 0.5f);
    EXPECT_EQ(wave->m_CamProps->m_DeltaX, 0.5f) << "the camera settings are shared";
    EXPECT_EQ(copy->m_CamProps->m_DeltaY, 0.3f);
    EnemyWaveModel bare;
    // A wave must come out of Normalize with camera settings even if none were given to it, here
    // with width 10 and damping 0.1.
    bare.Normalize();
    ASSERT_TRUE(bare.m_CamProps);
    EXPECT_EQ(bare.m_CamProps->m_CameraWidth, 10);
    EXPECT_EQ(bare.m_CamProps->m_Damping, 0.1f);

    // Opened only now, so that the count of warnings further down starts with the reading of this
    // zone.
    WarningLog log;
    EnemyZoneModel zone;
    // Rewards may be numbers or names. Both 2 and "Blue" give Blue, but names are matched by case,
    // and "blue" falls back to Green. An empty reward list still keeps its entry.
    zone.ParseData(R"({"ListEXPChance": [{"rate": 5, "rewards": [2, "Blue", "blue"]}, {"rate": 1, "rewards": []},
                                         {"rate": 3, "rewards": ["Yellow"]}]})");
    ASSERT_EQ(zone.m_EXPDropChance.size(), 3u);
    EXPECT_THAT(zone.m_EXPDropChance[0].rewards, ElementsAre(EXPItem::Blue, EXPItem::Blue, EXPItem::Green));
    const auto rates = [](const EnemyZoneModel& z) {
        std::vector<float> list;
        list.reserve(z.m_EXPDropChance.size());
        for (const auto& chance : z.m_EXPDropChance) list.push_back(chance.rate);
        return list;
    };
    EXPECT_THAT(rates(zone), ElementsAre(5, 1, 3)) << "reading keeps the file's order";
    // Sorts the drop chances by rate, 5, 1, 3 becoming 1, 3, 5, and does so in the source as well.
    // Code that holds an index into the source's list must not rely on it after a clone.
    const Shared<EnemyZoneModel> zoneCopy = zone.Clone();
    EXPECT_THAT(rates(*zoneCopy), ElementsAre(1, 3, 5));
    EXPECT_THAT(rates(zone), ElementsAre(1, 3, 5));

    // The text had no boss wave: one is made from defaults, after its reader's warning.
    ASSERT_TRUE(zone.m_BossWaveData);
    EXPECT_EQ(zone.m_BossWaveData->m_WaveNumber, 1);
    EXPECT_EQ(zone.m_BossWaveData->m_StartTime, 0);
    // Exactly one warning: the position and the wave lists are absent from the text too, but they
    // are read without complaint.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], StartsWith("Parse EnemyWaveModel Error "));

    EnemyWaveModel numberless;
    // Here the text itself can be read, so the absent WaveNumber becomes 0. The boss wave above,
    // made from defaults, has number 1 instead.
    numberless.ParseData(R"({"WaveName": "A"})");
    EXPECT_EQ(numberless.m_WaveNumber, 0);
    ASSERT_TRUE(numberless.m_CamProps);
    EXPECT_EQ(numberless.m_CamProps->m_CameraWidth, 10) << "settings from defaults, after a warning";
    EXPECT_THAT(log.Lines().back(), StartsWith("Parse CameraProperty Error "));
}

TEST(LevelRecords, TextThatCannotBeReadGivesAWarningAndKeepsWhatWasRead) {
    WarningLog log;
    EnemyGroupModel group;
    // Reading stops at the first value of the wrong kind. The class read before it stays, and the
    // fields after it keep what they had from construction.
    group.ParseData(R"({"EnemyClass": 3, "BossClass": "troll"})");
    EXPECT_EQ(group.m_EnemyClass, EnemyNameCode::act1_slime1) << "read before the fault";
    EXPECT_EQ(group.m_NumberEnemy, 1) << "never reached";
    ASSERT_EQ(log.Lines().size(), 1u);
    // Compares the whole line, which fixes its form: the record's name, the reason, and then the
    // full text that was being read.
    EXPECT_EQ(log.Lines()[0],
              "Parse EnemyGroupModel Error \"BossClass\" is not a number: \n Data: "
              R"({"EnemyClass": 3, "BossClass": "troll"})");

    // Four kinds of fault: no text, a list in place of an object, a value of the wrong type, and
    // broken JSON. None may throw out of ParseData, and the width of 7 set beforehand must survive
    // each.
    for (const char* text : {"", "[1, 2]", "{\"CameraWidth\": true}", "{not json"}) {
        CameraProperty camera{.m_CameraWidth = 7};
        EXPECT_NO_THROW(camera.ParseData(text));
        EXPECT_EQ(camera.m_CameraWidth, 7) << text;
        EXPECT_THAT(log.Lines().back(), StartsWith("Parse CameraProperty Error ")) << text;
        EXPECT_THAT(log.Lines().back(), HasSubstr(std::string(": \n Data: ") + text));
    }

    // A nested record that fails does not fail its parent.
    EnemyWaveModel wave;
    // Nested records may be given as strings that hold JSON. The first subwave, "[]", is not an
    // object and fails, yet it keeps its place in the list, so the good one is found at index 1.
    // CamProps is included because a wave without it logs a warning of its own, and the check
    // below looks at the last line.
    wave.ParseData(R"({"WaveNumber": 2, "ListSubwaveData": ["[]", "{\"SubWaveNumber\": 2}"], "StartTime": 30,
                       "CamProps": "{}"})");
    ASSERT_EQ(wave.m_ListSubwaveData.size(), 2u);
    EXPECT_EQ(wave.m_ListSubwaveData[1]->m_SubWaveNumber, 2);
    EXPECT_EQ(wave.m_StartTime, 30);
    EXPECT_THAT(log.Lines().back(), StartsWith("Parse EnemySubwaveModel Error "));

    // The zone names itself by its x first.
    const size_t before = log.Lines().size();
    EnemyZoneModel zone;
    // The position is read before the faulty list and stays at (12, 1). The boss wave comes later
    // and is not reached, so its pointer stays null; code that handles a zone after a failed read
    // has to allow for that.
    zone.ParseData(R"({"x": 12, "y": 1, "ListWaveData": "not a list"})");
    ASSERT_EQ(log.Lines().size(), before + 2);
    EXPECT_EQ(log.Lines()[before], "Parse zone data fail: 12");
    EXPECT_THAT(log.Lines()[before + 1], StartsWith("Parse EnemyZoneModel Error \"ListWaveData\" is not a list"));
    EXPECT_EQ(zone.m_Pos, Vec2(12, 1));
    EXPECT_FALSE(zone.m_BossWaveData);

    RoomModel room;
    room.m_WorldID = 4;
    // A false result does not mean an untouched room: act_number is read before the faulty zone
    // list, so the world has already changed from 4 to 2.
    EXPECT_FALSE(room.ParseData("{\"act_number\": 2, \"ListZoneData\": [1]}"));
    EXPECT_EQ(room.m_WorldID, 2);
    EXPECT_THAT(log.Lines().back(), StartsWith("Parse RoomModel Error "));

    ItemInGame::ItemModel item{.m_Pos = {1, 1}, .m_ItemType = ItemInGame::ItemType::ItemSpeed};
    const size_t quiet = log.Lines().size();
    // The x of 3 is stored, then "up" stops the reading, so y stays 1 and the type that follows is
    // not looked at.
    item.ParseData(R"({"x": 3, "y": "up", "type": 0})");
    EXPECT_EQ(item.m_Pos, Vec2(3, 1));
    EXPECT_EQ(item.m_ItemType, ItemInGame::ItemType::ItemSpeed);
    item.ParseData(R"({"x": 0, "y": 0})");
    EXPECT_EQ(item.m_ItemType, ItemInGame::ItemType::ItemSpeed) << "a record without a type keeps it";
    EXPECT_EQ(log.Lines().size(), quiet) << "the item box ignores its faults";
}

TEST(LevelRecords, RoomReadingRules) {
    // One room is read three times in this test, so a field that a text leaves alone carries over
    // to the next step.
    RoomModel room;
    room.m_BoxesPerSpawn = 7;
    room.m_TrapSpawnInterval = 9;
    room.m_IsDefense = false;
    room.m_DefenseFormationType = DefenseFormationType::Vertical2;
    // Absent keys follow two rules. World, map type and time mode are set to 0, Downtown and
    // Minutes15, while the spawn settings keep the 7 and 9 given above.
    ASSERT_TRUE(room.ParseData("{}"));
    EXPECT_EQ(room.m_WorldID, 0);
    EXPECT_EQ(room.m_MapType, MapPartType::Downtown);
    EXPECT_EQ(room.m_TimeMode, TimeMode::Minutes15);
    EXPECT_EQ(room.m_BoxesPerSpawn, 7);
    EXPECT_EQ(room.m_TrapSpawnInterval, 9);
    EXPECT_FALSE(room.m_IsGenerateStartEXP);

    // "forest" fails to match by case and gives Downtown, and the time mode accepts a number in
    // quotes, "3" being Minutes6. The formation is ignored outside a defence mission. Of the three
    // traps only SpikeTrap is kept: unlike an unknown drop reward, an unknown trap name is left
    // out, and so is None.
    ASSERT_TRUE(room.ParseData(R"({"map_type": "forest", "time_mode": "3", "defense_type": 3,
        "trap_config": [{"rate": 40, "rewards": ["SpikeTrap", "Spikes", "None"]}]})"));
    EXPECT_EQ(room.m_MapType, MapPartType::Downtown);
    EXPECT_EQ(room.m_TimeMode, TimeMode::Minutes6);
    EXPECT_EQ(room.m_DefenseFormationType, DefenseFormationType::Vertical2) << "not a defence mission";
    ASSERT_EQ(room.m_TrapConfig.size(), 1u);
    EXPECT_EQ(room.m_TrapConfig[0].rate, 40);
    EXPECT_THAT(room.m_TrapConfig[0].rewards, ElementsAre(TrapType::SpikeTrap));

    ASSERT_TRUE(room.ParseData(R"({"map_type": "Forest", "defense": true, "defense_type": 3})"));
    EXPECT_EQ(room.m_MapType, MapPartType::Forest);
    EXPECT_EQ(room.m_DefenseFormationType, DefenseFormationType::Triangular);

    // Clone lifts a world number below 1 to 1.
    room.m_WorldID = -5;
    EXPECT_EQ(room.Clone()->m_WorldID, 1);

    const auto inWorld = [](int world) { return ShareCopy(RoomModel{.m_WorldID = world}); };
    // GetAllRoom lists BBucket before AngelBucket and leaves out StartBucket. The final 1 is the
    // -2 of AngelBucket after normalising, not the starting room's 1, which would have made a
    // fourth entry.
    JsonActInfo act;
    act.StartBucket._RoomModels = {inWorld(1)};
    act.AngelBucket._RoomModels = {inWorld(-2)};
    act.BBucket._RoomModels = {inWorld(3), inWorld(4)};
    std::vector<int> worlds;
    for (const Shared<RoomModel>& copy : act.GetAllRoom()) worlds.push_back(copy->m_WorldID);
    EXPECT_THAT(worlds, ElementsAre(3, 4, 1)) << "no starting room, and copies normalised";
}

}  // namespace
