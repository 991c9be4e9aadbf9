#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/ranges.h>

#include "analytics/ads/tk_ad_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/talents/talents.h"
#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_events.h"
#include "data/offers/monthly_card.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_data.h"
#include "enemies/units/enemy_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/reflect/json.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "foundation/sound/sound_manager.h"
#include "playtest/command.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/popups/perks/item_perk.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

using GameState = OrderedMap<std::string, Json>;

// Folds a value, kept to a thousandth so that the last bits of a float never decide, into an FNV-1a hash.
void Mix(uint64_t& hash, double value) {
    const auto kept = static_cast<int64_t>(std::llround(value * 1000));
    for (int byte = 0; byte < 8; ++byte) {
        hash ^= static_cast<uint64_t>(kept >> (byte * 8)) & 0xff;
        hash *= 1099511628211ull;
    }
}

// Each owned perk with its level, weapons and skills first, in the order taken: "Crossbow:2 Armor:1".
std::string OwnedPerks(const GameDataManager& data) {
    std::vector<std::string> perks;
    for (const PerkList* list : {&data.m_ListPerks, &data.m_ListPassivePerks}) {
        for (const Shared<PerkModel>& perk : *list)
            perks.push_back(fmt::format("{}:{}", perk->m_NameCode, perk->currentStacking));
    }
    return fmt::format("{}", fmt::join(perks, " "));
}

// The damage dealt, whole, under each perk whose skill dealt it, most first: "Firecracker:5400 Snowball:1200";
// "None" holds what no skill claims.
std::string DamageBySource(const GameDataManager& data) {
    std::vector<std::pair<float, PerkType>> sources;
    for (const auto& [source, damage] : data.m_DmgBySource) sources.emplace_back(damage, source);
    std::ranges::sort(sources, std::greater());
    std::vector<std::string> listed;
    listed.reserve(sources.size());
    for (const auto& [damage, source] : sources) listed.push_back(fmt::format("{}:{:.0f}", EnumName(source), damage));
    return fmt::format("{}", fmt::join(listed, " "));
}

// The damage dealt by the skills of these perks together.
float DamageOf(const GameDataManager& data, const std::vector<PerkType>& perks) {
    float damage = 0;
    for (const PerkType perk : perks) damage += data.m_DmgBySource.GetOr(perk);
    return std::round(damage);
}

// The cards of the perk offer on screen, left to right: "MagicBall Crossbow"; empty without one.
std::string Offer() {
    std::vector<std::string> cards;
    for (const std::string_view popup : {"PopupPerkLevelUp", "PopupPerkStart", "PopupPerkInstant"}) {
        for (const Ref<Node>& node : Ui::FindActive(popup)) {
            for (const Ref<ItemPerk>& card : node->GetAllInChildren<ItemPerk>()) {
                if (card->m_PerkData) cards.push_back(card->m_PerkData->m_NameCode);
            }
        }
    }
    return fmt::format("{}", fmt::join(cards, " "));
}

