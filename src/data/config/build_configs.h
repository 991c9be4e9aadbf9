#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// What whoever builds the app got from the outside services, read from assets/BuildConfig/BuildConfigs.json. Whatever
// that leaves out is empty.
struct BuildConfigs {
    // None when the file is missing.
    static Shared<BuildConfigs> NullableInstance();

    // Ad units.
    std::string MaxInterAndroid;
    std::string MaxRewardAndroid;
    std::string MaxBannerAndroid;
    std::string MaxInterAndroid_LowDevice;
    std::string MaxRewardAndroid_LowDevice;
    std::string MaxBannerAndroid_LowDevice;
    std::string MaxInterIOS;
    std::string MaxRewardIOS;
    std::string MaxBannerIOS;

    // The pre-bidding partner.
    std::string AmazonAppIdAndroid;
    std::string AmazonInterSlotIDAndroid;
    std::string AmazonRewardSlotIDAndroid;
    std::string AmazonAppIdIOS;
    std::string AmazonInterSlotIDIOS;
    std::string AmazonRewardSlotIDIOS;

    std::string SecondAdNetworkKeyAndroid;
    std::string SecondAdNetworkKeyIOS;

    // Push notifications.
    std::string OneSignalKey;

    // Attribution: the app's token, its secret of five numbers, and the tokens of its events.
    std::string AdjustKey;
    std::vector<int> AdjustSecrets;
    std::string AdjustIAPToken;
    std::string AdjustIAPValidatedToken;
    std::string AdjustDeeplinkToken;
    std::string AdjustDeeplinkSeasonEventToken;

    // Used when the remote configuration has no links.
    std::string URL_DISCORD;
    std::string URL_FANPAGE;
    // Where the rate prompt sends feedback, and the game's page in the store, "[PACKAGE_NAME]" standing for the app's
    // identifier.
    std::string MAIL_FEEDBACK;
    std::string URL_STORE_PAGE;

    // The game server and the asset host for each server mode, and the service that tells the country of an address.
    std::string SERVER_DEV;
    std::string SERVER_STAGING;
    std::string SERVER_LIVE;
    std::string ASSETS_ENDPOINT_DEV;
    std::string ASSETS_ENDPOINT_STAGING;
    std::string ASSETS_ENDPOINT_LIVE;
    std::string API_GET_COUNTRY;

    // Typed as a gift code, it makes the player a tester. Each build that wants one sets its own; empty matches
    // nothing.
    std::string TESTER_CODE;

    GV_FIELDS(MaxInterAndroid, MaxRewardAndroid, MaxBannerAndroid, MaxInterAndroid_LowDevice,
              MaxRewardAndroid_LowDevice, MaxBannerAndroid_LowDevice, MaxInterIOS, MaxRewardIOS, MaxBannerIOS,
              AmazonAppIdAndroid, AmazonInterSlotIDAndroid, AmazonRewardSlotIDAndroid, AmazonAppIdIOS,
              AmazonInterSlotIDIOS, AmazonRewardSlotIDIOS, SecondAdNetworkKeyAndroid, SecondAdNetworkKeyIOS,
              OneSignalKey, AdjustKey, AdjustSecrets, AdjustIAPToken, AdjustIAPValidatedToken, AdjustDeeplinkToken,
              AdjustDeeplinkSeasonEventToken, URL_DISCORD, URL_FANPAGE, MAIL_FEEDBACK, URL_STORE_PAGE, SERVER_DEV,
              SERVER_STAGING, SERVER_LIVE, ASSETS_ENDPOINT_DEV, ASSETS_ENDPOINT_STAGING, ASSETS_ENDPOINT_LIVE,
              API_GET_COUNTRY, TESTER_CODE);
};
