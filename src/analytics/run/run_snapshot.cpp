/*
 * Builds the texts and key sets that describe a run at its start, its end and a revive, plus the
 * short chapter and minute reports. A match or revive report first composes its run_info text,
 * then BuildFrom walks the table in Keys and lets each entry format its own value from the facts.
 * Ordinary and endless runs share that table; an entry can carry a replacement for endless runs or
 * be limited to them. The functions keep no run state, and the key table is the one object they
 * share.
 */
#include "analytics/run/run_snapshot.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "data/modes/mode_row.h"
#include "foundation/util/string_utils.h"

namespace RunSnapshot {
namespace {

// Perk lists go out with exactly this many entries, whatever the number owned.
constexpr size_t kSlots = 6;
constexpr char kNull[] = "null";

// Throws when a boss-only mode lacks its boss-raid controller, because the round numbers would
// then not count bosses. Callers may ignore the result and call it for this check alone.
bool IsBossRaid(const RunFacts& run) {
    if (!ModeRows::Of(run.mode).bossesOnly) return false;
    if (!run.isBossRaidController) throw std::runtime_error("A boss raid without a boss-raid round controller");
    return true;
}

// Pads with "null" and drops whatever exceeds kSlots: two perks give two names and four "null",
// and a seventh perk is not sent. Names and levels stay aligned because both lists are cut and
// padded alike.
template <class T, class Text>
std::string Slots(const std::vector<T>& list, Text text) {
    std::vector<std::string> slots;
    slots.reserve(kSlots);
    for (size_t i = 0; i < kSlots; ++i) slots.push_back(i < list.size() ? text(list[i]) : kNull);
    return Join(slots);
}

// Empty slots are written as "null" rather than skipped, so an item's position still tells which
// slot it fills.
template <class Text>
std::string Equipment(const RunFacts& run, Text text) {
    std::vector<std::string> slots;
    slots.reserve(run.equipment.size());
    for (const auto& item : run.equipment) slots.push_back(item ? text(*item) : kNull);
    return Join(slots);
}

std::string Stats(const RunFacts::Stats& stats) {
    std::vector<std::string> texts;
    for (const float stat : stats) texts.push_back(Float(stat));
    return Join(texts);
}

// The caller supplies the speed-up flag because its source differs: an ordinary run passes
// canUseSpeedUp, an endless one speedUpAdWatched.
std::string AdsView(const RunFacts& run, bool speedUp) {
    return Join({std::to_string(run.claimAllPerkByAd), std::to_string(run.rerollByAd),
                 std::to_string(run.luckyWheelSpins), std::to_string(run.revivesByAd), speedUp ? "1" : "0",
                 std::to_string(run.magnetBlessing)});
}

using Field = std::function<std::string(const RunFacts&)>;

struct Key {
    const char* name;
    Field field;
    // Left empty, it tests false in BuildFrom and the ordinary field is used for endless runs as
    // well.
    Field endless = {};  // in place of the field in an endless run
    bool endlessOnly = false;
};

// The snapshot's keys in the order they are sent, after run_info and before game_play_count.
const std::vector<Key>& Keys() {
    const auto perkNames = [](const std::vector<RunFacts::Perk>& perks) {
        return Slots(perks, [](const RunFacts::Perk& perk) { return perk.nameCode; });
    };
    const auto perkLevels = [](const std::vector<RunFacts::Perk>& perks) {
        return Slots(perks, [](const RunFacts::Perk& perk) { return std::to_string(perk.stacks); });
    };
    // Built on the first call and kept for the life of the program. The entries therefore capture
    // perkNames and perkLevels by copy; a reference would dangle once that first call returned.
    static const std::vector<Key> keys{
        {"endless_run_info",
         [](const RunFacts& r) { return Join({Float(r.timer), std::to_string(r.currentRound + 1)}); },
         {},
         true},
        {"list_hero",
         [](const RunFacts& r) {
             std::vector<std::string> heroes;
             heroes.reserve(r.party.size());
             for (const RunFacts::Hero& hero : r.party)
                 heroes.push_back(fmt::format("{}-{}", hero.nameCode, hero.level));
             return Join(heroes);
         },
         {},
         true},
        {"perk_active", [=](const RunFacts& r) { return perkNames(r.activePerks); }},
        {"perk_active_level", [=](const RunFacts& r) { return perkLevels(r.activePerks); }},
        {"perk_passive", [=](const RunFacts& r) { return perkNames(r.passivePerks); }},
        {"perk_passive_level", [=](const RunFacts& r) { return perkLevels(r.passivePerks); }},
        {"equip", [](const RunFacts& r) { return Equipment(r, [](const auto& item) { return item.nameCode; }); }},
        {"equip_level",
         [](const RunFacts& r) { return Equipment(r, [](const auto& item) { return std::to_string(item.level); }); }},
        {"equip_rarity",
         [](const RunFacts& r) { return Equipment(r, [](const auto& item) { return std::to_string(item.rarity); }); }},
        {"run_id", [](const RunFacts& r) { return r.runId; }},
        {"boss_hp", [](const RunFacts& r) { return Join(BossHpList(r)); },
         [](const RunFacts& r) { return Float(r.bossFight ? BossHealth(r) : 100); }},
        {"boss_time", [](const RunFacts& r) { return Join(BossTimeList(r)); },
         [](const RunFacts& r) { return Float(r.bossFight ? r.secondsSinceBossAppeared : 0); }},
        {"stat_start", [](const RunFacts& r) { return Stats(r.statStart); }},
        {"stat_max", [](const RunFacts& r) { return Stats(r.statMax); }},
        {"stat_end", [](const RunFacts& r) { return Stats(r.statEnd); }},
        {"dmgreceive_dmgdeal_monsterkill",
         [](const RunFacts& r) { return Join({Float(r.dmgReceived), Float(r.dmgCaused), std::to_string(r.kills)}); }},
        {"ads_view", [](const RunFacts& r) { return AdsView(r, r.canUseSpeedUp); },
         [](const RunFacts& r) { return AdsView(r, r.speedUpAdWatched); }},
        {"ruby_spent",
         [](const RunFacts& r) { return Join({std::to_string(r.rerollRuby), std::to_string(r.reviveRuby)}); }},
    };
    return keys;
}

EventParams BuildFrom(const RunFacts& run, std::string runInfo, const RunFacts::PlayCount& playCount, bool endless) {
    EventParams map;
    map["run_info"] = std::move(runInfo);
    for (const Key& key : Keys()) {
        if (key.endlessOnly && !endless) continue;
        // For example, boss_hp is a list with an entry per round in an ordinary run, but a single
        // percentage in an endless one, 100 outside a boss fight.
        map[key.name] = (endless && key.endless ? key.endless : key.field)(run);
    }
    map["game_play_count"] = PlayCount(playCount);
    return map;
}

// Works on its own copy, so the run's facts keep the earlier counts. Quitting changes nothing, and
// plays is left as it came in for each result.
RunFacts::PlayCount Counted(RunFacts::PlayCount count, int result) {
    if (result == 0) ++count.wins;
    if (result == 1) ++count.losses;
    return count;
}

std::string Texts(std::initializer_list<std::string> texts) {
    return Join(std::vector<std::string>(texts));
}

}  // namespace

std::string Float(float value) {
    return StringUtils::ToText(value);
}

std::string Join(const std::vector<std::string>& entries, std::string_view separator) {
    return StringUtils::Join(entries, separator);
}

std::string PlayCount(const RunFacts::PlayCount& count) {
    return fmt::format("{} | {} | {}", count.plays, count.wins, count.losses);
}

// The event's difficulty counts only for a season event played as Defense; any other combination
// reports Normal.
std::string Difficulty(const RunFacts& run) {
    const bool defended = ModeRows::Of(run.mode).seasonEvent && run.playType == PlayType::Defense;
    return EnumName(defended ? run.eventDifficult : EventDifficult::Normal);
}

std::string ResultWord(int result) {
    return result == 0 ? "win" : result == 1 ? "lose" : "quit";
}

// Two of five bosses give 40, and 300 of 900 seconds give about 33.3. The casts keep the boss
// share from being cut to a whole number. Time is not capped, so a clock past the planned length
// reads above 100.
float Progress(const RunFacts& run) {
    if (IsBossRaid(run)) {
        return run.roundCount > 0 ? static_cast<float>(run.currentRound) / static_cast<float>(run.roundCount) * 100 : 0;
    }
    return run.totalMapTime > 0 ? run.timer / run.totalMapTime * 100 : 0;
}

float BossHealth(const RunFacts& run) {
    return run.bossFullHp > 0 ? run.bossHp / run.bossFullHp * 100 : 0;
}

std::vector<std::string> BossHpList(const RunFacts& run) {
    // Called for its exception only; other modes list their zones in the same way.
    IsBossRaid(run);
    std::vector<std::string> list;
    for (int i = 0; i < run.roundCount; ++i) {
        // Rounds behind read 0, the one being fought its remaining health, and those ahead 100.
        // With four rounds, one behind and a boss at 12.5 percent, the list is 0, 12.5, 100, 100.
        if (i < run.currentRound) {
            list.emplace_back("0");
        } else {
            list.push_back(i == run.currentRound && run.bossFight ? Float(BossHealth(run)) : "100");
        }
    }
    return list;
}

std::vector<std::string> BossTimeList(const RunFacts& run) {
    IsBossRaid(run);
    std::vector<std::string> list;
    for (int i = 0; i < run.roundCount; ++i) {
        if (i < run.currentRound) {
            const auto fought = static_cast<size_t>(i);
            // Fewer fight times than finished rounds may be recorded; a round without one reads 0
            // instead of reading past the end.
            list.push_back(Float(fought < run.bossFightTimes.size() ? run.bossFightTimes[fought] : 0));
        } else {
            list.push_back(i == run.currentRound && run.bossFight ? Float(run.secondsSinceBossAppeared) : "0");
        }
    }
    return list;
}

EventParams Build(const RunFacts& run, std::string runInfo, const RunFacts::PlayCount& playCount) {
    return BuildFrom(run, std::move(runInfo), playCount, false);
}

EventParams BuildEndless(const RunFacts& run, std::string runInfo, const RunFacts::PlayCount& playCount) {
    return BuildFrom(run, std::move(runInfo), playCount, true);
}

// Selects by name prefix, so a new table key starting with "equip" would also join the
// new-playthrough report. It calls the ordinary field directly and ignores any endless
// replacement.
EventParams Equipment(const RunFacts& run) {
    EventParams map;
    for (const Key& key : Keys()) {
        if (std::string_view(key.name).starts_with("equip")) map[key.name] = key.field(run);
    }
    return map;
}

// The entries of run_info are told apart by position alone. MatchEnd keeps the same nine places,
// with the result word where "start" stands here, so a change to one layout must be made in the
// other.
EventParams MatchStart(const RunFacts& run) {
    const std::string info = Texts({Float(Progress(run)), "start", EnumName(run.mode), std::to_string(run.world),
                                    run.hero.nameCode, std::to_string(run.hero.level), std::to_string(run.revives),
                                    std::to_string(run.runLevel), Difficulty(run)});
    return Build(run, info, run.playCount);
}

EventParams MatchEnd(const RunFacts& run, int result) {
    const std::string info = Texts({Float(Progress(run)), ResultWord(result), EnumName(run.mode),
                                    std::to_string(run.world), run.hero.nameCode, std::to_string(run.hero.level),
                                    std::to_string(run.revives), std::to_string(run.runLevel), Difficulty(run)});
    return Build(run, info, Counted(run.playCount, result));
}

// Has seven entries: neither a result word nor a difficulty, so positions after the first differ
// from those of MatchStart.
EventParams ReviveData(const RunFacts& run) {
    const std::string info =
        Texts({Float(Progress(run)), EnumName(run.mode), std::to_string(run.world), run.hero.nameCode,
               std::to_string(run.hero.level), std::to_string(run.revives), std::to_string(run.runLevel)});
    return Build(run, info, run.playCount);
}

// The first entry is elapsed seconds instead of a percentage, hence "0" here and the timer in
// EndlessMatchEnd. Progress is not consulted, and the difficulty is fixed at Normal.
EventParams EndlessMatchStart(const RunFacts& run) {
    const std::string info = Texts({"0", "start", EnumName(run.mode), std::to_string(run.world), run.hero.nameCode,
                                    std::to_string(run.hero.level), std::to_string(run.revives),
                                    std::to_string(run.runLevel), EnumName(EventDifficult::Normal)});
    return BuildEndless(run, info, run.playCount);
}

EventParams EndlessMatchEnd(const RunFacts& run, int result) {
    const std::string info = Texts({Float(run.timer), ResultWord(result), EnumName(run.mode), std::to_string(run.world),
                                    run.hero.nameCode, std::to_string(run.hero.level), std::to_string(run.revives),
                                    std::to_string(run.runLevel), EnumName(EventDifficult::Normal)});
    return BuildEndless(run, info, Counted(run.playCount, result));
}

namespace {

// Uses two fixed decimals instead of Float: world 3, a third of the way, no boss fight and level 7
// read "3 | 33.33 | 0.00 | 7".
std::string ChapterRun(const RunFacts& run, float progress) {
    return fmt::format("{} | {:.2f} | {:.2f} | {}", run.world, progress, run.bossFight ? BossHealth(run) : 0.0f,
                       run.runLevel);
}

}  // namespace

// Works out the time share itself instead of calling Progress, so a boss-only mode sends 0 here
// and cannot raise the missing-controller exception.
std::optional<std::string> LastChapterRun(const RunFacts& run) {
    if (ModeRows::Of(run.mode).bossesOnly) return ChapterRun(run, 0);
    return ChapterRun(run, run.totalMapTime > 0 ? run.timer / run.totalMapTime * 100 : 0);
}

std::optional<std::string> BossRaidLastChapterRun(const RunFacts& run) {
    // Whole bosses over the raid's list: 0 until every one is beaten.
    if (!run.isBossRaidController || run.roundCount <= 0) return std::nullopt;
    // The integer division comes before the multiplication: four of five bosses give 0, five of
    // five give 100.
    return ChapterRun(run, static_cast<float>(std::min(run.currentRound / run.roundCount * 100, 100)));
}

// The minute is rounded to the nearest, so a report made at 59.9 seconds counts as minute 1, where
// truncation would give 0.
LogParams RunProcess(const RunFacts& run) {
    return {{"game_mode", EnumName(run.mode)},
            {"chapter_id", run.world},
            {"run_id", run.runId},
            {"minute", static_cast<int>(std::nearbyint(run.timer / 60))}};
}

}  // namespace RunSnapshot
