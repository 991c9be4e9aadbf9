/*
 * Decides which segment the player belongs to and turns that segment into tuning values.
 * CheckMyUserSegment drives the flow: it refreshes the country switches, reads the stored segment,
 * picks a new one from the country tier or from behaviour, saves it if it differs, and rebuilds
 * the tuning held on the shared manager. GetUserSegmentMonetizeAction serves that held tuning and
 * runs the check only when there is none. The country lists are filled on first use from
 * configuration, and a static initialiser at the end hands the check to UserData as a callback.
 */
#include "analytics/segments/user_segment_manager.h"

#include "analytics/segments/segment_rules.h"
#include "backend/api/player_token.h"
#include "data/config/config_values.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "foundation/device/application_manager.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"

namespace {

using enum MyUserSegment;

// Filled once per launch from its configuration key; the entries are lower-cased and kept as they are otherwise, so
// an empty text gives one empty entry.
const std::vector<std::string>& ListOf(std::vector<std::string>& list, std::string& text, std::string_view key) {
    // Emptiness doubles as the "not read yet" mark, which works because even an empty text leaves
    // one entry behind. The member's built-in text is passed as the default and then overwritten
    // with what was read.
    if (list.empty()) {
        text = DBHelper::GetConfigString(key, text);
        list = StringUtils::Split(StringUtils::ToLower(text), ',');
    }
    return list;
}

bool Contains(const std::vector<std::string>& list, const std::string& code) {
    return std::ranges::count(list, code) > 0;
}

// Asks for the country on each call instead of reusing the stored code, so a code set through
// SetCountryCodeByTier can take effect at the next check.
std::string DeviceCountry() {
    UserSegmentManager& manager = UserSegmentManager::getInstance();
    manager.m_CountryCode = ApplicationManager::GetCountryCode();
    return manager.m_CountryCode;
}

// The _3 and _7 figures are separate buckets, not running totals: for ad counts and purchases, _7
// covers login days 4 to 7 only, so the first week is the sum of both.
LogParams ChangeParameters(MyUserSegment old, MyUserSegment now, const std::string& changeType,
                           const DBUserProperty& p) {
    return {{"old_segment", EnumName(old)},
            {"current_segment", EnumName(now)},
            {"change_type", changeType},
            {"login_day_count", p.login_day_count},
            {"rev_reward_3", p.rev_ad_video_D3},
            {"rev_reward_7", p.rev_ad_video_D7},
            {"rev_reward_all", p.rev_ad_video_all},
            {"count_reward_3", p.count_ad_video_D3},
            {"count_reward_7", p.count_ad_video_D7},
            {"count_reward_all", p.ad_watched},
            {"rev_inter_3", p.rev_ad_inter_D3},
            {"rev_inter_7", p.rev_ad_inter_D7},
            {"rev_inter_all", p.rev_ad_inter_all},
            {"count_inter_3", p.count_ad_inter_D3},
            {"count_inter_7", p.count_ad_inter_D7},
            {"count_inter_all", p.inter_watched},
            {"rev_iap_3", p.rev_iap_D3},
            {"rev_iap_7", p.rev_iap_D7},
            {"rev_iap_all", p.usd_spent},
            {"count_iap_3", p.count_iap_D3},
            {"count_iap_7", p.count_iap_D7},
            {"count_iap_all", p.purchase_count}};
}

}  // namespace

