// The grants, claims, run results and run prices of the ledger walk.

#include "data/battle_pass/battle_pass_rows.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/challenge/challenge_mode.h"
#include "data/daily_gift/db_daily_gift.h"
#include "data/enums/game_feature.h"
#include "data/enums/time_mode.h"
#include "data/mail/db_mail.h"
#include "data/offers/growth_fund.h"
#include "data/quests/achievements.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/merchant_data.h"
#include "data/store/tables.h"
#include "engine/reflect/json.h"
#include "engine/time/wall_clock.h"
#include "rules/claims/calendar_claims.h"
#include "rules/claims/free_claims.h"
#include "rules/claims/pass_claims.h"
#include "rules/field/state/run_launch.h"
#include "rules/run_flow/change_name.h"
#include "rules/run_flow/run_flow.h"
#include "rules/runs/run_results.h"
#include "support/ledger_walk.h"

namespace {

using namespace OfflineLogic;

// The upper end of Range is exclusive for whole numbers, so the draw is 0 to 99: 0 percent never
// succeeds and 100 always does.
bool Chance(RandomStream& random, int percent) {
    return random.Range(0, 100) < percent;
}

// A bundle of a little of everything that the grant handles.
Shared<OfferData> RandomBundle(RandomStream& random) {
    // Every roll takes values from the shared stream, so adding, removing or moving a line here
    // changes all that is drawn afterwards, in this bundle and in the steps that follow.
    auto offer = MakeShared<OfferData>();
    // The range starts at 0, so a field that passes its roll may still hold nothing.
    if (Chance(random, 60)) offer->gold = random.Range(0, 400);
    if (Chance(random, 40)) offer->ruby = random.Range(0, 40);
    if (Chance(random, 30)) offer->exp = random.Range(0, 250);
    if (Chance(random, 30)) offer->stamina = random.Range(0, 10);
    if (Chance(random, 20)) offer->revive = random.Range(0, 2);
    if (Chance(random, 20)) offer->hero_material = random.Range(0, 8);
    // The right side of an assignment is evaluated first, so the amount is drawn before the key.
    // Splitting this into two statements could swap the draws.
    if (Chance(random, 30)) offer->material[Chance(random, 50) ? "random" : "armor"] = random.Range(1, 6);
    if (Chance(random, 15)) offer->keys["gold"] = random.Range(1, 3);
    if (Chance(random, 15)) offer->element[random.Range(0, 4)] = random.Range(1, 3);
    if (Chance(random, 20)) offer->shards[Chance(random, 50) ? "random" : "Knight"] = random.Range(1, 10);
    if (Chance(random, 10)) offer->heroes[Chance(random, 50) ? "random" : "Hidden"] = 1;
    // The number of pieces is drawn once, before the loop, and is 0, 1 or 2.
    for (int i = random.Range(0, 3); i > 0; --i) {
        static const char* const kNames[] = {"", "Bow", "Mail", "Clogs"};
        // Members in a braced list are evaluated from left to right, so name, level, rarity and
        // choice are drawn in the order written. The 4 must match the length of kNames, as a
        // larger bound would read past its end.
        offer->equipments.push_back({.e_name_code = kNames[random.Range(0, 4)],
                                     .level = random.Range(0, 5),
                                     .rarity = random.Range(0, 4),
                                     .select_item = Chance(random, 10)});
    }
    if (Chance(random, 25))
        offer->alchemy_stones.push_back(
            {.rarity = random.Range(0, 3), .type = Chance(random, 50) ? "alchemy_atk" : ""});
    return offer;
}

// Doubled braces print as single ones, so 10 gives [{"item_type": "gold", "amount": 10}]. The list
// is read from JSON, the form such rewards have in the tables.
RewardList GoldList(int gold) {
    return FromJson<RewardList>(fmt::format(R"([{{"item_type": "gold", "amount": {}}}])", gold));
}

// Picks worlds 1 to 4 and time modes 0 to 4. The mode is cast from a plain number, so these bounds
// have to be kept in step with the enum.
RoomModel Mission(RandomStream& random) {
    return {.m_WorldID = random.Range(1, 5), .m_TimeMode = static_cast<TimeMode>(random.Range(0, 5))};
}

const DBEvent& Event() {
    // Built once and shared, so starting and recharging refer to the same event, and what one step
    // records under this name is what the next one meets.
    static const DBEvent event{.name_code = "walk",
                               .start_date = DateTime(2020, 1, 1),
                               .duration = 36500,
                               .stamina = 6,
                               .daily_cap = 3,
                               .recharge_price = 40,
                               .max_recharge = 50};
    return event;
}

// The constant exists only so that AddWalkSteps runs while the program's globals are initialised,
// before main calls the tests. Each entry has a name, a function that performs one random action
// and reports its outcome, and optionally a function that prepares the data the action needs.
const bool kRulesStepsAdded = AddWalkSteps({
    {"grant a bundle",
     [](RandomStream& random) { return WalkOutcome::Of(WatchAdReward("walk", RandomBundle(random))); }},
    {"open a mail",
     [](RandomStream& random) {
         // The mail is made on the spot and never stored first. Its id is one of 1 to 98, so the
         // same id can come up more than once.
         return WalkOutcome::Of(ReceiveMailReward({.id = random.Range(1, 99), .gift = RandomBundle(random)}));
     }},
    {"take an interstitial's reward",
     [](RandomStream& random) { return WalkOutcome::Of(ReceiveInterReward(RandomBundle(random), "walk")); }},
    {"claim an achievement",
     [](RandomStream& random) {
         // The id is fixed while the second argument varies from 1 to 3, so all these claims
         // concern one achievement. The gold may be 0, which makes a claim with nothing to pay
         // possible.
         DBAchievement row{.achieveId = "walk", .rewards = GoldList(random.Range(0, 50))};
         return WalkOutcome::Of(ReceiveAchievement(row, random.Range(1, 4)));
     }},
    {"claim the weekly gift",
     [](RandomStream& random) {
         // Days run from 0 to 6. A day drawn a second time is claimed again, so refusals are a
         // normal outcome of this step.
         DBDailyGift day{.type = "week", .day = random.Range(0, 7), .rewards = GoldList(random.Range(0, 30))};
         return WalkOutcome::Of(ClaimDailyGift(day, Chance(random, 50)));
     }},
    {"claim a pass level",
     [](RandomStream& random) {
         // The season is the one that the pass-skipping step sets up below. Only the normal box is
         // filled, yet all three reward types are tried, so a claim may concern a box without
         // rewards.
         DBBattlePassReward level{.season = 1, .rewardId = random.Range(1, 6), .box_normal = GoldList(10)};
         return WalkOutcome::Of(ClaimBPReward(level, static_cast<BPRewardType>(random.Range(0, 3))));
     }},
    {"claim a fund rung",
     [](RandomStream& random) {
         // The free and the first paid list carry different amounts, 5 and 9, so the gold paid
         // tells which of them was used.
         DBGrowthFund fund{.fundId = random.Range(1, 6), .reward_free = GoldList(5), .reward_fund1 = GoldList(9)};
         return WalkOutcome::Of(ClaimGFReward(fund, static_cast<GrowthFundType>(random.Range(0, 3))));
     }},
    {"skip pass levels", [](RandomStream& random) { return WalkOutcome::Of(ByPassBP(1, 500, random.Range(0, 60))); },
     [] {
         // The time is read once, so both dates are measured from the same moment. The season
         // began yesterday and ends in 60 days, which puts the present well inside it.
         const DateTime now = WallClock::UtcNow();
         DBHelper::AddNewItem(ShareCopy(DBBattlePassSeason{.season = 1,
                                                           .show = 1,
                                                           .start_date = now - TimeSpan::FromDays(1),
                                                           .end_date = now + TimeSpan::FromDays(60)}));
         // The season row alone is not the whole preparation; the feature is also marked as
         // unlocked on the account.
         DBHelper::GetGameData()->data->SetUnlockedFeature(GameFeature::BattlePass);
     }},
    {"buy gold",
     [](RandomStream& random) {
         // The two amounts are drawn separately, so they follow no fixed rate, and either may be
         // 0.
         return WalkOutcome::Of(BuyGoldRubyPopup(random.Range(0, 200), random.Range(0, 900)));
     }},
    {"finish a story mission",
     [](RandomStream& random) {
         // The bounds are floats here, which gives a fractional time instead of a whole number.
         return WalkOutcome::Of(
             FinishWorld(Chance(random, 50), Mission(random), random.Range(0.0f, 1000.0f), RandomBundle(random)));
     }},
    {"finish a daily mode",
     [](RandomStream& random) {
         // The run is described once and handed to whichever mode is chosen below, so both modes
         // meet the same worlds and run types.
         const RunLaunch run{.m_CurWorld = random.Range(1, 4),
                             .m_DailyRunType = static_cast<DailyEventRunType>(random.Range(0, 3))};
         // Only the chosen branch is evaluated, so the other mode's win roll and bundle take
         // nothing from the stream.
         return WalkOutcome::Of(Chance(random, 50) ? FinishGoldRush(Chance(random, 50), RandomBundle(random), run)
                                                   : FinishBossRaid(Chance(random, 50), RandomBundle(random), run));
     }},
    {"finish an event",
     [](RandomStream& random) {
         // Play type and difficulty are drawn independently of each other, so every pairing within
         // these bounds can occur.
         const RunLaunch run{.m_GameplayType = static_cast<PlayType>(random.Range(0, 2)),
                             .m_EventDifficult = static_cast<EventDifficult>(random.Range(0, 3))};
         return WalkOutcome::Of(
             FinishEvent(Chance(random, 50), Mission(random), RandomBundle(random), Chance(random, 50), run));
     }},
    {"finish other modes",
     [](RandomStream& random) {
         // Range gives 0, 1 or 2. The last value is handled by default, so that every path through
         // the lambda returns an outcome.
         switch (random.Range(0, 3)) {
             case 0:
                 return WalkOutcome::Of(
                     FinishEndless(random.Range(0, 30), random.Range(0.0f, 900.0f), RandomBundle(random)));
             case 1:
                 return WalkOutcome::Of(FinishDailyChallenge(Chance(random, 50), Mission(random), random.Range(0, 3),
                                                             RandomBundle(random)));
             default:
                 return WalkOutcome::Of(FinishChallenge(Chance(random, 50), {.m_ChapNumber = random.Range(1, 4)}));
         }
     }},
    {"start a mission", [](RandomStream& random) { return WalkOutcome::Of(StartMission(random.Range(0, 25))); }},
    {"start or recharge an event",
     [](RandomStream& random) {
         // Starting is favoured over recharging by 70 to 30.
         return WalkOutcome::Of(Chance(random, 70) ? StartEvent(Event()) : RechargeEvent(Event()));
     }},
    {"buy from the merchant",
     [](RandomStream& random) {
         static const char* const kTypes[] = {"Equipment", "Material", "ComponentRainbow", "Perk"};
         // Type and item are drawn independently, so they need not fit together: an Equipment
         // offer may name armor and a Material offer may name Bow.
         const MerchantData offer{.item_type = kTypes[random.Range(0, 4)],
                                  .item_id = Chance(random, 50) ? "Bow" : "armor",
                                  .price_unit = Chance(random, 50) ? "gold" : "ruby",
                                  .price = random.Range(0, 600),
                                  .rarity = random.Range(0, 3),
                                  .count = random.Range(1, 4)};
         return WalkOutcome::Of(BuyMerchant(offer));
     }},
    {"pay rubies in a run",
     [](RandomStream& random) {
         // The price is drawn before the way of paying, so all three share the range 0 to 79, and
         // a price of 0 is among the cases.
         const int price = random.Range(0, 80);
         switch (random.Range(0, 3)) {
             case 0:
                 return WalkOutcome::Of(DoRerollRuby(1, price));
             case 1:
                 return WalkOutcome::Of(DoClaimAllPerksRuby(3, price));
             default:
                 return WalkOutcome::Of(UsingReviveRuby(price, random.Range(1, 4)));
         }
     }},
    {"use a revive", [](RandomStream&) { return WalkOutcome::Of(UsingRevive("walk")); }},
    {"change the name",
     [](RandomStream&) {
         // Starts out as refused, so if the callback is never called the step reports a refusal
         // and not a success.
         WalkOutcome outcome{.refused = true};
         // The callback writes to a local variable through a reference. The outcome is returned
         // right after this call, so the answer counts only if it arrives before CheckName
         // returns.
         CheckName("token", "Walker",
                   [&](bool success, int, const ChangeNameResponse&) { outcome.refused = !success; });
         return outcome;
     }},
});

}  // namespace