// The figures of the run in play: its world, clocks, level, the hero's hit points, kills, the hits it took, whether a
// skill evolved, how long each boss fight took, the living enemies, and a hash of where everything stands, which a
// seeded run repeats exactly.
void ReadRun(GameState& state) {
    if (!InGameManager::HasInstance()) return;
    InGameBase* run = InGameManager::getInstance().GetCurrentGameBase();
    if (!run) return;
    const GameDataManager& data = GameDataManager::getInstance();
    uint64_t hash = 14695981039346656037ull;
    state["world"] = data.m_CurWorld;
    state["floor"] = data.m_CurRound + 1;
    state["run_time"] = std::round(run->GetTimer() * 100) / 100;
    // The clock above stands still through boss fights; this is the game time played, up to the run's end.
    const float played = data.m_TotalTimeMission + (run->IS_ENDED_GAME ? 0 : Time::Now() - data.m_TimeStartMission);
    state["played"] = std::round(played * 100) / 100;
    state["run_level"] = data.m_Level;
    state["speed"] = Time::Scale();
    state["kills"] = data.m_KilledEnemiesTotal;
    state["hits"] = data.m_HeroHittedCount;
    state["evolved"] = data.m_EvolvedSkill;
    std::vector<int> bossFights;
    bossFights.reserve(data.m_TimeBossFought.size());
    for (const float seconds : data.m_TimeBossFought) bossFights.push_back(static_cast<int>(std::lround(seconds)));
    state["boss_fights"] = fmt::format("{}", fmt::join(bossFights, " "));
    if (const Ref<HeroController> hero = run->m_Hero; hero && hero->m_HeroDataCurrent) {
        state["hp"] = std::round(hero->m_HeroDataCurrent->m_HP * 100) / 100;
        state["dmg"] = std::round(hero->m_HeroDataCurrent->m_Dmg * 100) / 100;
        Mix(hash, hero->Position().x);
        Mix(hash, hero->Position().y);
        Mix(hash, hero->m_HeroDataCurrent->m_HP);
    }
    int enemies = 0;
    for (const Ref<EnemyController>& enemy : run->m_ListEnemies) {
        if (!enemy || !enemy->IS_ALIVE || !enemy->IsActive()) continue;
        ++enemies;
        Mix(hash, enemy->Position().x);
        Mix(hash, enemy->Position().y);
        Mix(hash, enemy->m_HP);
    }
    Mix(hash, data.m_KilledEnemiesTotal);
    state["enemies"] = enemies;
    state["perks"] = OwnedPerks(data);
    state["damage"] = DamageBySource(data);
    if (const Ref<HeroController> hero = run->m_Hero; hero && hero->m_SkillsController) {
        // The weapon in hand, and the one it evolved from; the hero's own skill.
        std::vector<PerkType> weapon, unique;
        if (const HeroActiveSkill* skill = hero->m_SkillsController->GetWeaponSkill()) {
            weapon.push_back(skill->perkName);
            if (skill->m_SkillData) std::ranges::copy(skill->m_SkillData->m_PerkCondition, std::back_inserter(weapon));
        }
        for (const Ref<HeroUniqueSkill>& skill : hero->m_SkillsController->m_UniqueSkills)
            if (skill) unique.push_back(skill->perkName);
        state["weapon_damage"] = DamageOf(data, weapon);
        state["skill_damage"] = DamageOf(data, unique);
    }
    state["offer"] = Offer();
    state["drops"] = static_cast<int>(std::ranges::count_if(
        run->m_ListItemDrops, [](const Ref<ItemDropController>& drop) { return drop && drop->IsActive(); }));
    state["hash"] = fmt::format("{:016x}", hash);
}

// The heroes owned, as "Knight:3:2,Witch:1:1" (level, stars), the shards held, as "Witch:60", the skin buttons, and the
// skins unlocked and worn, as "Knight_Gold" and "Knight=Knight_Gold", and the heroes hired today. Lists are joined by
// commas, one word each.
void ReadHeroes(const DBGameData& game, GameState& state) {
    std::vector<std::string> heroes, shards, unlocked, worn;
    for (const Shared<DBPlayerHero>& hero : DBHelper::GetListPlayerHeros())
        heroes.push_back(fmt::format("{}:{}:{}", hero->hero_name_code, hero->level, hero->evolve));
    for (const auto& [hero, count] : game.data->shards)
        if (count != 0) shards.push_back(fmt::format("{}:{}", hero, count));
    for (const Shared<DBSkin>& skin : DBHelper::GetAllSkin())
        if (DBHelper::IsSkinUnlocked(skin->name_code)) unlocked.push_back(skin->name_code);
    for (const auto& [item, skin] : game.data->skins)
        if (!skin.empty()) worn.push_back(fmt::format("{}={}", item, skin));
    state["heroes"] = fmt::format("{}", fmt::join(heroes, ","));
    state["shards"] = fmt::format("{}", fmt::join(shards, ","));
    state["skin_button"] = DBHelper::GetSkinButton();
    state["skins"] = fmt::format("{}", fmt::join(unlocked, ","));
    state["worn"] = fmt::format("{}", fmt::join(worn, ","));
    state["hires"] = game.data->hire_hero_time;
    const Shared<HeroModel> current = DBHelper::GetCurrentHero();
    state["hero"] = current ? current->m_NameCode : "";
}