// Everything set before the guard below stays set when it returns early: the two country switches
// are fresh and the current segment is Ad_NonValue, while the stored segment and any tuning
// already held are left alone.
MyUserSegment UserSegmentManager::CheckMyUserSegment() {
    UserSegmentManager& manager = getInstance();
    manager.m_EnableInterstitialAdByCountry = CheckEnableInterstitialByCountry();
    manager.m_EnableBannerAdByCountry = CheckEnableBannerByCountry();

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    manager.m_CurUserSegment = Ad_NonValue;
    if (!gameData || !APIHelper::IsLoggedIn() || !gameData->data) return Ad_NonValue;
    DBUserProperty& progress = *gameData->data;

    // Read before the save is overwritten further down, since both the behaviour rules and the
    // change event need the previous segment.
    const MyUserSegment old = GetUserSegment(*gameData);
    // Any configured value other than "day", whatever its case, switches the measure from login
    // days to sessions.
    const bool byDay =
        StringUtils::ToLower(DBHelper::GetConfigString("user_segment_check_tier_time_type", "day")) == "day";
    const int measure = byDay ? progress.login_day_count : progress.session_count;
    SegmentRules::Outcome outcome{Tier_NonSpender, "Tier"};
    // With the default limit of 3, a player on login day 3 without a purchase is sorted by
    // country; on day 4, or right after a first purchase, by behaviour. The country branch keeps
    // the change type "Tier".
    if (measure <= DBHelper::GetConfigInt("user_segment_check_tier_time", 3) && progress.purchase_count <= 0) {
        outcome.segment = GetDefaultUserSegmentByCountry();
    } else {
        outcome = SegmentRules::ByBehaviour(progress, old);
    }
    SimpleLog::Log(fmt::format(
        "User Segment: - old: {0} - new: {1}- login day count {2} - ad watched: {3} - purchase count: {4} - "
        "purchase value: {5} USD",
        EnumName(old), EnumName(outcome.segment), progress.login_day_count, progress.ad_watched,
        progress.purchase_count, progress.usd_spent));

    // An unreadable stored name gives Unknow as the old segment, so a country tier then always
    // counts as a change and is written back.
    const bool changed = outcome.segment != old;
    if (changed) {
        progress.user_segment = EnumName(outcome.segment);
        DBHelper::SaveGameData(gameData);
    }
    // Rebuilt even when the segment is unchanged, because the chapter, the streaks and the wins
    // since a purchase move on independently of it.
    manager.m_UserSegmentMonetizeAction = CalcDifficultyByUserSegment(
        outcome.segment, UserData::GetCurWorldID(), progress.count_seri_lose, progress.count_seri_win,
        progress.count_win_after_purchase, progress.count_win_after_purchase_10_usd);
    manager.m_CurUserSegment = outcome.segment;
    if (changed)
        TKGameLog::LogEvent("segment_change", ChangeParameters(old, outcome.segment, outcome.changeType, progress));
    return outcome.segment;
}

// Returns the tuning from the last completed check; it is not recalculated here once one is held,
// so progress shows up only after CheckMyUserSegment runs again.
MyUserSegmentMonetizeAction UserSegmentManager::GetUserSegmentMonetizeAction() {
    if (!m_UserSegmentMonetizeAction) CheckMyUserSegment();
    // Still empty when the check stopped at its guard, for example before login. The fallback then
    // uses chapter 1 and zero for the streaks and win counts.
    if (!m_UserSegmentMonetizeAction)
        m_UserSegmentMonetizeAction = CalcDifficultyByUserSegment(m_CurUserSegment, 1, 0, 0, 0, 0);
    return *m_UserSegmentMonetizeAction;
}

MyUserSegmentMonetizeAction UserSegmentManager::CalcDifficultyByUserSegment(MyUserSegment segment, int chapter,
                                                                            int loseStreak, int winStreak,
                                                                            int winsAfterPurchase,
                                                                            int winsAfterPurchase10Usd) {
    // Wins after a purchase are -1 until the first one, so only a recent purchase counts.
    const auto recent = [](int wins) { return wins >= 0 && wins <= 2; };
    MyUserSegmentMonetizeAction action;
    float& difficulty = action.m_Difficulty;
    // The Tier_ segments are settled entirely in this switch and each case returns. The others
    // pass through to the shared recent-purchase rule and the second switch. A difficulty that no
    // branch sets keeps the default of MyUserSegmentMonetizeAction.
    switch (segment) {
        case Tier_Whale:
            // A recent purchase of 10 USD or more outranks the chapter: in chapter 3, two wins
            // after it give 0.8, and the third win brings 1.1.
            if (recent(winsAfterPurchase10Usd)) {
                difficulty = 0.8f;
            } else if (chapter <= 1) {
                difficulty = 0.9f;
            } else if (chapter <= 4) {
                difficulty = 1.1f;
            }
            return action;
        case Tier_Dolphin:
            if (recent(winsAfterPurchase)) difficulty = 0.9f;
            return action;
        case Tier_Minnow:
            // Chapter 5 still gives 1.2; chapter 6 is the first with 1.1.
            difficulty = chapter > 5 ? 1.1f : 1.2f;
            return action;
        case Tier_NonSpender:
            if (chapter <= 3) difficulty = 1.2f;
            // Set in every chapter, whereas the raised difficulty ends after chapter 3.
            action.m_Focus_AdsChestShop = true;
            return action;
        default:
            break;
    }
    // Returning here also skips the bonuses, ad flags and focus flags below. Ad_SpamAds one win
    // after a purchase gets 0.9 and nothing else; at three wins it gets 1.2, the 0.2 shop bonus
    // and the remove-ads focus.
    if (recent(winsAfterPurchase)) {
        difficulty = 0.9f;
        return action;
    }
    switch (segment) {
        case Ad_NonValue:
            difficulty = 1.2f;
            action.m_ResourceBonus_Patrol = 0.3f;
            action.m_ShowAd_Inter = action.m_ShowAd_AppOpen = true;
            break;
        case Ad_ExploreGame:
            difficulty = 1.15f;
            action.m_ShowAd_AppOpen = true;
            break;
        case Ad_AddictedAds:
            difficulty = 1.1f;
            action.m_Focus_RemoveAds = true;
            break;
        case Ad_SpamAds:
            difficulty = 1.2f;
            action.m_ResourceBonus_Shop = 0.2f;
            action.m_Focus_RemoveAds = true;
            break;
        case IAP_Minnow:
            difficulty = 1.1f;
            action.m_ResourceBonus_Shop = 0.2f;
            break;
        case IAP_Dolphin:
            // A single loss is enough to lower the difficulty, and it returns to the default once
            // the streak is back at 0.
            if (loseStreak >= 1) difficulty = 0.9f;
            break;
        case IAP_Whale:
            // Eased until the second win in a row: streaks of 0 and 1 give 0.9, while 2 keeps the
            // default.
            if (winStreak <= 1) difficulty = 0.9f;
            break;
        default:
            break;
    }
    return action;
}

