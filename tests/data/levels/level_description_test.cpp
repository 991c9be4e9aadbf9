/*
 * Checks how a level written as short lines of text is expanded into the JSON that RoomModel
 * reads. ExpandLevel parses the text into a model and ConvertToJSON writes it out; the tests then
 * inspect single keys, or parse the dump into a RoomModel and compare a second dump with the
 * first. Wrong text makes ExpandLevel throw a LevelDescriptionError, whose message opens with the
 * file name and line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/enums/item_type.h"
#include "data/levels/enemy_zone_model.h"
#include "data/levels/level_description.h"
#include "data/levels/level_place_model.h"
#include "engine/reflect/json_value.h"
#include "foundation/constants.h"
#include "level_log.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Holds the four kinds of wave (wave, elite, huge and boss) and two rounds that differ on purpose:
// the first leaves its gems to the defaults and has a boss, the second gives its gems and skips
// the boss. Options left out matter as much as those given, since the tests below check the
// defaults too.
constexpr char kSmall[] = R"(# A small level
world 2
map Suburban
time Minutes8
boxes 4 every 12 s from 1 to 2.5
traps 2 every 25 s: SpikeTrap 60, HypnoShroom 100

round
  wave 0
    spawn every 1.5 s limit 12 sides 3 after 2: 2 act2_wolf1 every 0.5 pack 3, act2_bee5
  elite 40 "Big orc"
    spawn: act2_orc4 shield 1.5 blast Fire
  huge 60
    spawn angle 90 centred: act2_slime2 row 3 split 2 immortal
  boss 90: act2_bee1, act2_orc4

round
  gems: Green 50, Blue 30
  wave 0
    spawn: act2_ghost1 ring 4 skin "moon, full" at 1 -2 bullets 3
  boss 45 skip
)";

// A nested record is stored as a string that holds JSON of its own, so each step down needs
// another parse.
Json Nested(const Json& json, std::string_view key) {
    return Json::Parse(json[key].AsString());
}
// The same for a list, whose items are such strings.
Json NestedAt(const Json& json, std::string_view key, size_t index) {
    return Json::Parse(json[key].At(index).AsString());
}

// The expanded JSON, read as the game reads it: key by key, each nested record from its own text.
TEST(LevelDescription, ExpandsIntoTheNestedLevelJson) {
    const Json level = ExpandLevel(kSmall, "Small.level").ConvertToJSON(false);
    EXPECT_EQ(level["act_number"].AsInt(), 2);
    EXPECT_EQ(level["map_type"].AsString(), "Suburban");
    EXPECT_EQ(level["time_mode"].AsString(), "Minutes8");
    EXPECT_EQ(level["boxesPerSpawn"].AsInt(), 4);
    EXPECT_EQ(level["boxSpawnInterval"].AsFloat(), 12);
    EXPECT_EQ(level["boxMinDistance"].AsFloat(), 1);
    EXPECT_EQ(level["boxMaxDistance"].AsFloat(), 2.5f);
    EXPECT_EQ(level["trapsPerSpawn"].AsInt(), 2);
    // Trap rates are written just as given: 60 and 100, not 60 and 160. Gems differ, as their
    // shares are added up.
    EXPECT_EQ(level["trap_config"].Dump(),
              R"([{"rate":60.0,"rewards":["SpikeTrap"]},{"rate":100.0,"rewards":["HypnoShroom"]}])");
    ASSERT_EQ(level["ListZoneData"].Size(), 2u);

    const Json first = NestedAt(level, "ListZoneData", 0);
    EXPECT_FALSE(first["SkipBossWave"].AsBool());
    // The default gems, as rising thresholds.
    EXPECT_EQ(first["ListEXPChance"].Dump(),
              R"([{"rate":70.0,"rewards":[0]},{"rate":90.0,"rewards":[1]},{"rate":98.0,"rewards":[2]},)"
              R"({"rate":100.0,"rewards":[3]}])");

    const Json boss = Nested(first, "BossWaveData");
    // The wave types checked in this test are 0 for a plain wave, 1 for a huge one, 2 for an elite
    // and 3 for a boss.
    EXPECT_EQ(boss["WaveType"].AsInt(), 3);
    EXPECT_EQ(boss["StartTime"].AsFloat(), 90);
    // A wave without a quoted name is called after its first enemy. The elite below has one and is
    // called "Big orc".
    EXPECT_EQ(boss["WaveName"].AsString(), "act2_bee1");
    const Json bossLine = NestedAt(boss, "ListSubwaveData", 0);
    const Json queen = NestedAt(bossLine, "ListGroupData", 0);
    // A boss line can mix bosses and common enemies. A boss fills BossClass and leaves EnemyClass
    // at None; act2_orc4, second on the same line, is found in EnemyClass.
    EXPECT_EQ(queen["BossClass"].AsInt(), static_cast<int>(BossNameCode::act2_bee1));
    EXPECT_EQ(queen["EnemyClass"].AsInt(), static_cast<int>(EnemyNameCode::None));
    EXPECT_EQ(NestedAt(bossLine, "ListGroupData", 1)["EnemyClass"].AsInt(), static_cast<int>(EnemyNameCode::act2_orc4));

    const Json wave = NestedAt(first, "ListWaveData", 0);
    // Waves and their spawn lines are numbered from 1, although the wave starts at second 0.
    EXPECT_EQ(wave["WaveNumber"].AsInt(), 1);
    EXPECT_EQ(wave["WaveType"].AsInt(), 0);
    EXPECT_EQ(wave["WaveName"].AsString(), "act2_wolf1");
    // No line of the text speaks of the camera, so these are all defaults.
    EXPECT_EQ(Nested(wave, "CamProps").Dump(),
              R"({"CameraWidth":10.0,"MinHeight":0.0,"Damping":0.1,"DeltaX":0.0,"DeltaY":0.0})");
    const Json spawn = NestedAt(wave, "ListSubwaveData", 0);
    EXPECT_EQ(spawn["SubWaveNumber"].AsInt(), 1);
    EXPECT_EQ(spawn["DeltaTime"].AsFloat(), 1.5f);
    EXPECT_EQ(spawn["LimitEnemies"].AsInt(), 12);
    // The words of the spawn line map to these keys: "every" to DeltaTime, "limit" to
    // LimitEnemies, "sides" to GroupsPerSpawn and "after" to Delay.
    EXPECT_EQ(spawn["GroupsPerSpawn"].AsInt(), 3);
    EXPECT_EQ(spawn["Delay"].AsFloat(), 2);
    // Without "angle" the position is random, and without "centred" it is taken from the hero. The
    // huge wave below gives both words and turns both flags off.
    EXPECT_TRUE(spawn["IsRandomPos"].AsBool());
    EXPECT_TRUE(spawn["IsRootHeroPos"].AsBool());

    const Json wolves = NestedAt(spawn, "ListGroupData", 0);
    // Counting the keys catches one that the expansion drops or adds, even if no check here reads
    // it by name.
    EXPECT_EQ(wolves.Members().size(), 29u) << "every key but the skin: " << wolves.Dump();
    EXPECT_EQ(wolves["EnemyClass"].AsInt(), static_cast<int>(EnemyNameCode::act2_wolf1));
    EXPECT_EQ(wolves["BossClass"].AsInt(), 0);
    // In "2 act2_wolf1 every 0.5 pack 3" the leading number is how many enemies come, while the
    // pack sets how many places the formation has. This "every" belongs to the group and is
    // separate from the 1.5 s of the whole spawn line.
    EXPECT_EQ(wolves["NumberEnemy"].AsInt(), 2);
    EXPECT_EQ(wolves["DeltaTime"].AsFloat(), 0.5f);
    EXPECT_EQ(wolves["FormationPosX"].Size(), 3u);
    EXPECT_EQ(wolves["FormationPosY"].Size(), 3u);
    // The wolves ask neither to split nor for a shield; these are the defaults that are written
    // all the same.
    EXPECT_EQ(wolves["mitosis_speed_scale"].AsFloat(), 1.5f);
    EXPECT_EQ(wolves["immortal_shield_cd"].AsFloat(), 3);
    // A bare name stands for one enemy with an interval of one second.
    const Json bee = NestedAt(spawn, "ListGroupData", 1);
    EXPECT_EQ(bee["NumberEnemy"].AsInt(), 1);
    EXPECT_EQ(bee["DeltaTime"].AsFloat(), 1);
    EXPECT_EQ(bee["FormationPosX"].Dump(), "[0.0]") << "a group stands on one place at least";

    const Json elite = NestedAt(first, "ListEliteData", 0);
    EXPECT_EQ(elite["WaveType"].AsInt(), 2);
    EXPECT_EQ(elite["StartTime"].AsFloat(), 40);
    EXPECT_EQ(elite["WaveName"].AsString(), "Big orc");
    // "shield 1.5" sets both the flag and the scale. "blast Fire" names the effect alone, so its
    // time and value fall back to 1.
    const Json orc = NestedAt(NestedAt(elite, "ListSubwaveData", 0), "ListGroupData", 0);
    EXPECT_TRUE(orc["has_hp_shield"].AsBool());
    EXPECT_EQ(orc["hp_shield_scale"].AsFloat(), 1.5f);
    EXPECT_EQ(orc["aoe_on_death_type"].AsInt(), static_cast<int>(DamEffect::Fire));
    EXPECT_EQ(orc["aoe_on_death_effect_time"].AsFloat(), 1);
    EXPECT_EQ(orc["aoe_on_death_effect_value"].AsFloat(), 1);

    const Json huge = NestedAt(first, "ListBigWaveData", 0);
    EXPECT_EQ(huge["WaveType"].AsInt(), 1);
    const Json hugeSpawn = NestedAt(huge, "ListSubwaveData", 0);
    EXPECT_FALSE(hugeSpawn["IsRandomPos"].AsBool());
    EXPECT_EQ(hugeSpawn["StartAngle"].AsFloat(), 90);
    EXPECT_FALSE(hugeSpawn["IsRootHeroPos"].AsBool());
    EXPECT_EQ(hugeSpawn["LimitEnemies"].AsInt(), 30) << "the default limit";
    EXPECT_EQ(hugeSpawn["DeltaTime"].AsFloat(), 2) << "the default interval";
    const Json slimes = NestedAt(hugeSpawn, "ListGroupData", 0);
    // A row is centred on its middle: three places 0.9 apart run from -0.9 to 0.9, all at height
    // 0.
    EXPECT_EQ(slimes["FormationPosX"].Dump(), "[-0.9,0.0,0.9]");
    EXPECT_EQ(slimes["FormationPosY"].Dump(), "[0.0,0.0,0.0]");
    EXPECT_EQ(slimes["mitosis_count"].AsInt(), 2);
    EXPECT_TRUE(slimes["have_immortal_shield"].AsBool());

    const Json second = NestedAt(level, "ListZoneData", 1);
    // A skipped boss still keeps its time of 45 s; only its list of spawns stays empty.
    EXPECT_TRUE(second["SkipBossWave"].AsBool());
    EXPECT_EQ(Nested(second, "BossWaveData")["StartTime"].AsFloat(), 45);
    EXPECT_THAT(Nested(second, "BossWaveData")["ListSubwaveData"].Items(), IsEmpty());
    // Shares become rising thresholds: Green ends at 50 and Blue at 50 + 30 = 80. The missing 20
    // are not filled up.
    EXPECT_EQ(second["ListEXPChance"].Dump(), R"([{"rate":50.0,"rewards":[0]},{"rate":80.0,"rewards":[2]}])");
    const Json ghosts =
        NestedAt(NestedAt(NestedAt(second, "ListWaveData", 0), "ListSubwaveData", 0), "ListGroupData", 0);
    // The comma inside the quotes belongs to the skin's name and does not begin another enemy.
    EXPECT_EQ(ghosts["e_skin_name"].AsString(), "moon, full");
    EXPECT_EQ(ghosts["x"].AsFloat(), 1);
    EXPECT_EQ(ghosts["y"].AsFloat(), -2);
    EXPECT_EQ(ghosts["ground_bullet_count"].AsInt(), 3);
    // The four places of the ring lie a quarter turn apart at distance 3, so x runs 3, 0, -3, 0.
    EXPECT_EQ(ghosts["FormationPosX"].Dump(), "[3.0,0.0,-3.0,0.0]");
}

TEST(LevelDescription, TheGameReadsTheExpansionBackWithoutComplaint) {
    const std::string text = ExpandLevel(kSmall, "Small.level").ConvertToJSON(false).Dump();
    // The log is set up before the parse so that it can gather what the parse warns of. ParseData
    // may return true and still have warned, hence the two checks.
    WarningLog log;
    RoomModel room;
    ASSERT_TRUE(room.ParseData(text));
    EXPECT_THAT(log.Lines(), IsEmpty());
    EXPECT_EQ(room.m_WorldID, 2);
    ASSERT_EQ(room.m_ListZoneData.size(), 2u);
    EXPECT_EQ(room.m_ListZoneData[0]->m_BossWaveData->m_StartTime, 90);
    // Equal dumps show that reading and writing again neither loses nor alters a value, including
    // those that are not checked singly.
    EXPECT_EQ(room.ConvertToJSON(false).Dump(), text);
}

// What the map holds besides enemies: lesson and tip zones, as boxes or frames round the start, markers and a chest.
TEST(LevelDescription, PlacesExpandAndReadBack) {
    const std::string text = ExpandLevel(R"(world 1
map Downtown
time Minutes8
lesson Move start around 3 delay 0.5 once lock
lesson Move end at 0 8 size 10 2
tip tip_gems around 10 for 4 always
marker at -12 0 size 2 60
chest at 4 -3.5
round
  boss 60 skip
)",
                                         "Places.level")
                                 .ConvertToJSON(false)
                                 .Dump();
    RoomModel room;
    ASSERT_TRUE(room.ParseData(text));
    ASSERT_EQ(room.m_ListPlaces.size(), 5u);
    // Places keep the order of their lines in the text, so an index is enough to tell them apart.
    const LevelPlaceModel &start = *room.m_ListPlaces[0], &end = *room.m_ListPlaces[1], &tip = *room.m_ListPlaces[2],
                          &marker = *room.m_ListPlaces[3], &chest = *room.m_ListPlaces[4];
    // "around" gives a distance from the start, while "at" with "size" gives a box. The second
    // lesson checks the box, and also that "once" stays off when it is not written.
    EXPECT_EQ(start.m_Kind, LevelPlaceKind::Lesson);
    EXPECT_EQ(start.m_Code, "Move");
    EXPECT_FALSE(start.m_End);
    EXPECT_EQ(start.m_Around, 3);
    EXPECT_EQ(start.m_Delay, 0.5f);
    EXPECT_TRUE(start.m_Once && start.m_Lock);
    EXPECT_TRUE(end.m_End);
    EXPECT_EQ(end.m_Pos, (Vec2{0, 8}));
    EXPECT_EQ(end.m_Size, (Vec2{10, 2}));
    EXPECT_FALSE(end.m_Once);
    EXPECT_EQ(tip.m_Code, "tip_gems");
    // "for 4" is the tip's time, kept in the same field that beams and grounds use for their first
    // phase.
    EXPECT_EQ(tip.m_Time, 4);
    EXPECT_TRUE(tip.m_Always);
    EXPECT_EQ(marker.m_Kind, LevelPlaceKind::Marker);
    EXPECT_EQ(marker.m_Pos, (Vec2{-12, 0}));
    EXPECT_EQ(chest.m_Kind, LevelPlaceKind::HiddenChest);
    EXPECT_EQ(chest.m_Pos, (Vec2{4, -3.5f}));
    EXPECT_EQ(room.ConvertToJSON(false).Dump(), text);
}

// The hazards, platforms and shootable objects that a level lays on its map, each with its options or its defaults.
TEST(LevelDescription, MapObjectsExpandAndReadBack) {
    const std::string text = ExpandLevel(R"(world 3
map Bridge
time Minutes8
beam at 1 2 length 3 on 1.5 off 3 after 0.5
beam at -1 2
chasm at 0 8 size 3 1 fall 40
respawn at 0 5 size 6 2
ground at 4 4 up 8 down 3
ground at -4 4
ice at 2 -3
block at -2 -3
plane at 3 0 turn 90
crate at 0 -6 speed
crate at 1 -6
signal at -3 6
round
  boss 60 skip
)",
                                         "Objects.level")
                                 .ConvertToJSON(false)
                                 .Dump();
    RoomModel room;
    ASSERT_TRUE(room.ParseData(text));
    ASSERT_EQ(room.m_ListPlaces.size(), 12u);
    const auto& places = room.m_ListPlaces;
    // The kinds stand in the order of the lines above; where a kind comes twice, the first or the
    // second is the one without options.
    const LevelPlaceKind kinds[] = {LevelPlaceKind::Beam,    LevelPlaceKind::Beam,    LevelPlaceKind::Chasm,
                                    LevelPlaceKind::Respawn, LevelPlaceKind::Ground,  LevelPlaceKind::Ground,
                                    LevelPlaceKind::Ice,     LevelPlaceKind::Block,   LevelPlaceKind::Plane,
                                    LevelPlaceKind::ItemBox, LevelPlaceKind::ItemBox, LevelPlaceKind::Signal};
    for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(places[i]->m_Kind, kinds[i]) << i;
    const LevelPlaceModel &beam = *places[0], &plainBeam = *places[1], &chasm = *places[2], &respawn = *places[3];
    EXPECT_EQ(beam.m_Pos, (Vec2{1, 2}));
    EXPECT_EQ(beam.m_Length, 3);
    // "on", "off" and "after" fill m_Time, m_TimeOff and m_Delay. The plain beam that follows
    // shows the defaults for its length and both times.
    EXPECT_EQ(beam.m_Time, 1.5f);
    EXPECT_EQ(beam.m_TimeOff, 3);
    EXPECT_EQ(beam.m_Delay, 0.5f);
    EXPECT_EQ(plainBeam.m_Length, 4);
    EXPECT_EQ(plainBeam.m_Time, 2) << "on two seconds, off two";
    EXPECT_EQ(plainBeam.m_TimeOff, 2);
    EXPECT_EQ(chasm.m_Size, (Vec2{3, 1}));
    // The number after "fall" is a percentage, kept as 40 and not as 0.4.
    EXPECT_EQ(chasm.m_Share, 40);
    EXPECT_EQ(respawn.m_Pos, (Vec2{0, 5}));
    EXPECT_EQ(respawn.m_Size, (Vec2{6, 2}));
    // The ground uses the beam's two time fields: "up" goes to m_Time and "down" to m_TimeOff.
    EXPECT_EQ(places[4]->m_Time, 8);
    EXPECT_EQ(places[4]->m_TimeOff, 3);
    EXPECT_EQ(places[5]->m_Time, 10) << "up ten seconds, down five";
    EXPECT_EQ(places[5]->m_TimeOff, 5);
    EXPECT_EQ(places[8]->m_Turn, 90);
    // The word after the position picks the crate's item; a crate without one holds ItemHP.
    EXPECT_EQ(places[9]->m_Item, static_cast<int>(ItemInGame::ItemType::ItemSpeed));
    EXPECT_EQ(places[10]->m_Item, static_cast<int>(ItemInGame::ItemType::ItemHP));
    EXPECT_EQ(places[11]->m_Pos, (Vec2{-3, 6}));
    EXPECT_EQ(room.ConvertToJSON(false).Dump(), text);
}

// Returns the name of the first member of E, in the order of EnumValues, that belongs to the
// world, or an empty string if there is none. The underscore in the prefix matters: without it
// world 1 would also match names that start with "act10".
template <class E>
std::string FirstOfWorld(int world) {
    const std::string prefix = fmt::format("act{}_", world);
    for (const E member : EnumValues<E>())
        if (EnumName(member).starts_with(prefix)) return EnumName(member);
    return "";
}

// Every world of the game, each on its own map with enemies of its own, goes through the expansion and back.
TEST(LevelDescription, EveryWorldExpandsOnItsOwnMapWithItsOwnEnemies) {
    for (int world = 1; world <= Constants::MAX_WORLD; ++world) {
        SCOPED_TRACE(world);
        // Relies on the map types standing in the order of the worlds from value 0, so world 1
        // uses value 0 and world 2 value 1.
        const MapPartType map = static_cast<MapPartType>(world - 1);
        // A world must have an enemy but may lack a boss. Without one the last line reads "boss 90
        // skip", otherwise it names the boss after a colon.
        const std::string enemy = FirstOfWorld<EnemyNameCode>(world), boss = FirstOfWorld<BossNameCode>(world);
        ASSERT_NE(enemy, "") << "no enemy of this world";
        const std::string text =
            fmt::format("world {}\nmap {}\ntime Minutes8\nround\n  wave 0\n    spawn: {} pack 3\n  boss 90{}\n", world,
                        EnumName(map), enemy, boss.empty() ? " skip" : ": " + boss);
        RoomModel room;
        ASSERT_TRUE(room.ParseData(ExpandLevel(text, "World.level").ConvertToJSON(false).Dump()));
        EXPECT_EQ(room.m_WorldID, world);
        EXPECT_EQ(room.m_MapType, map);
        // at() throws on an empty list, so a lost round, wave or group fails the test rather than
        // being read out of bounds.
        const auto& group = room.m_ListZoneData.at(0)->m_ListWaveData.at(0)->m_ListSubwaveData.at(0)->m_ListGroupData;
        EXPECT_EQ(EnumName(group.at(0)->m_EnemyClass), enemy);
    }
}

TEST(LevelDescription, AFaultStopsTheExpansionWithItsFileAndLine) {
    constexpr char kHead[] = "world 1\nmap Downtown\ntime Minutes8\n";
    // One faulty text, the start that its message must have, and a part of what the message must
    // say.
    struct Case {
        std::string body;
        std::string where;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"round\nwave 0\nspawn: act1_orc1\nboss 60: act1_golem1\nwobble 3\n",
         "Bad.level:8: ", "\"wobble\" is no keyword"},
        {"round\nwave soon\n", "Bad.level:5: ", "the start time should be a number, not \"soon\""},
        {"round\nwave 0\nspawn: act1_ork1\n", "Bad.level:6: ", "\"act1_ork1\" is no enemy"},
        {"round\nwave 0\nspawn: act1_golem1\n", "Bad.level:6: ", "act1_golem1 is a boss"},
        {"round\nwave 0\nspawn: act1_orc1\n", "Bad.level:4: ", "round 1 has no boss line"},
        {"round\nwave 0\nspawn: act1_orc1\nwave 70\nspawn: act1_orc1\nboss 60: act1_golem1\n",
         "Bad.level:7: ", "starts at 70 s, when the boss has already come at 60 s"},
        {"round\nwave 0\nboss 60: act1_golem1\n", "Bad.level:5: ", "this wave has no spawn line"},
        {"round\nspawn: act1_orc1\n", "Bad.level:5: ", "a spawn line belongs to a wave"},
        {"round\nwave 0\nspawn limit 0: act1_orc1\n",
         "Bad.level:6: ", "the limit should be a whole number from 1 to a million"},
        {"gems: Green 80, Blue 30\n", "Bad.level:4: ", "add up to more than 100"},
        {"round\nwave 0 \"unclosed\n", "Bad.level:5: ", "not closed"},
        {"round\nwave 0\nspawn: act1_orc1 skin \"a, act1_orc2\n", "Bad.level:6: ", "not closed"},
        {"round\nwave 0\nspawn: act1_orc1 pack\n", "Bad.level:6: ", "the size of the pack is missing"},
        {"round\nboss 60\n", "Bad.level:5: ", "names its bosses after a colon or says \"skip\""},
        {"", "Bad.level:3: ", "the level has no round"},
        {"world 2\n", "Bad.level:4: ", "the world is given twice"},
        {"lesson around 3\n", "Bad.level:4: ", "say the lesson's step"},
        {"lesson Move around 3\n", "Bad.level:4: ", "\"start\" or \"end\""},
        {"tip tip_gems at 1 2\n", "Bad.level:4: ", "say the zone's size"},
        {"chest around 4\n", "Bad.level:4: ", "a chest stands at a place"},
        {"marker\n", "Bad.level:4: ", "say where"},
        {"lesson Move end around 5 once\n", "Bad.level:4: ", "\"once\" is not understood here"},
        {"chasm around 4\n", "Bad.level:4: ", "a chasm stands at a place: \"chasm at X Y size W H\""},
        {"respawn at 0 3\n", "Bad.level:4: ", "say the zone's size"},
        {"chasm at 0 3 size 0 1\n", "Bad.level:4: ", "width and height should be above 0"},
        {"chasm at 0 3 size 2 1 fall 120\n", "Bad.level:4: ", "at most 100 percent"},
        {"beam at 0 3 length 0\n", "Bad.level:4: ", "the beam's length should be above 0"},
        {"crate at 0 3 gold\n", "Bad.level:4: ", "\"gold\" is not understood here"},
        {"ice at 0 3 turn 90\n", "Bad.level:4: ", "\"turn\" is not understood here"},
    };
    const auto expectFault = [](const std::string& text, const std::string& where, const std::string& says) {
        try {
            ExpandLevel(text, "Bad.level");
            // Reached only if nothing was thrown, which means that the faulty text was accepted.
            ADD_FAILURE() << "expanded: " << text;
        } catch (const LevelDescriptionError& error) {
            EXPECT_THAT(error.what(), StartsWith(where)) << text;
            EXPECT_THAT(error.what(), HasSubstr(says)) << text;
        }
    };
    for (const Case& c : cases) expectFault(kHead + c.body, c.where, c.says);

    // The head lines that every level needs: the world, the map design, and the length, which picks the curves by
    // which the enemies grow.
    const std::vector<Case> heads = {
        {"map Downtown\ntime Minutes8\n", "Bad.level:1: ", "the level names no world"},
        {"world 1\ntime Minutes8\n", "Bad.level:1: ", "the level names no map design"},
        {"world 1\nmap Downtown\n", "Bad.level:1: ", "the level names no time mode"},
        {"world 0\nmap Downtown\ntime Minutes8\n", "Bad.level:1: ", "the world should be a whole number from 1"},
        {"world 1\nmap None\ntime Minutes8\n", "Bad.level:2: ", "the map design may not be None"},
        {"world 1\nmap Downtown\ntime None\n", "Bad.level:3: ", "the time mode may not be None"},
        {"world 1\nmap Downtown\ntime Minutes7\n", "Bad.level:3: ", "\"Minutes7\" is no time mode"},
    };
    for (const Case& c : heads) expectFault(c.body + "round\nboss 9 skip\n", c.where, c.says);
}

}  // namespace
