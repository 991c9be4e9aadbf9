/*
 * Turns a run into a JSON record and back through one table, in which each key carries its name,
 * its condition and the functions that write and read it. Write goes through the table once and
 * lets the keys whose condition holds add themselves. Read goes through it twice: first for the
 * launch keys, then, if those gave a world other than 0, for the rest. Values are read straight
 * into the run, so a condition or reader can rely on fields that an earlier key has filled, and
 * the order of the table is part of its meaning.
 */
#include "run/state/saved_run_record.h"

#include "data/catalogue/perks/perk_model.h"
#include "data/challenge/challenge_mode.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/progress.h"
#include "engine/reflect/json_value.h"
#include "engine/time/time.h"
#include "run/state/game_data_manager.h"

namespace SavedRunRecord {
namespace {

using Run = GameDataManager;
using Scene = SavedRunScene;

// One key of the record. A launch key is read before the record's world is checked; a key with a condition is written
// and read only when it holds, judged on what has been read so far.
struct Key {
    const char* name;
    bool launch = false;
    // Null means that the key applies to every run.
    bool (*when)(const Run&) = nullptr;
    // A writer may leave its key out of the record, as hired_hero does for a run without a hired
    // hero.
    void (*write)(Json& record, const char* name, const Run& run, const Scene& scene);
    // Called even when the record lacks the key, so a plain field is then reset instead of keeping
    // a value from an earlier run. A reader that must keep the old value has to check for that
    // itself.
    void (*read)(const Json& value, Run& run);
};

// Holds when the run is in one of the listed modes, so InMode<GameMode::BossRaid,
// GameMode::GoldRush> accepts either. Each instantiation is an ordinary function, which is what
// lets it serve as a key's condition.
template <GameMode... Modes>
bool InMode(const Run& run) {
    return ((run.m_GameMode == Modes) || ...);
}

// While reading, this depends on gameplay_type, which belongs to the second pass. A key that uses
// this condition must therefore not be a launch key, and must stand after gameplay_type.
bool InDefense(const Run& run) {
    return run.m_GameplayType == PlayType::Defense;
}

// Floats are widened, and flags are written as 1 and 0.
template <class T>
Json ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
        // Enum fields are stored by number, so renumbering the members of such an enum changes
        // what existing records mean. Drops, blessings and damage sources are stored by name
        // instead.
        return Json(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(static_cast<double>(value));
    } else {
        return Json(value);
    }
}

// The type of the field picks the conversion. Types that are not named here fall through to text,
// so a field of another numeric type, such as double, needs a branch of its own here.
template <class T>
void FromValue(const Json& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        // Takes any number above 0 as true, which matches the 1 and 0 that ToValue writes and
        // makes a missing flag false.
        field = value.AsDouble() > 0;
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(value.AsInt());
    } else if constexpr (std::is_same_v<T, float>) {
        field = value.AsFloat();
    } else if constexpr (std::is_same_v<T, int>) {
        field = value.AsInt();
    } else {
        field = value.AsString();
    }
}

// A key that holds one field of the run as it stands.
template <auto Field>
Key Member(const char* name, bool launch = false, bool (*when)(const Run&) = nullptr) {
    // The field is a template argument, so the lambdas capture nothing and can convert to the
    // plain function pointers that Key holds.
    return {name, launch, when,
            [](Json& record, const char* key, const Run& run, const Scene&) { record.Set(key, ToValue(run.*Field)); },
            [](const Json& value, Run& run) { FromValue(value, run.*Field); }};
}

// Lets null through, so a record without the list is still read, while any other value that is not
// a list throws with the key's name in the message.
Json ListOf(const Json& value, const char* name) {
    if (!value.IsNull() && !value.IsArray()) throw JsonError(fmt::format("{} is not a list", name));
    return value;
}

// Stores just the code and the stacking of each perk, in list order; ReadPerks looks the rest up
// in the catalogue. The list must hold no null perks.
void WritePerks(Json& record, const char* key, const PerkList& perks) {
    Json list = Json::Array();
    for (const Shared<PerkModel>& perk : perks)
        list.Push(Json::Object({{"name", perk->m_NameCode}, {"level", perk->currentStacking}}));
    record.Set(key, list);
}