bool UserSegmentManager::CheckEnableInterstitialByCountry() {
    UserSegmentManager& manager = getInstance();
    const std::string code = DeviceCountry();
    return !Contains(
        ListOf(manager.list_country_code_disable_inter, manager.country_code_disable_inter, "country_disable_inter"),
        code);
}

bool UserSegmentManager::CheckEnableBannerByCountry() {
    UserSegmentManager& manager = getInstance();
    const std::string code = DeviceCountry();
    return !Contains(
        ListOf(manager.list_country_code_disable_banner, manager.country_code_disable_banner, "country_disable_banner"),
        code);
}

MyUserSegment UserSegmentManager::GetDefaultUserSegmentByCountry() {
    return GetDefaultUserSegmentByCountry(DeviceCountry());
}

MyUserSegment UserSegmentManager::GetDefaultUserSegmentByCountry(const std::string& countryCode) {
    // Must come before the look-ups: a list made from an empty text holds one empty entry, which
    // an empty code would match.
    if (countryCode.empty()) return Tier_NonSpender;
    UserSegmentManager& m = getInstance();
    // Lower-cased to match the list entries, so "VN" is looked up as "vn" and, with the built-in
    // lists, lands in tier 3. The tiers are tried in order, so a code listed twice gets the higher
    // tier.
    const std::string code = StringUtils::ToLower(countryCode);
    if (Contains(ListOf(m.list_country_code_tier_1, m.country_code_tier_1, "country_tier_1"), code)) return Tier_Whale;
    if (Contains(ListOf(m.list_country_code_tier_2, m.country_code_tier_2, "country_tier_2"), code))
        return Tier_Dolphin;
    if (Contains(ListOf(m.list_country_code_tier_3, m.country_code_tier_3, "country_tier_3"), code)) return Tier_Minnow;
    return Tier_NonSpender;
}

MyUserSegment UserSegmentManager::GetUserSegment() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData ? GetUserSegment(*gameData) : Unknow;
}

MyUserSegment UserSegmentManager::GetUserSegment(const DBGameData& gameData) {
    if (!gameData.data) return Unknow;
    // The segment is stored by its enumerator name, so renaming an enumerator makes existing saves
    // read as Unknow.
    return ParseEnum<MyUserSegment>(gameData.data->user_segment).value_or(Unknow);
}

bool UserSegmentManager::CheckIsNonSpenderSegment(MyUserSegment segment) {
    return SegmentRules::IsNonSpender(segment);
}

int UserSegmentManager::GetReviveType() {
    return 1;
}

void UserSegmentManager::SetCountryCodeByTier(MyUserSegment segment) {
    UserSegmentManager& m = getInstance();
    // The tier lists are read here too, so that the first entry exists even before any look-up.
    const auto first = [](std::vector<std::string>& list, std::string& text, std::string_view key) {
        const std::vector<std::string>& entries = ListOf(list, text, key);
        return entries.empty() ? std::string() : entries.front();
    };
    std::string code;
    // Only the three paying tiers have a list; any other segment hands on an empty code.
    if (segment == Tier_Whale) code = first(m.list_country_code_tier_1, m.country_code_tier_1, "country_tier_1");
    if (segment == Tier_Dolphin) code = first(m.list_country_code_tier_2, m.country_code_tier_2, "country_tier_2");
    if (segment == Tier_Minnow) code = first(m.list_country_code_tier_3, m.country_code_tier_3, "country_tier_3");
    ApplicationManager::SetCountryCode(code);
    // The new country decides the segment only while the player is inside the check window and has
    // not paid; otherwise the check goes by behaviour.
    CheckMyUserSegment();
}

namespace {

// Registers the check while this file's statics are initialised. The unary plus turns the lambda
// into a plain function pointer, and the comma expression supplies the value the constant needs.
[[maybe_unused]] const bool kSegmentCheck =
    (UserData::SetSegmentCheck(+[] { UserSegmentManager::CheckMyUserSegment(); }), true);

}  // namespace
