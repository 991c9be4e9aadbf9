/*
 * Answers small questions about stamina, time, daily challenges, missions, testers and stat texts.
 * Most answers combine the player's saved data with configured values at the moment of the call,
 * so they can change between calls. Two things are kept between calls: the stamina bonus function
 * and the tester list, which lives in the config manager.
 */
#include "foundation/util/game_utils.h"

#include "data/challenge/daily_challenge_data.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/enums/game_mode.h"
#include "data/enums/hero_class.h"
#include "data/enums/item_rarity.h"
#include "data/enums/item_stat_type.h"
#include "data/modes/mode_row.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "foundation/constants.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"

namespace {

// The text's key is the rule's enum name plus "_Desc".
std::string DescribeRule(const std::string& rule) {
    return LanguageUtils::GetLocalizeShort(rule + "_Desc", LanguageCategory::DailyChallenge);
}

// The world and the level.
std::optional<std::pair<int, int>> ParseMission(std::string_view mission) {
    // "3_12" gives world 3 and level 12, and parts after the second are ignored. A lone "3" has no
    // level, so it is logged and gives none.
    const std::vector<std::string> parts = StringUtils::Split(mission, '_');
    const std::optional<int> world = StringUtils::TryParseInt(parts[0]);
    const std::optional<int> level = parts.size() > 1 ? StringUtils::TryParseInt(parts[1]) : std::nullopt;
    if (world && level) return std::pair(*world, *level);
    Log::Error("\"{}\" is not a mission", mission);
    return std::nullopt;
}

// Set once, before main, by the shop's monthly cards.
constinit int (*gMaxStaminaBonus)() = nullptr;

}  // namespace

namespace GameUtils {

int GetMaxStaminaConfig() {
    return DBHelper::GetConfigInt("stamina_max", 30);
}

void SetMaxStaminaBonus(int (*bonus)()) {
    gMaxStaminaBonus = bonus;
}

// Before the game data is loaded, only the configured base counts. Once it is loaded the bonus
// function is called, so it must have been registered by then.
int GetMaxStamina() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return GetMaxStaminaConfig();
    const float boost = gameData->data->bp_boost.GetOr(EnumName(ItemStatType::energy_add));
    // The boost loses its fraction: 5.9 adds 5.
    return GetMaxStaminaConfig() + gMaxStaminaBonus() + TruncateToInt(boost);
}

double GetTimeRemainIndayInSeconds() {
    // The clock is read once, so that the midnight and the difference belong to the same moment.
    // At 23:59:00 the result is 60, and at midnight itself a full day.
    const DateTime now = MyTimeManager::Now();
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

float GetPatrolBonusByRarity(ItemRarity rarity) {
    if (rarity < ItemRarity::Rare) return 0;
    // From Rare upwards the bonus grows by one configured rate per rarity number: a rarity
    // numbered 3 gets twice the rate.
    return GameConfigManager::getInstance().CF_PATROL_RATE_EACH_RARITY * (static_cast<int>(rarity) - 1);
}

std::string GetAdvantageText(DailyChallengeAdvantage advantage) {
    std::string text = DescribeRule(EnumName(advantage));
    // Only the ATKUp text has its "{x}" filled in; a configured 0.2 puts 20 there.
    if (advantage != DailyChallengeAdvantage::ATKUp) return text;
    const float percent = GameConfigManager::getInstance().CF_DAILY_CHALLENGE_HERO_ATK_UP * 100;
    return StringUtils::Replace(text, "{x}", LocaleFormat::Decimal(percent));
}

std::string GetDisadvantageText(DailyChallengeDisadvantage disadvantage) {
    return DescribeRule(EnumName(disadvantage));
}

// The build's flags come first, then the mark on the account, and last the remote list of names.
bool IsTester() {
    if (Constants::Get().CHEAT_MODE || Constants::Get().TEST_MODE) return true;
    if (const Shared<DBGameData> gameData = DBHelper::GetGameData(); gameData && gameData->data->is_tester >= 1)
        return true;
    // The list is the remote comma list, read once. An empty one splits into one empty entry, and a new account has
    // no name yet: neither may make a tester.
    std::vector<std::string>& testers = GameConfigManager::getInstance().listTester;
    if (testers.empty()) testers = StringUtils::Split(MyFirebase::GetRemoteConfigString("list_tester", ""), ',');
    // Without a loaded player nobody can be matched, so the answer is false.
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    return player && !player->username.empty() && std::ranges::count(testers, player->username) > 0;
}

}  // namespace GameUtils

namespace MyUtils {

bool IsDailyEventMode(GameMode gameMode) {
    return ModeRows::Of(gameMode).dailyEvent;
}

bool CompareMission(std::string_view m1, std::string_view m2) {
    if (m2.empty()) return true;
    const auto first = ParseMission(m1);
    const auto second = ParseMission(m2);
    // Pairs compare the world first and then the level, as numbers: "2_1" comes after "1_9", and
    // "1_10" after "1_9". Equal missions give false, as does a text that cannot be parsed.
    return first && second && *first > *second;
}

std::string getHeroClassShortName(HeroClass heroClass) {
    // Tanker and Sniper keep four letters, the others three.
    const bool takesFour = heroClass == HeroClass::Tanker || heroClass == HeroClass::Sniper;
    return EnumName(heroClass).substr(0, takesFour ? 4 : 3);
}

std::string GetStatValueFormat(std::string_view namecode, float value) {
    // Skill damage is stored as a fraction, so 0.25 reads "25%".
    if (ParseEnum<ItemStatType>(namecode) == ItemStatType::skill_dmg) return LocaleFormat::Decimal(value * 100) + "%";
    return LocaleFormat::Decimal(value);
}

}  // namespace MyUtils
