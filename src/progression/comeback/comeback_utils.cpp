/*
 * Decides whether a returning player has earned a gift, remembers that in the save and pays it
 * out. The test result becomes a flag under one save key: EarnGift sets it, IsGiftDue reads it and
 * ClaimGift clears it, so the gift outlives the session that earned it.
 */
#include "progression/comeback/comeback_utils.h"

#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "progression/comeback/popup_comeback_gift.h"
#include "rules/claims/claim.h"
#include "rules/loot/reward_words.h"

namespace ComebackUtils {

namespace {

constexpr char kGiftDueKey[] = "comeback_gift_due";

}  // namespace

bool CheckComeback() {
    const std::optional<DateTime> last = GamePlayerPrefs::GetDate(GamePlayerPrefs::PREF_LAST_PLAY_TIME);
    const DateTime now = WallClock::Now();
    const int minutes = MyUtils::ParseTime(DBHelper::GetConfigString("comeback_time", "7d"));
    // With no stored date there is no absence to measure, so the test fails. The default "7d" is
    // 10080 minutes, and exactly that many already pass.
    const bool passed = last && (now - *last).TotalMinutes() >= minutes;
    // Stored after the comparison, which needs the old date. A second test right after a pass
    // therefore fails.
    GamePlayerPrefs::SetDate(GamePlayerPrefs::PREF_LAST_PLAY_TIME, now);
    return passed;
}

bool EarnGift() {
    if (CheckComeback()) {
        UserData::SetDataInt(kGiftDueKey, 1);
        DBHelper::PersitGameData();
    }
    return IsGiftDue();
}

bool CheckShowComebackGift() {
    if (!EarnGift() || !GiftBundle()) return false;
    PopupComebackGift::getInstance().Show();
    return true;
}

bool IsGiftDue() {
    return UserData::GetDataInt(kGiftDueKey) > 0;
}

Shared<OfferData> GiftBundle() {
    const std::string words = DBHelper::GetConfigString("comeback_reward", "Ruby:100;KeyWood:1");
    Shared<OfferData> gift;
    for (const std::string& entry : StringUtils::Split(words, ';')) {
        const Shared<OfferData> part = GachaManager::GetBPOffer(std::string(StringUtils::Trim(entry)));
        if (!part) continue;
        // Created at the first entry that yields a reward, so the result stays null when none
        // does.
        if (!gift) gift = MakeShared<OfferData>();
        gift->AddOffer(part);
    }
    return gift;
}

BaseRewardResponse ClaimGift() {
    Shared<OfferData> gift;
    return OfflineLogic::RunClaim({.location = kLocation,
                                   .isTaken =
                                       [&] {
                                           // This check also fills gift, which the bundle callback
                                           // then returns. A gift without rewards is reported as
                                           // taken, so the flag is not cleared for nothing.
                                           if (!IsGiftDue()) return true;
                                           gift = GiftBundle();
                                           return !gift;
                                       },
                                   .bundle = [&] { return gift; },
                                   .markBefore = [] { UserData::SetDataInt(kGiftDueKey, 0); }});
}

}  // namespace ComebackUtils
