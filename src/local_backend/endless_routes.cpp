/*
 * Answers the endless mode's calls from records in the store. A player's entry and best run are
 * two records under the same season number, and Ranking joins them with the content's rivals into
 * one sorted table, which serves both the ranking routes and the league's Standings. The season
 * comes from the context's clock and not from the request. Scores by time frame are a separate
 * list with its own rank rule. Each route finds its caller first and refuses the call without one.
 */
#include <algorithm>
#include <charconv>

#include "backend/api/endpoint_table.h"
#include "backend/records/endless_answers.h"
#include "data/league/db_league.h"
#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_content.h"
#include "local_backend/backend_store.h"
#include "local_backend/endless_league.h"

using namespace BackendReply;

namespace {

constexpr char kEntryKind[] = "endless_entry";  // one a season, under the season's number
constexpr char kMatchKind[] = "endless_match";  // the best run of a season, under the season's number
constexpr char kScoreKind[] = "endless_score";  // the best score of a time frame, under the time frame

struct EndlessMatch {
    int floor = 0;
    float time_play = 0;

    GV_FIELDS(floor, time_play);

    // Higher, then sooner.
    bool IsBetterThan(const EndlessMatch& other) const {
        // Floor 12 in 300 seconds beats floor 12 in 310, and also floor 11 in 100. Equal runs beat
        // each other in neither direction, which CreateMatch and the sort in Ranking rely on.
        return floor != other.floor ? floor > other.floor : time_play < other.time_play;
    }
};

int CurrentSeason(BackendContext& context) {
    return context.content.endless_seasons.SeasonAt(context.now).season_number;
}

// Nothing when the account has not entered that season.
std::optional<EndlessUserInfoData> EntryOf(BackendContext& context, const std::string& uid, int season) {
    const auto json = context.store.FindRecord(uid, kEntryKind, std::to_string(season));
    if (!json) return std::nullopt;
    return FromJson<EndlessUserInfoData>(*json);
}

BackendAnswer Detail(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    EndlessPlayerInfoResponse answer;
    answer.data = MakeShared<EndlessUserInfo>();
    // A player without an entry still gets a successful answer, with the outer object there and
    // its inner data left unset.
    if (const auto entry = EntryOf(context, player->uid, CurrentSeason(context)))
        answer.data->data = MakeShared<EndlessUserInfoData>(*entry);
    return Done(answer);
}

// Entering the season again keeps the entry's id.
BackendAnswer Create(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const int season = CurrentSeason(context);
    const std::optional<EndlessUserInfoData> earlier = EntryOf(context, player->uid, season);

    // The body fills the entry first and the fields below are set over it, so a request cannot
    // choose its own id, owner, season or dates.
    auto entry = FromJsonValue<EndlessUserInfoData>(*body, JsonRules::Forgiving);
    // The counter is shared by all accounts and seasons, so an id belongs to one entry. A number
    // is drawn only when there is no earlier entry.
    entry.id = earlier ? earlier->id : context.store.NextNumber(kEntryKind);
    entry.playerUid = player->uid;
    entry.season_id = season;
    entry.createdAt = earlier ? earlier->createdAt : context.now;
    entry.updatedAt = context.now;
    context.store.PutRecord(player->uid, kEntryKind, std::to_string(season), ToJson(entry));
    CreateEndlessPlayerResponse answer;
    answer.data = MakeShared<EndlessUserInfoData>(entry);
    return Done(answer);
}

// "/endless-mode/edit/<id>": only the caller's own entry of this season.
BackendAnswer EditTeam(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const int season = CurrentSeason(context);
    std::optional<EndlessUserInfoData> entry = EntryOf(context, player->uid, season);
    // "/endless-mode/edit/42" gives "42". It is compared as text with the entry's id, so "042" or
    // an empty ending is refused with no need to parse a number.
    const std::string id = call.path.substr(call.path.rfind('/') + 1);
    const std::optional<Json> body = ObjectBody(call);
    if (!entry || id != std::to_string(entry->id) || !body) return Refused(ErrorCode::SERVER_ERROR);
    const auto edit = FromJsonValue<EndlessUserInfoData>(*body, JsonRules::Forgiving);
    // Has tells a field left out from one sent with a default value: a body with only "weapon"
    // leaves the team as it was.
    if (body->Has("team_formation")) entry->team_formation = edit.team_formation;
    if (body->Has("weapon")) entry->weapon = edit.weapon;
    entry->updatedAt = context.now;
    context.store.PutRecord(player->uid, kEntryKind, std::to_string(season), ToJson(*entry));
    return Done();
}

// {"floor": round, "time_play": seconds}; the season keeps each player's best.
BackendAnswer CreateMatch(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const auto match = FromJsonValue<EndlessMatch>(*body, JsonRules::Forgiving);
    const std::string season = std::to_string(CurrentSeason(context));
    // Reading the best and replacing it are one step under the store's lock. Otherwise two uploads
    // at the same time could both see the old best, and the worse of them could be written last.
    context.store.InTransaction([&] {
        const auto best = context.store.FindRecord(player->uid, kMatchKind, season);
        // An equal run does not replace the stored one. No entry is asked for here, but Ranking
        // leaves out a run whose account has no entry in that season.
        if (!best || match.IsBetterThan(FromJson<EndlessMatch>(*best)))
            context.store.PutRecord(player->uid, kMatchKind, season, ToJson(match));
    });
    return Done();
}

// Ranking sets exactly one of `rival` and `entry`, and picks the way to build the row by it.
struct Climber {
    std::string uid;
    EndlessMatch match;
    std::optional<size_t> rival;               // of the content's rivals, for a climber who is no account
    std::optional<EndlessUserInfoData> entry;  // of an account
};

// The league's other climbers stand in every season with the same best run; their ids come after every account's.
EndlessUserRanking RivalRow(const EndlessRival& rival, size_t index, int season, const std::string& address) {
    // Index 0 gives the id 1000000 and the uid "rival-1". Ranking makes the same uid for its
    // Climber, so the two formats must change together.
    const int id = 1'000'000 + static_cast<int>(index);
    return {.id = id,
            .player_endless_mode_id = id,
            .floor = rival.floor,
            .time_play = rival.time_play,
            .team_formation = rival.team_formation,
            .weapon = rival.weapon,
            .playerUid = fmt::format("rival-{}", index + 1),
            .username = rival.username,
            // A picture of the backend's own is named by its path.
            .avatar = rival.avatar.starts_with('/') ? address + rival.avatar : rival.avatar,
            .season_id = season};
}

// The first `most` rows of the season.
EndlessCurrentRankData Ranking(BackendContext& context, const std::string& caller, int season, size_t most = 100) {
    // `most` limits only the list. The caller's own row is put in user_ranking at whatever place
    // it has, so a player in place 250 still sees it while the list ends at 100.
    EndlessCurrentRankData ranking;
    ranking.season_number = season;
    std::vector<Climber> bests;
    for (const BackendStore::StoredRecord& best : context.store.AllRecords(kMatchKind)) {
        // AllRecords gives the best runs of every season, so the others are passed over here.
        if (best.key != std::to_string(season)) continue;
        if (std::optional<EndlessUserInfoData> entry = EntryOf(context, best.account, season))
            bests.push_back({best.account, FromJson<EndlessMatch>(best.body), std::nullopt, std::move(entry)});
    }
    const std::vector<EndlessRival>& rivals = context.content.endless_rivals;
    for (size_t i = 0; i < rivals.size(); ++i)
        bests.push_back({fmt::format("rival-{}", i + 1), {rivals[i].floor, rivals[i].time_play}, i, std::nullopt});
    // Ties are broken by uid, so that the order does not change from one call to the next. It
    // compares text: of two equal rivals, "rival-10" comes before "rival-2".
    std::ranges::sort(bests, [](const Climber& a, const Climber& b) {
        if (a.match.IsBetterThan(b.match) || b.match.IsBetterThan(a.match)) return a.match.IsBetterThan(b.match);
        return a.uid < b.uid;
    });
    for (size_t place = 0; place < bests.size(); ++place) {
        const Climber& climber = bests[place];
        EndlessUserRanking row;
        if (climber.rival) {
            row = RivalRow(rivals[*climber.rival], *climber.rival, season, context.address);
        } else if (climber.entry) {
            const EndlessUserInfoData& entry = *climber.entry;
            // The name and picture are read from the account now, so a later change shows in old
            // seasons too. They stay empty if the account is not found.
            const std::optional<DBPlayer> account = context.store.FindAccount(climber.uid);
            // Another player's e-mail address is theirs alone.
            row = {.id = entry.id,
                   .player_endless_mode_id = entry.id,
                   .floor = climber.match.floor,
                   .time_play = climber.match.time_play,
                   .team_formation = entry.team_formation,
                   .weapon = entry.weapon,
                   .playerUid = climber.uid,
                   .username = account ? account->username : "",
                   .avatar = account ? account->avatar : "",
                   .season_id = season};
        }
        // Places count from 1 and are not shared: two equal runs get, say, 4 and 5. League prizes
        // are given by this number.
        row.ranking = std::to_string(place + 1);
        // The copy must be made before the next line moves the row away.
        if (climber.uid == caller) ranking.user_ranking = MakeShared<EndlessUserRanking>(row);
        if (place < most) ranking.season_ranking.push_back(std::move(row));
    }
    return ranking;
}

// The season's distance is a template argument so that each version has the plain signature that
// the route table takes: 0 is the season under way, 1 the one before.
template <int SeasonsBack>
BackendAnswer SeasonRanking(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const int season = CurrentSeason(context) - SeasonsBack;
    GetEndlessCurrentRankData answer;
    // In season 1 the one before would be 0, which does not exist, and the answer is an empty
    // ranking and not an error.
    answer.data = MakeShared<EndlessCurrentRankData>(season >= 1 ? Ranking(context, player->uid, season)
                                                                 : EndlessCurrentRankData());
    return Done(answer);
}

BackendAnswer CurrentSeasonInfo(BackendContext& context, const BackendCall& call) {
    // The answer is the same for every player, yet a valid token is still needed.
    if (!Caller(context, call)) return Refused(ErrorCode::TOKEN_INVALID);
    EndlessSeasonInfoResponse answer;
    answer.data = MakeShared<EndlessSeasonInfoData>(context.content.endless_seasons.SeasonAt(context.now));
    return Done(answer);
}

// A leaderboard row of a time frame; the frame keeps each player's best score.
BackendAnswer RecordScore(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    auto score = FromJsonValue<DBLeaderBoardUser>(*body, JsonRules::Forgiving);
    // The row is always the caller's, whatever uid the body names.
    score.playerUid = player->uid;
    context.store.InTransaction([&] {
        const auto best = context.store.FindRecord(player->uid, kScoreKind, score.time_frame);
        // Only a higher score replaces the stored row, so an equal one leaves the earlier row and
        // its other fields in place.
        if (!best || score.score > FromJson<DBLeaderBoardUser>(*best).score)
            context.store.PutRecord(player->uid, kScoreKind, score.time_frame, ToJson(score));
    });
    return Done();
}

// 0 for a player with no score in the time frame.
BackendAnswer Rank(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::string frame = call.Query("time_frame");
    const auto own = context.store.FindRecord(player->uid, kScoreKind, frame);
    GetRankEndlessResponse answer;
    answer.data = MakeShared<EndlessRankData>();
    if (own) {
        // The rank is one more than the number of other accounts with a strictly higher score in
        // the frame. Scores of 90, 80, 80 and 70 rank 1, 2, 2 and 4, so ties share a rank here,
        // unlike in Ranking.
        const int score = FromJson<DBLeaderBoardUser>(*own).score;
        answer.data->rank = 1;
        for (const BackendStore::StoredRecord& other : context.store.AllRecords(kScoreKind)) {
            if (other.account != player->uid && other.key == frame &&
                FromJson<DBLeaderBoardUser>(other.body).score > score)
                ++answer.data->rank;
        }
    }
    return Done(answer);
}

constexpr BackendRoute kRoutes[] = {
    {APIService::API_DETAIL_ENDLESS, Detail},
    {APIService::API_CREATE_ENDLESS, Create},
    {APIService::API_EDIT_TEAM_ENDLESS, EditTeam},
    {APIService::API_CREATE_ENDLESS_MODE_MATCH, CreateMatch},
    {APIService::API_GET_CURRENT_RANKING_ENDLESS, SeasonRanking<0>},
    {APIService::API_GET_MOST_RECENT_RANKING_ENDLESS, SeasonRanking<1>},
    {APIService::API_GET_CURRENT_SEASON_ENDLESS, CurrentSeasonInfo},
    {APIService::API_V2_RECORD_ENDLESS, RecordScore},
    {APIService::API_V2_GET_RANK_ENDLESS, Rank},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const BackendRoute> EndlessRoutes() {
    return kRoutes;
}

namespace EndlessLeague {

int CurrentSeason(BackendContext& context) {
    // The leading :: picks the function of the unnamed namespace above; without it this one would
    // call itself without end.
    return ::CurrentSeason(context);
}

// Built from stored runs alone, so a season that only the rivals stand in is not listed. The set
// keeps one number however many accounts climbed, in rising order, and a key that does not start
// with a number is skipped.
std::set<int> SeasonsClimbed(BackendContext& context) {
    std::set<int> seasons;
    for (const BackendStore::StoredRecord& best : context.store.AllRecords(kMatchKind)) {
        int season = 0;
        if (std::from_chars(best.key.data(), best.key.data() + best.key.size(), season).ec == std::errc())
            seasons.insert(season);
    }
    return seasons;
}

EndlessCurrentRankData Standings(BackendContext& context, int season) {
    // SIZE_MAX lifts the limit of 100, since prizes may reach further down than the list that
    // players see.
    return Ranking(context, "", season, SIZE_MAX);
}

}  // namespace EndlessLeague