// The runes held and each owned talent as "Strength:2", in the table's order.
void ReadTalents(const DBGameData& game, GameState& state) {
    state["runes"] = game.data->rune;
    std::vector<std::string> talents;
    for (const Shared<DBUpgrade>& talent : DBHelper::GetUniqueUpgrades())
        if (const Shared<DBPlayerUpgrade> owned = DBHelper::GetPlayerUpgrade(talent->upgrade_name))
            talents.push_back(fmt::format("{}:{}", owned->upgrade_name, owned->level));
    state["talents"] = fmt::format("{}", fmt::join(talents, ","));
}

// What the shop's money purchases leave: the purchases counted, the monthly cards running, the piggy bank as
// "level:points", the keys held as "silver:2,gold:1", and whether adverts are removed.
void ReadShop(const DBGameData& game, GameState& state) {
    const DBUserProperty& progress = *game.data;
    state["purchases"] = progress.purchase_count;
    std::vector<std::string> cards, keys;
    if (const auto& owned = progress.monthly_card_data) {
        for (const MonthlyCardModel* card : {&owned->m_MonthlyCard, &owned->m_SuperMonthlyCard})
            if (card->m_Status == MonthlyCardStatus::Purchased) cards.push_back(EnumName(card->m_CardType));
    }
    for (const auto& [key, count] : progress.keys)
        if (count != 0) keys.push_back(fmt::format("{}:{}", key, count));
    state["cards"] = fmt::format("{}", fmt::join(cards, ","));
    state["piggy"] = fmt::format("{}:{}", progress.piggy_bank_level, progress.piggy_bank_point);
    state["keys"] = fmt::format("{}", fmt::join(keys, ","));
    state["no_ads"] = TKAdUtils::CheckRemoveAds() ? 1 : 0;
    // The season event's tokens, coins, spins made, check-ins and mission steps claimed, as saved.
    const Shared<SeasonEventData>& season = progress.season_event_data;
    int steps = 0;
    if (season)
        for (const auto& [type, point] : season->quest_claim) steps += point;
    state["season"] = season ? fmt::format("{}:{}:{}:{}:{}", season->season_event_token, season->season_event_coin,
                                           season->total_spin_time, season->list_claimed_checkin_daily.size(), steps)
                             : std::string();
}

// The mini games as saved: the board's tokens, elective dice, slot and laps, whack-a-mole's tokens, games and orcs
// whacked, each followed by its window's chests and quests claimed, as "board:5:0:3:1:1:0 whack:2:1:12:0:0".
void ReadMiniEvents(const DBGameData& game, GameState& state) {
    const auto claimed = [](const std::string& name) {
        const Shared<MiniEventData> window = DBHelper::GetMiniEventData(name);
        if (!window) return std::string("0:0");
        const auto chests =
            std::ranges::count_if(window->reward_progress_claim, [](const auto& c) { return c.second; });
        return fmt::format("{}:{}", chests, window->list_daily_quest_claimed.size());
    };
    std::string board = "board:0:0:0:0", whack = "whack:0:0:0";
    if (const Shared<MonopolyData>& own = game.data->mini_event_monopoly_data)
        board = fmt::format("board:{}:{}:{}:{}", own->mini_event_monopoly_token, own->mini_event_monopoly_elective_dice,
                            own->current_slot, own->current_cumulative_spins);
    if (const Shared<WhackAMoleData>& own = game.data->mini_event_whackamole_data)
        whack =
            fmt::format("whack:{}:{}:{}", own->mini_event_whackamole_token, own->total_play_time, own->total_mole_kill);
    state["mini"] =
        fmt::format("{}:{} {}:{}", board, claimed("mini_event_monopoly"), whack, claimed("mini_event_whackamole"));
}