// Perks that the catalogue no longer has are dropped.
void ReadPerks(const Json& value, const char* name, PerkList& perks) {
    perks.clear();
    for (const Json& entry : ListOf(value, name).Items()) {
        if (!entry.IsObject() || !entry.Has("name")) continue;
        Shared<PerkModel> perk = GameDataManager::GetPerkData(entry["name"].AsString());
        if (!perk) continue;
        // An entry without a level keeps the stacking that the looked-up perk came with.
        if (entry.Has("level")) perk->currentStacking = entry["level"].AsInt();
        perks.push_back(std::move(perk));
    }
}

void WriteDrops(Json& record, const char* key, const std::vector<ItemDropCache>& drops) {
    Json list = Json::Array();
    for (const ItemDropCache& drop : drops) {
        // Rubies and item rewards on the ground are left out of the record, so they are not there
        // after a resume. ReadDrops applies the same filter to records that hold them anyway.
        if (drop.m_ItemDropType == ItemDropType::Ruby || drop.m_ItemDropType == ItemDropType::ItemReward) continue;
        Json entry = Json::Object({{"item_type", EnumName(drop.m_ItemDropType)}});
        // None is not written, because ReadDrops falls back to it when the key is absent.
        if (drop.m_EXPType != EXPItem::None) entry.Set("exp_type", EnumName(drop.m_EXPType));
        if (drop.m_GoldType != GoldDropType::None) entry.Set("gold_type", EnumName(drop.m_GoldType));
        entry.Set("x", ToValue(drop.savedPos.x));
        entry.Set("y", ToValue(drop.savedPos.y));
        list.Push(entry);
    }
    record.Set(key, list);
}

// Gives the fallback when the text does not parse, and also when it parses to a value that is not
// a member of the enum.
template <class E>
E MemberNamed(const Json& value, E fallback) {
    const std::optional<E> parsed = ParseEnum<E>(value.AsString());
    return parsed && IsEnumMember(*parsed) ? *parsed : fallback;
}

void ReadDrops(const Json& value, std::vector<ItemDropCache>& drops) {
    drops.clear();
    for (const Json& entry : ListOf(value, "list_ItemDrop").Items()) {
        if (!entry.IsObject() || !entry.Has("item_type")) continue;
        // A drop whose type is not recognised comes back as an experience pickup at its saved
        // place instead of being lost.
        const ItemDropType type = MemberNamed(entry["item_type"], ItemDropType::Exp);
        if (type == ItemDropType::Ruby || type == ItemDropType::ItemReward) continue;
        drops.push_back({.m_ItemDropType = type,
                         .m_EXPType = MemberNamed(entry["exp_type"], EXPItem::None),
                         .m_GoldType = MemberNamed(entry["gold_type"], GoldDropType::None),
                         .savedPos = {entry["x"].AsFloat(), entry["y"].AsFloat()}});
    }
}

// An owner of the unlimited magnet keeps at least its level, and any levels bought above it.
void ReadBlessings(const Json& value, OrderedMap<BlessingType, int>& blessings) {
    blessings.clear();
    const bool unlimitedMagnet = DBHelper::Progress().unlimited_blessing_magnet > 0;
    for (const auto& [name, level] : value.Members()) {
        const BlessingType type = MemberNamed(Json(name), BlessingType::None);
        // None stands for a name that was not recognised. Without this check its level would be
        // stored as a blessing of type None.
        if (type == BlessingType::None) continue;
        // The higher of the saved level and kUnlimitedMagnetLevel wins, so a saved level above the
        // constant is kept and one below it is raised. Other blessings take their saved level
        // unchanged.
        blessings[type] = type == BlessingType::Magnet && unlimitedMagnet
                              ? std::max(level.AsInt(), kUnlimitedMagnetLevel)
                              : level.AsInt();
    }
}

// A source that this build no longer knows is counted with the rest, under None.
void ReadDmgBySource(const Json& value, OrderedMap<PerkType, float>& sources) {
    sources.clear();
    if (!value.IsNull() && !value.IsObject()) throw JsonError("dmg_by_source is not an object");
    // Adds instead of assigning, because several unknown names can meet under None. With 5 saved
    // for None and 10 and 20 for two unknown sources, None ends at 35 and the sum over all sources
    // is unchanged.
    for (const auto& [name, dmg] : value.Members()) sources[MemberNamed(Json(name), PerkType::None)] += dmg.AsFloat();
}

