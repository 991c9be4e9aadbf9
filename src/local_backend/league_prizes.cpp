/*
 * Pays the prizes of finished endless seasons as mails kept in the store, and finds those mails
 * again for a player. PayFinishedSeasons looks for climbed seasons without a paid mark, and Pay
 * ranks each one, writes a mail for every account whose place earns something and sets the mark,
 * so calling it again pays nothing twice.
 */
#include "local_backend/league_prizes.h"

#include "data/endless/endless_reward.h"
#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_store.h"
#include "local_backend/endless_league.h"
#include "local_backend/shipped_tables.h"

namespace {

constexpr char kPrizeKind[] = "league_prize";  // an account's prize mail, under the season's number
constexpr char kPaidKind[] = "league_paid";    // the league's own record of a season whose prizes went out
constexpr char kLeague[] = "league";
// A prize mail's id, one per season, above every content mail's.
constexpr int kPrizeMailBase = 2'000'000;

// The first band that fits wins, so the order of the table matters where bands overlap. With bands
// 1 to 1, 2 to 10 and a last one from 11, rank 500 falls in the last whatever its rank_max. The
// pointer leads into `bands`, which must outlive it.
const DBEndlessReward* BandOf(const std::vector<DBEndlessReward>& bands, int rank) {
    for (const DBEndlessReward& band : bands) {
        const bool openEnded = band.data && band.data->is_last_rank > 0;
        if (rank >= band.rank_min && (rank <= band.rank_max || openEnded)) return &band;
    }
    return nullptr;
}

DBMail PrizeMail(int season, int rank, const DBEndlessReward& band, DateTime now) {
    DBMail mail;
    // Season 3 gives 2000003, and FindMail subtracts the base again to get the record's key.
    mail.id = kPrizeMailBase + season;
    mail.email_type = 1;
    // The game's mail texts, which it reads in the player's language, with the season and the place.
    mail.title = fmt::format("mail_league_prize_title|{}", season);
    mail.content = fmt::format("mail_league_prize_text|{}|{}", season, rank);
    mail.send_by = "Endless league";
    mail.expire_time = DateTime::MinValue();
    mail.createdAt = mail.updatedAt = now;
    mail.tracking_location = "endless_season_reward";
    mail.gift = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(band.rewards);
    return mail;
}

void Pay(BackendContext& context, int season, const std::vector<DBEndlessReward>& bands) {
    const std::string key = std::to_string(season);
    const EndlessCurrentRankData standings = EndlessLeague::Standings(context, season);
    context.store.InTransaction([&] {
        // Checked again inside the transaction, as another call may have paid the season since
        // PayFinishedSeasons looked.
        if (context.store.FindRecord(kLeague, kPaidKind, key)) return;
        for (const EndlessUserRanking& row : standings.season_ranking) {
            // Rivals hold their places in the ranking but have no account, so they get no mail,
            // and the accounts below them do not move up.
            if (!context.store.FindAccount(row.playerUid)) continue;
            const int rank = std::stoi(row.ranking);
            const DBEndlessReward* band = BandOf(bands, rank);
            if (!band || band->rewards.empty()) continue;
            context.store.PutRecord(row.playerUid, kPrizeKind, key,
                                    ToJson(PrizeMail(season, rank, *band, context.now)));
        }
        // Written even when nobody earned a prize, so that the season is not ranked again. It
        // shares the mails' transaction, so the mark and the mails are kept together or not at
        // all.
        context.store.PutRecord(kLeague, kPaidKind, key, "{}");
    });
}

}  // namespace

namespace LeaguePrizes {

void PayFinishedSeasons(BackendContext& context) {
    const int current = EndlessLeague::CurrentSeason(context);
    std::vector<DBEndlessReward> bands;
    for (const int season : EndlessLeague::SeasonsClimbed(context)) {
        if (season >= current || context.store.FindRecord(kLeague, kPaidKind, std::to_string(season))) continue;
        // The reward table is read only once there is a season to pay, then used for the others
        // too.
        if (bands.empty()) bands = context.tables.EndlessRewards();
        Pay(context, season, bands);
    }
}

std::vector<DBMail> MailsOf(BackendContext& context, const std::string& uid) {
    std::vector<DBMail> mails;
    for (const std::string& json : context.store.Records(uid, kPrizeKind)) mails.push_back(FromJson<DBMail>(json));
    return mails;
}

std::optional<DBMail> FindMail(BackendContext& context, const std::string& uid, int mailId) {
    // Seasons count from 1, so the base itself is no prize mail, and lower ids belong to other
    // mails.
    if (mailId <= kPrizeMailBase) return std::nullopt;
    const auto json = context.store.FindRecord(uid, kPrizeKind, std::to_string(mailId - kPrizeMailBase));
    if (!json) return std::nullopt;
    return FromJson<DBMail>(*json);
}

}  // namespace LeaguePrizes
