/*
 * Reports on rooms, zones, purchases from the merchant and whole runs. GetMissionData builds the
 * part that many of the reports share from the room and the current run facts, and a report adds
 * its own values to it. Room reports pass through LogRoom, which also refreshes the last-perks
 * property; run and treasure reports only send their event.
 */
#include "analytics/log/run_log.h"

#include <algorithm>

#include "analytics/run/run_facts_reader.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/modes/mode_row.h"
#include "data/shop/merchant_data.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"
#include "foundation/util/string_utils.h"

namespace TKGameLog {

using namespace TKGameLogCode;

namespace {

constexpr size_t kIdsPerParameter = 30;

LogParams Health(const HeroController& hero) {
    const RunFactsReader::RoomHealth health = RunFactsReader::RoomHealthOf(hero);
    return LogParams()
        .Add("hp_start", health.hpStart)
        .Add("hp_change", health.hpChange)
        .Add("hp_end", health.hpEnd)
        .Add("dmg_receive", health.dmgReceive);
}

// The property is built from run facts read again after the event, not from the ids in the event's
// parameters.
void LogRoom(std::string_view eventName, LogParams parameters) {
    LogEvent(eventName, parameters);
    SetPropertyLastPerks();
}

}  // namespace

LogParams GetMissionData(const RoomModel& room) {
    return GetMissionData(room, RunFactsReader::Read());
}

LogParams GetMissionData(const RoomModel& room, const RunFacts& run) {
    LogParams parameters{{"world", room.m_WorldID}};
    // The difficulty is added only in modes marked as season events, as a number; elsewhere the
    // parameter is absent rather than zero.
    if (ModeRows::Of(run.mode).seasonEvent) parameters.Add("room_diff", static_cast<int>(run.eventDifficult));
    const std::vector<std::string> ids = GetListPerksId(run);
    // Each parameter holds 30 ids; the third takes all the rest.
    for (size_t first = 0, part = 1; first < ids.size() && part <= 3; first += kIdsPerParameter, ++part) {
        // With 75 ids, perk1 and perk2 hold 30 each and perk3 holds 15; with 100, perk3 holds the
        // last 40. With no ids the loop does not run and there are no perk parameters.
        const size_t last = part == 3 ? ids.size() : std::min(ids.size(), first + kIdsPerParameter);
        const std::vector<std::string> chunk(ids.begin() + static_cast<ptrdiff_t>(first),
                                             ids.begin() + static_cast<ptrdiff_t>(last));
        parameters.Add(fmt::format("perk{}", part), StringUtils::Join(chunk, ","));
    }
    return parameters;
}

std::vector<std::string> GetListPerksId() {
    return GetListPerksId(RunFactsReader::Read());
}

std::vector<std::string> GetListPerksId(const RunFacts& run) {
    // Works on a copy, so the run facts keep their order. Sorting makes the same perks give the
    // same text whatever order the run lists them in; it compares text, so 10 comes before 9.
    // Empty ids are dropped, duplicates stay.
    std::vector<std::string> ids = run.perkTrackIds;
    std::erase(ids, "");
    std::ranges::sort(ids);
    return ids;
}

void SetPropertyLastPerks() {
    SetFirebaseUserProperty(UserProperty::LAST_PERKS, StringUtils::Join(GetListPerksId(), ","));
}

void LogRoomStart(const RoomModel& room, const HeroController& hero) {
    LogRoom(room_start, GetMissionData(room).Add("hp_start", RunFactsReader::RoomHealthOf(hero).hpStart));
}

void LogRoomClear(const RoomModel& room, const HeroController& hero, float time) {
    LogRoom(room_clear, GetMissionData(room).Add("run_time", time).Add(Health(hero)));
}

void LogRoomEnd(const RoomModel& room, const HeroController& hero, float time) {
    LogRoom(room_end, GetMissionData(room).Add("run_time", time).Add(Health(hero)));
}

void LogHeroDie(const RoomModel& room, const HeroController& hero) {
    LogRoom(hero_die_, GetMissionData(room).Add(Health(hero)));
}

void SetZoneStatus(const EnemyRoundController& zone, bool finished) {
    const RunFactsReader::Zone facts = RunFactsReader::ZoneOf(zone);
    // For world 3 and number 2, the last round gives 3_2_l_s, or 3_2_l_f once finished; an earlier
    // round gives 3_2_s or 3_2_f.
    SetFirebaseUserProperty(
        UserProperty::ZONE_STATUS,
        fmt::format("{}_{}_{}{}", facts.world, facts.number, facts.isLastRound ? "l_" : "", finished ? "f" : "s"));
}

void LogMerchantBuy(const MerchantData& goods) {
    LogEvent(merchant_buy, {{"merchant_type", goods.item_type},
                            {"merchant_id", goods.item_id},
                            {"price_unit", goods.price_unit},
                            {"rarity", goods.rarity},
                            {"amount", goods.count},
                            {"price", goods.price}});
}

void LogRunComplete(const RoomModel& room, bool win) {
    LogEvent(run_complete,
             GetMissionData(room).Add("win", win ? 1 : 0).Add("game_mode", EnumName(RunFactsReader::Read().mode)));
}

void LogRunStart(int worldId) {
    LogEvent(run_start, {{"world", worldId}});
}

void LogRunQuit(const RoomModel& room) {
    LogEvent(run_quit, GetMissionData(room));
}

void LogShowTreasure(const RoomModel& room) {
    LogEvent(show_treasure, GetMissionData(room));
}

void LogSpinTreasure(const RoomModel& room) {
    LogEvent(treasure, GetMissionData(room));
}

}  // namespace TKGameLog
