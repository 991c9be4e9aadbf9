/*
 * Turns RunFacts into the key-value parameters of the start, win, loss, perk offer and low
 * frame-rate reports. The start, win and loss begin with the keys of Common; Ended then serves
 * both outcomes and adds boss and progress keys for a loss alone. Number, list, progress and boss
 * texts come from RunSnapshot, so its formats and its exception for an inconsistent boss raid
 * apply here too.
 */
#include "analytics/run/run_reports.h"

#include "analytics/run/run_snapshot.h"
#include "data/modes/mode_row.h"
#include "foundation/util/simple_log.h"

namespace RunReports {
namespace {

using RunSnapshot::Float;
using RunSnapshot::Join;

std::string Triple(float a, float b, float c) {
    return Join({Float(a), Float(b), Float(c)});
}

// Indexes into RunFacts::Stats, so the order must match the one documented there. kCrit is crit
// damage; kCritChance is the chance, sent as crit_rate.
enum Stat { kHp, kDmg, kCrit, kCooldown, kMoveSpeed, kCritChance };

// The keys that the start, win and loss share, in order.
EventParams Common(const RunFacts& run, std::string level) {
    EventParams map;
    map["game_mode"] = EnumName(run.mode);
    map["chapter_id"] = std::to_string(run.world);
    map["run_id"] = run.runId;
    map["hero"] = run.hero.nameCode;
    map["level"] = std::move(level);
    map["account_level"] = std::to_string(run.accountLevel);
    map["hero_level"] = std::to_string(run.hero.level);
    return map;
}

EventParams Ended(const RunFacts& run, bool won) {
    EventParams map = Common(run, std::to_string(run.runLevel));
    const RunFacts::Stats& start = run.statStart;
    const RunFacts::Stats& now = run.statEnd;
    map["hp"] = Triple(start[kHp], run.statMax[kHp], now[kHp]);
    map["dmg"] = Triple(start[kDmg], now[kDmg], now[kDmg]);
    map["crit_rate"] = Triple(start[kCritChance], now[kCritChance], now[kCritChance]);
    map["crit_dmg"] = Triple(start[kCrit], now[kCrit], now[kCrit]);
    map["move_speed"] = Triple(won ? start[kMoveSpeed] : run.liveMoveSpeed, now[kMoveSpeed], now[kMoveSpeed]);
    map["revive_count"] = std::to_string(run.revives);
    // The outcome is added to a copy, since the facts are read-only: 5 plays, 2 wins and 2 losses
    // go out as "5 | 2 | 3" after a loss.
    RunFacts::PlayCount count = run.playCount;
    ++(won ? count.wins : count.losses);
    map["game_play_count"] = RunSnapshot::PlayCount(count);
    // An empty slot sends no key, and the others keep their number: without a helmet, equip3 is
    // absent and the boots are still equip6.
    for (size_t slot = 0; slot < run.equipment.size(); ++slot) {
        if (const auto& item = run.equipment[slot]) {
            map[fmt::format("equip{}", slot + 1)] =
                Join({item->nameCode, std::to_string(item->level), std::to_string(item->rarity)});
        }
    }
    // The numbering runs on across both lists: three active and two passive perks become perk1 to
    // perk5.
    int number = 0;
    for (const auto* perks : {&run.activePerks, &run.passivePerks}) {
        for (const RunFacts::Perk& perk : *perks)
            map[fmt::format("perk{}", ++number)] = Join({perk.nameCode, std::to_string(perk.stacks)});
    }
    if (won) return map;
    float progress = 0;
    // Boss-only modes measure bosses beaten. The others measure the clock against the time mode's
    // limit, not totalMapTime: 450 seconds in Minutes15 gives 50.
    if (ModeRows::Of(run.mode).bossesOnly) {
        progress = RunSnapshot::Progress(run);
    } else {
        progress = run.timer / TimeLimit(run.timeMode) * 100;
    }
    map["process_completed"] = Float(progress) + "%";
    // Joined with "_" here, unlike the " | " of the snapshot: "0_12.5_100_100".
    map["hp_boss"] = Join(RunSnapshot::BossHpList(run), "_");
    map["boss_time"] = Join(RunSnapshot::BossTimeList(run), "_");
    return map;
}

}  // namespace

// A mode without a case of its own, None included, gets 60 seconds, so the division in Ended never
// meets a zero limit.
float TimeLimit(TimeMode mode) {
    switch (mode) {
        case TimeMode::Minutes15:
            return 900;
        case TimeMode::Minutes8:
            return 480;
        case TimeMode::Minutes3:
            return 180;
        case TimeMode::Minutes6:
            return 360;
        case TimeMode::Minutes9:
            return 540;
        default:
            return 60;
    }
}

// Both warnings can be logged in one call, but fps_type names one kind and "low" takes precedence:
// 5 low and 40 warning frames report "low".
std::optional<LogParams> LowFps(const RunFacts& run, int lowFrames, int warningFrames) {
    if (lowFrames <= 4 && warningFrames <= 29) return std::nullopt;
    if (lowFrames >= 5) SimpleLog::LogWarning("FPS: low FPS  - Map: " + run.mapName);
    if (warningFrames >= 30) SimpleLog::LogWarning("FPS: warning FPS  - Map: " + run.mapName);
    std::vector<std::string> perks;
    for (const auto* list : {&run.activePerks, &run.passivePerks}) {
        for (const RunFacts::Perk& perk : *list) perks.push_back(perk.nameCode);
    }
    return LogParams{{"perks", Join(perks, ",")},
                     {"hero", run.hero.nameCode},
                     {"map", run.mapName},
                     {"fps_type", lowFrames > 4 ? "low" : "warning"}};
}

// Offered cards are numbered from 1. The hero is the one the run began with, whereas Common names
// the present leader.
LogParams PerkShow(const RunFacts& run, const std::vector<std::string>& offer, int rerollCount) {
    LogParams params;
    for (size_t card = 0; card < offer.size(); ++card) params.Add(fmt::format("perk_{}", card + 1), offer[card]);
    return params.Add("reroll_count", rerollCount)
        .Add("level", run.runLevel)
        .Add("game_mode", EnumName(run.mode))
        .Add("chapter_id", std::to_string(run.world))
        .Add("run_id", run.runId)
        .Add("hero", run.runHero.nameCode)
        .Add("hero_level", std::to_string(run.runHero.level))
        .Add("game_play_count", RunSnapshot::PlayCount(run.playCount))
        .Add("process_completed", Float(RunSnapshot::Progress(run)) + "%");
}

// The run level is sent as "0", and each triple repeats one value from statMax, keeping the
// three-part shape that wins and losses use. Equipment goes out as three joined lists rather than
// the numbered keys of Ended.
EventParams NewPlaythrough(const RunFacts& run) {
    EventParams map = Common(run, "0");
    const RunFacts::Stats& base = run.statMax;
    const auto thrice = [](float value) { return Triple(value, value, value); };
    map["hp"] = thrice(base[kHp]);
    map["dmg"] = thrice(base[kDmg]);
    map["crit_rate"] = thrice(base[kCritChance]);
    map["crit_dmg"] = thrice(base[kCrit]);
    map["move_speed"] = thrice(base[kMoveSpeed]);
    map["atk_speed"] = Float(base[kCooldown]);
    map["game_play_count"] = RunSnapshot::PlayCount(run.playCount);
    for (const auto& [key, value] : RunSnapshot::Equipment(run)) map[key] = value;
    return map;
}

EventParams Win(const RunFacts& run) {
    return Ended(run, true);
}

EventParams Lose(const RunFacts& run) {
    return Ended(run, false);
}

}  // namespace RunReports
