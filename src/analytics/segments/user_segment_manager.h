#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/segments/my_user_segment_monetize_action.h"
#include "data/save/my_user_segment.h"
#include "engine/core/services.h"

struct DBGameData;

// Sorts the player into a segment, from the country's tier for a new player who has not paid, else from what they
// spend and watch; stores it, reports each change, and derives the tuning that runs, patrols and offers read. It also
// holds the country switches over interstitials and banners. The country lists are read once per launch.
class UserSegmentManager {
public:
    static UserSegmentManager& getInstance() { return Services::Get<UserSegmentManager>(); }

    static MyUserSegment CheckMyUserSegment();
    // Builds one when none is held yet.
    MyUserSegmentMonetizeAction GetUserSegmentMonetizeAction();
    static MyUserSegmentMonetizeAction CalcDifficultyByUserSegment(MyUserSegment segment, int chapter, int loseStreak,
                                                                   int winStreak, int winsAfterPurchase,
                                                                   int winsAfterPurchase10Usd);
    static bool CheckEnableInterstitialByCountry();
    static bool CheckEnableBannerByCountry();
    static MyUserSegment GetDefaultUserSegmentByCountry();
    static MyUserSegment GetDefaultUserSegmentByCountry(const std::string& countryCode);
    // Unknow without a save.
    static MyUserSegment GetUserSegment();
    static MyUserSegment GetUserSegment(const DBGameData& gameData);
    static bool CheckIsNonSpenderSegment(MyUserSegment segment);
    static int GetAdSegmentInterValue(AdInterPlace /*place*/) { return 1; }
    // The revive popup offers the paid revive from 1.
    static int GetReviveType();
    // For testers: moves the device to the first country of the segment's tier.
    static void SetCountryCodeByTier(MyUserSegment segment);

    std::string country_code_disable_inter = "US,AU,DE,GB,CA,JP,KR,HK,CN";
    std::vector<std::string> list_country_code_disable_inter;
    std::string country_code_disable_banner;
    std::vector<std::string> list_country_code_disable_banner;
    std::string country_code_tier_1 = "US,AU,DE,GB,CA,JP,KR,HK,CN";
    std::string country_code_tier_2 = "SE,NZ,AT,FI,NL,IE,SG,ES,CZ,IT,FR,DK,BE,HU,IS,AE,PT,TR";
    std::string country_code_tier_3 = "BR,AR,TH,ID,VN,ZA,EG,CO";
    std::vector<std::string> list_country_code_tier_1;
    std::vector<std::string> list_country_code_tier_2;
    std::vector<std::string> list_country_code_tier_3;
    std::optional<MyUserSegmentMonetizeAction> m_UserSegmentMonetizeAction;
    MyUserSegment m_CurUserSegment = MyUserSegment::Unknow;
    std::string m_CountryCode;
    bool m_EnableInterstitialAdByCountry = true;
    bool m_EnableBannerAdByCountry = true;
};