// The record's keys, in the order that they are written.
const std::vector<Key>& Keys() {
    // Built on the first call and shared afterwards. Order counts within each reading pass:
    // game_mode stands before the keys that are conditional on the mode, challenge_chapter before
    // challenge_level, is_hiring_hero before hired_hero, and gameplay_type before
    // defense_hp_ratio. Launch keys may stand among the others, as instant_perk_times does, since
    // the first pass skips whatever is not marked.
    static const std::vector<Key> keys{
        Member<&Run::m_GameMode>("game_mode", true),
        Member<&Run::m_Hero_UID>("hero_uid", true),
        Member<&Run::m_RunID>("run_ID", true),
        Member<&Run::m_EventName>("event_name", true, InMode<GameMode::Event>),
        Member<&Run::m_EventDifficult>("event_difficult", true, InMode<GameMode::Event>),
        {"challenge_chapter", true, InMode<GameMode::Challenge>,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             record.Set(key, run.m_CurrentChallengeModel ? run.m_CurrentChallengeModel->m_ChapNumber : 0);
         },
         [](const Json& value, Run& run) {
             // Starts a new model, so nothing of an earlier challenge remains. The challenge_level
             // reader fills in the same model and dereferences it without a check, so this key has
             // to be read first.
             run.m_CurrentChallengeModel = MakeShared<ChallengeMissionModel>();
             run.m_CurrentChallengeModel->m_ChapNumber = value.AsInt();
         }},
        {"challenge_level", true, InMode<GameMode::Challenge>,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             record.Set(key, run.m_CurrentChallengeModel ? run.m_CurrentChallengeModel->m_MissionNumber : 0);
         },
         [](const Json& value, Run& run) { run.m_CurrentChallengeModel->m_MissionNumber = value.AsInt(); }},
        Member<&Run::m_TimeStartRoundEndless>("time_start_round_endless", true, InMode<GameMode::Endless>),
        Member<&Run::m_EndlessMapMissionType>("endless_map_mission_type", true, InMode<GameMode::Endless>),
        Member<&Run::m_ChosenRoundNumEndless>("chosen_round_num_endless", true, InMode<GameMode::Endless>),
        {"last_used_hero", true, InMode<GameMode::Endless>,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             // Without a hero the key is left out, and the reader then keeps the current
             // m_LastUsedHero instead of blanking it.
             if (scene.hero) record.Set(key, scene.hero->nameCode);
         },
         [](const Json& value, Run& run) {
             if (!value.IsNull()) run.m_LastUsedHero = value.AsString();
         }},
        {"list_cache_hp_team", true, InMode<GameMode::Endless>,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             if (scene.partyHPRatios.empty()) return;
             Json list = Json::Array();
             for (const float ratio : scene.partyHPRatios) list.Push(ToValue(ratio));
             record.Set(key, list);
         },
         [](const Json& value, Run& run) {
             // Cleared first, so a record without the list gives an empty one and not the ratios
             // of an earlier run.
             run.m_ListCacheHPRatio.clear();
             for (const Json& ratio : ListOf(value, "list_cache_hp_team").Items())
                 run.m_ListCacheHPRatio.push_back(ratio.AsFloat());
         }},
        Member<&Run::m_DailyRunType>("daily_run_type", true, InMode<GameMode::BossRaid, GameMode::GoldRush>),
        {"is_hiring_hero", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             // The flag is written only together with a name, under the same test as hired_hero,
             // so a record holds both keys or neither. Without the key the flag reads as false.
             if (run.m_IsUsingHiredHero && !run.m_HiredHeroNameCode.empty()) record.Set(key, 1);
         },
         [](const Json& value, Run& run) { run.m_IsUsingHiredHero = value.AsDouble() > 0; }},
        {"hired_hero", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             if (run.m_IsUsingHiredHero && !run.m_HiredHeroNameCode.empty()) record.Set(key, run.m_HiredHeroNameCode);
         },
         [](const Json& value, Run& run) {
             // Relies on the flag that is_hiring_hero has just set. When it is false, the name in
             // the run is left alone.
             if (run.m_IsUsingHiredHero) run.m_HiredHeroNameCode = value.AsString();
         }},
        Member<&Run::m_CurWorld>("cur_act", true),
        Member<&Run::m_WorldScale>("world_scale", true),
        Member<&Run::m_GoldScale>("gold_scale", true),
        Member<&Run::m_PerkScale>("perk_scale", true),
        Member<&Run::m_Level>("level"),
        Member<&Run::m_PerkSelectTimes>("perk_select_times"),
        Member<&Run::m_InstantPerkTimes>("instant_perk_times", true, InMode<GameMode::BossRaid>),
        Member<&Run::m_BossRaidList>("boss_raid_list", true, InMode<GameMode::BossRaid>),
        Member<&Run::m_BossRaidMap>("boss_raid_map", true, InMode<GameMode::BossRaid>),
        Member<&Run::m_LuckyWheelShow>("lucky_wheel_show"),
        Member<&Run::m_EliteChestDropped>("elite_chest_num"),
        Member<&Run::m_BossChestDropped>("boss_chest_num"),
        Member<&Run::m_InGameEXP>("ingame_exp"),
        Member<&Run::m_EXPToLevelUp>("exp_level_up"),
        Member<&Run::m_CurRound>("current_round"),
        {"event_Pieces", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             // The count is held as a float but stored whole, so 7.8 pieces are saved as 7.
             record.Set(key, static_cast<int>(run._EventPiecesCollected));
         },
         [](const Json& value, Run& run) { run._EventPiecesCollected = value.AsFloat(); }},
        {"hp_ratio", false, nullptr,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             // SaveMission stores no record for a run without a hero, so the 0 matters only to
             // another caller of Write.
             record.Set(key, ToValue(scene.hero ? scene.hero->hpRatio : 0.0f));
         },
         [](const Json& value, Run& run) { run.m_HPRatio = value.AsFloat(); }},
        {"time_played", false, nullptr,
         [](Json& record, const char* key, const Run&, const Scene& scene) { record.Set(key, scene.timePlayed); },
         [](const Json& value, Run& run) { run.m_TimePlayed = value.AsInt(); }},
        Member<&Run::m_LuckyWheelSpin>("lucky_wheel_spin"),
        Member<&Run::m_DmgCaused>("dmg_caused"),
        Member<&Run::m_DmgReceived>("dmg_received"),
        {"dmg_by_source", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             Json sources = Json::Object();
             // Stored by name, which is what ReadDmgBySource matches against.
             for (const auto& [source, dmg] : run.m_DmgBySource) sources.Set(EnumName(source), ToValue(dmg));
             record.Set(key, sources);
         },
         [](const Json& value, Run& run) { ReadDmgBySource(value, run.m_DmgBySource); }},
        Member<&Run::m_ClaimAllPerk>("claim_all_perk"),
        Member<&Run::m_CountRerollAd>("count_reroll_ad"),
        // The totals collected so far follow from the bundle.
        {"game_reward", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             // A run without a bundle stores the empty text, which the reader turns into a new
             // bundle, so the totals below always have one to read after an empty text.
             record.Set(key, run.m_GameReward ? run.m_GameReward->ToString() : "");
         },
         [](const Json& value, Run& run) {
             const std::string text = value.AsString();
             run.m_GameReward = text.empty() ? MakeShared<OfferData>() : OfferData::FromString(text);
             // These totals have no keys of their own, so they must be set here. A bundle with 250
             // gold and two pieces of equipment sets m_CoinCollected to 250 and
             // santaEquipmentDropped to 2.
             run.m_CoinCollected = static_cast<float>(run.m_GameReward->gold);
             run._EventItemCollected = static_cast<float>(run.m_GameReward->season_event_token);
             run.santaRubyDropped = run.m_GameReward->ruby;
             run.santaEquipmentDropped = static_cast<int>(run.m_GameReward->equipments.size());
         }},
        Member<&Run::m_GameplayType>("gameplay_type"),
        {"defense_hp_ratio", false, InDefense,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             // Without a defended target the key is left out, and the ratio then reads as 0.
             if (scene.defenseHPRatio) record.Set(key, ToValue(*scene.defenseHPRatio));
         },
         [](const Json& value, Run& run) { run.m_DefendTargetHPRatio = value.AsFloat(); }},
        {"blessings", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             Json blessings = Json::Object();
             for (const auto& [type, level] : run.m_Blessings) blessings.Set(EnumName(type), level);
             record.Set(key, blessings);
         },
         [](const Json& value, Run& run) { ReadBlessings(value, run.m_Blessings); }},
        {"list_ItemDrop", false, nullptr,
         [](Json& record, const char* key, const Run&, const Scene& scene) { WriteDrops(record, key, scene.drops); },
         [](const Json& value, Run& run) { ReadDrops(value, run.m_DropCache); }},
        {"saved_pos_x", false, nullptr,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             record.Set(key, ToValue(scene.hero ? scene.hero->position.x : 0.0f));
         },
         [](const Json& value, Run& run) { run.m_SavedPos.x = value.AsFloat(); }},
        {"saved_pos_y", false, nullptr,
         [](Json& record, const char* key, const Run&, const Scene& scene) {
             record.Set(key, ToValue(scene.hero ? scene.hero->position.y : 0.0f));
         },
         [](const Json& value, Run& run) { run.m_SavedPos.y = value.AsFloat(); }},
        Member<&Run::m_CountFreeReroll>("free_reroll"),
        Member<&Run::m_CountResume>("count_resume"),
        Member<&Run::m_CountSaveMe>("count_save_me"),
        Member<&Run::m_CountSaveByRuby>("count_save_ruby"),
        Member<&Run::m_CountSaveByAd>("count_save_ad"),
        Member<&Run::m_CountSaveByTicket>("count_save_ticket"),
        Member<&Run::m_SpeedUpAdWatched>("speed_up_ad"),
        Member<&Run::m_KilledEnemiesTotal>("kill_enemy"),
        Member<&Run::m_KilledMobTotal>("kill_mob"),
        Member<&Run::m_KilledEliteTotal>("kill_elite"),
        Member<&Run::m_KilledBossTotal>("kill_boss"),
        Member<&Run::m_PotionPickedUp>("potion_picked"),
        Member<&Run::m_killedWeekendBoss20>("kill_weekend_boss_20"),
        Member<&Run::m_HP50P>("hp_50_percent"),
        Member<&Run::m_HeroHittedCount>("hero_hitted_count"),
        Member<&Run::m_ReviveCount>("hero_revive_count"),
        Member<&Run::m_ReviveRuby>("hero_revive_ruby"),
        Member<&Run::m_ReviveCountByRuby>("hero_revive_count_ruby"),
        Member<&Run::m_RerollRuby>("reroll_perk_ruby"),
        // The time of this session is added to what earlier sessions of the run had played.
        {"time_play_mission", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             // With 300 from earlier sessions and 120 since m_TimeStartMission, 420 is stored and
             // becomes m_TotalTimeMission on resume. The start mark is not in the record, so the
             // resumed session needs a new one, or time would be counted wrongly.
             record.Set(key, ToValue(run.m_TotalTimeMission + (Time::Now() - run.m_TimeStartMission)));
         },
         [](const Json& value, Run& run) { run.m_TotalTimeMission = value.AsFloat(); }},
        {"list_ActivePerk", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) { WritePerks(record, key, run.m_ListPerks); },
         [](const Json& value, Run& run) { ReadPerks(value, "list_ActivePerk", run.m_ListPerks); }},
        {"list_PassivePerk", false, nullptr,
         [](Json& record, const char* key, const Run& run, const Scene&) {
             WritePerks(record, key, run.m_ListPassivePerks);
         },
         [](const Json& value, Run& run) { ReadPerks(value, "list_PassivePerk", run.m_ListPassivePerks); }},
    };
    return keys;
}