GameState ReadState(const Stage& stage) {
    GameState state;
    state["scene"] = Scenes::Current();
    state["frame"] = stage.Frames();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    state["player"] = player ? player->uid : "";
    if (const Shared<DBGameData> game = player ? DBHelper::GetGameData() : nullptr) {
        state["gold"] = game->gold;
        state["ruby"] = game->ruby;
        state["stamina"] = game->stamina ? game->stamina->value : 0;
        state["level"] = game->level;
        state["exp"] = game->exp;
        state["gear"] = static_cast<int>(DBHelper::GetListPlayerEquipmentItems().size());
        state["stones"] = static_cast<int>(DBHelper::GetListPlayerAlchemyItems().size());
        state["sockets"] = static_cast<int>(DBHelper::GetListEquippedAlchemyStonesWithoutNull().size());
        state["best_world"] = UserData::GetBestWorld();
        if (game->data) ReadHeroes(*game, state);
        if (game->data) ReadTalents(*game, state);
        if (game->data) ReadShop(*game, state);
        if (game->data) ReadMiniEvents(*game, state);
    }
    const Shared<AudioClip> music = InstanceOf<SoundManager>() ? InstanceOf<SoundManager>()->PlayingMusic() : nullptr;
    state["music"] = music ? music->name : "";
    ReadRun(state);
    return state;
}

void PrintState(Stage& stage, Arguments&) {
    fmt::print("{}\n", ToJson(ReadState(stage)));
    stage.StatePrinted();
}

void ExpectState(Stage& stage, Arguments& arguments) {
    const std::string key = arguments.Word(), relation = arguments.Word();
    const GameState state = ReadState(stage);
    if (!state.contains(key)) Fail("the state has no \"{}\"", key);
    const Json& value = state.at(key);

    const std::partial_ordering order = arguments.NextIsNumber()
                                            ? FromJsonValue<double>(value) <=> arguments.Number()
                                            : FromJsonValue<std::string>(value) <=> arguments.Word();
    const std::map<std::string, bool> holds = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                               {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!holds.contains(relation)) Fail("\"{}\" is no comparison", relation);
    if (!holds.at(relation)) Fail("{} is {}", key, value.Dump());
}

// What expect-same and expect-changed noted, by key.
std::map<std::string, Json>& Noted() {
    static std::map<std::string, Json> noted;
    return noted;
}

Json CurrentValue(const Stage& stage, Arguments& arguments, std::string& key) {
    key = arguments.Word();
    const GameState state = ReadState(stage);
    if (!state.contains(key)) Fail("the state has no \"{}\"", key);
    return state.at(key);
}

// The first call notes the value, and each later one fails when it differs: across a restart, for one.
void ExpectSame(Stage& stage, Arguments& arguments) {
    std::string key;
    const Json value = CurrentValue(stage, arguments, key);
    const auto [kept, first] = Noted().try_emplace(key, value);
    if (!first && kept->second.Dump() != value.Dump())
        Fail("{} is {}, and was {}", key, value.Dump(), kept->second.Dump());
}

// Fails when the value is what was noted last, then notes it.
void ExpectChanged(Stage& stage, Arguments& arguments) {
    std::string key;
    const Json value = CurrentValue(stage, arguments, key);
    const auto kept = Noted().find(key);
    if (kept == Noted().end()) Fail("{} was never noted", key);
    if (kept->second.Dump() == value.Dump()) Fail("{} is still {}", key, value.Dump());
    kept->second = value;
}

const CommandRegistrar kCommands[] = {
    {"state", PrintState},
    {"expect-state", ExpectState},
    {"expect-same", ExpectSame},
    {"expect-changed", ExpectChanged},
};

}  // namespace
