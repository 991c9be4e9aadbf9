/*
 * Assigns a player to a segment from login days, purchases, money spent and ads watched.
 * ByBehaviour takes the first entry of Cases that applies and runs its rule, which usually climbs
 * a ladder of thresholds. Each threshold is looked up in the config by prefix and segment name
 * when a rule runs, with the number in the code as default.
 */
#include "analytics/segments/segment_rules.h"

#include <array>
#include <functional>
#include <span>

#include "data/config/config_values.h"
#include "data/save/db_user_property.h"

namespace SegmentRules {
namespace {

using enum MyUserSegment;

struct Step {
    MyUserSegment segment;  // Below this member's threshold...
    int defaultThreshold;
};

float Threshold(std::string_view prefix, MyUserSegment member, int defaultValue) {
    return static_cast<float>(DBHelper::GetConfigInt(fmt::format("{}{}", prefix, EnumName(member)), defaultValue));
}

// The first step whose threshold the value is below, else `top`.
MyUserSegment Ladder(float value, std::string_view prefix, std::span<const Step> steps, MyUserSegment top) {
    for (const Step& step : steps) {
        if (value < Threshold(prefix, step.segment, step.defaultThreshold)) return step.segment;
    }
    return top;
}

// With defaults 10, 40 and 60, 9 ads give Ad_NonValue, 10 give Ad_ExploreGame, 59 give
// Ad_AddictedAds and 60 give Ad_SpamAds.
MyUserSegment AdsLadder(const DBUserProperty& p, std::string_view prefix, std::array<int, 3> defaults) {
    const std::array<Step, 3> steps{
        {{Ad_NonValue, defaults[0]}, {Ad_ExploreGame, defaults[1]}, {Ad_AddictedAds, defaults[2]}}};
    return Ladder(static_cast<float>(p.ad_watched), prefix, steps, Ad_SpamAds);
}

MyUserSegment Spending(const DBUserProperty& p, std::string_view prefix) {
    const std::array<Step, 2> steps{{{IAP_Minnow, 10}, {IAP_Dolphin, 40}}};
    return Ladder(p.usd_spent, prefix, steps, IAP_Whale);
}

// Between the second and the third threshold, many small purchases make a dolphin rather than a whale.
MyUserSegment Whale(const DBUserProperty& p, std::string_view prefix) {
    const std::array<Step, 2> steps{{{IAP_Minnow, 30}, {IAP_Dolphin, 60}}};
    const MyUserSegment segment = Ladder(p.usd_spent, prefix, steps, IAP_Whale);
    // With the default thresholds, 70 spent over four purchases is a dolphin and over three a
    // whale; from 80 up the number of purchases no longer matters.
    if (segment == IAP_Whale && p.usd_spent < Threshold(prefix, IAP_Whale, 80) && p.purchase_count > 3)
        return IAP_Dolphin;
    return segment;
}

struct Case {
    const char* changeType;
    std::function<bool(const DBUserProperty&, MyUserSegment old)> applies;
    std::function<MyUserSegment(const DBUserProperty&)> rule;
};

bool Paid(const DBUserProperty& p) {
    return p.purchase_count >= 1;
}

const std::array<Case, 6>& Cases() {
    // Order carries meaning here. The first case takes unpaid players up to day 7, so both early
    // IAP cases see payers only, and everything after them is past day 7. NonSpenderToIAP>D7
    // likewise needs no payment test, since unpaid non-spenders were caught just before it.
    static const std::array<Case, 6> cases{{
        {"NonSpender<D7", [](const auto& p, auto) { return p.login_day_count <= 7 && !Paid(p); },
         [](const auto& p) { return p.ad_watched <= 0 ? Ad_NonValue : AdsLadder(p, "segment_D7_", {10, 40, 60}); }},
        {"IAP<D3", [](const auto& p, auto) { return p.login_day_count <= 3; },
         [](const auto& p) { return Spending(p, "segment_D3_"); }},
        {"IAP<D7", [](const auto& p, auto) { return p.login_day_count <= 7; },
         [](const auto& p) { return Whale(p, "segment_D7_"); }},
        {"NonSpender>D7", [](const auto& p, auto old) { return IsNonSpender(old) && !Paid(p); },
         [](const auto& p) {
             // An ad segment that has watched nothing at all counts as exploring.
             if (p.ad_watched >= 1 && p.ad_watched < Threshold("segment_after_D7_", Ad_NonValue, 20))
                 return Ad_NonValue;
             // By default, 20 to 49 ads land on Ad_ExploreGame, 50 to 79 on Ad_AddictedAds and 80
             // or more on Ad_SpamAds.
             const std::array<Step, 2> steps{{{Ad_ExploreGame, 50}, {Ad_AddictedAds, 80}}};
             return Ladder(static_cast<float>(p.ad_watched), "segment_after_D7_", steps, Ad_SpamAds);
         }},
        {"NonSpenderToIAP>D7", [](const auto&, auto old) { return IsNonSpender(old); },
         [](const auto& p) { return Spending(p, "segment_after_D7_"); }},
        {"IAP>D7", [](const auto& p, auto) { return p.usd_spent > 0 && Paid(p); },
         [](const auto& p) { return Whale(p, "segment_D7_"); }},
    }};
    return cases;
}

}  // namespace

// The range test relies on the ad segments standing together in the enum, from Ad_NonValue to
// Ad_SpamAds.
bool IsNonSpender(MyUserSegment segment) {
    return segment == Unknow || (segment >= Ad_NonValue && segment <= Ad_SpamAds);
}

// The cases are tried in order, so each may assume the ones before did not apply.
Outcome ByBehaviour(const DBUserProperty& progress, MyUserSegment oldSegment) {
    for (const Case& rule : Cases()) {
        if (rule.applies(progress, oldSegment)) return {rule.rule(progress), rule.changeType};
    }
    // Reached past day 7 when the old segment is a spender's but no purchase or no money spent is
    // on record.
    return {Ad_NonValue, ""};
}

}  // namespace SegmentRules