bool Applies(const Key& key, const Run& run) {
    return !key.when || key.when(run);
}

void ReadKeys(const Json& record, Run& run, bool launch) {
    for (const Key& key : Keys()) {
        // The condition is tested when the key's turn comes, not up front, so it sees the values
        // that earlier keys of this pass have just read.
        if (key.launch == launch && Applies(key, run)) key.read(record[key.name], run);
    }
}

}  // namespace

Json Write(const GameDataManager& run, const SavedRunScene& scene) {
    Json record = Json::Object();
    for (const Key& key : Keys()) {
        // The run is complete here, so conditions do not depend on the order of the keys as they
        // do in Read.
        if (Applies(key, run)) key.write(record, key.name, run, scene);
    }
    return record;
}

bool Read(const Json& record, GameDataManager& run) {
    // Thrown before any field is touched, unlike the errors that a reader raises later.
    if (!record.IsObject()) throw JsonError("The saved run is not an object");
    ReadKeys(record, run, true);
    // The run keeps the launch fields read so far, but isContinueGame is not set.
    if (run.m_CurWorld == 0) return false;
    ReadKeys(record, run, false);
    // Set last, so a reader that throws midway does not leave the run newly marked as one to
    // continue.
    run.isContinueGame = true;
    return true;
}

}  // namespace SavedRunRecord
