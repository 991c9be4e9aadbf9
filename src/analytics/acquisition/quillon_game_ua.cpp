#include "analytics/acquisition/quillon_game_ua.h"

#include "analytics/acquisition/ua_network.h"
#include "engine/reflect/json.h"
#include "foundation/constants.h"
#include "foundation/util/platform_utils.h"
#include "platform/app_store.h"
#include "platform/attribution_service.h"
#include "platform/preferences.h"

void QuillonGameUA::InitSDK(std::string gameId, std::string token) {
    if (!ENABLE_QUILLON_UA) return;
    ua_game_id = std::move(gameId);
    ua_token = std::move(token);
    RestartRoutine(m_Schedule, ScheduleCheckReSendMissingRequest());
}

Routine QuillonGameUA::ScheduleCheckReSendMissingRequest() {
    for (;;) {
        CheckReSendMissingRequest();
        co_await RealSeconds(m_IntervalCheckReSend);
    }
}

void QuillonGameUA::CheckReSendMissingRequest() const {
    if (!ENABLE_QUILLON_UA || !MyUtils::CheckInternet()) return;
    UANetwork::SendGameUser();
    UANetwork::CheckReSendPurchase();
}

void QuillonGameUA::RecordUA(const Attribution& from) {
    const Json raw = Json::Object({{"adid", from.adid},
                                   {"network", from.network},
                                   {"adgroup", from.adgroup},
                                   {"campaign", from.campaign},
                                   {"creative", from.creative},
                                   {"clickLabel", from.clickLabel},
                                   {"trackerName", from.trackerName},
                                   {"trackerToken", from.trackerToken},
                                   {"costType", from.costType},
                                   {"costAmount", from.costAmount ? fmt::format("{}", *from.costAmount) : ""},
                                   {"costCurrency", from.costCurrency}});
    Record({.network = from.network,
            .campaign = from.campaign,
            .adgroup = from.adgroup,
            .creative = from.creative,
            .source = "Adjust",
            .rawData = raw.Dump()});
}

void QuillonGameUA::RecordUA(const Json& from) {
    Record({.network = from["network_id"].AsString("Kochava"),
            .campaign = from["campaign_id"].AsString(),
            .creative = from["creative_id"].AsString(),
            .source = "Kochava",
            .rawData = from.Dump()});
}

void QuillonGameUA::Record(UAGameUser user) {
    if (!ENABLE_QUILLON_UA) return;
    user.gameId = ua_game_id;
    user.platform = MyUtils::GetCurrentRuntimePlatform();
    WithAdvertisingId(Bind(this, [this, user](const std::string& id) mutable {
        user.userId = id;
        Services::Get<Preferences>().SetString(UAConstants::UA_SAVED_GAME_USER, ToJson(user));
        RestartRoutine(m_Schedule, ScheduleCheckReSendMissingRequest());
    }));
}

void QuillonGameUA::CheckAdvertisingId(const Action<const std::string&>& answer) const {
    if (ENABLE_QUILLON_UA) Services::Get<AttributionService>().GetAdvertisingId(answer);
}

void QuillonGameUA::WithAdvertisingId(const Action<const std::string&>& use) const {
    const std::string known = Services::Get<Preferences>().GetString(UAConstants::UA_ADVERTISING_ID);
    if (!known.empty()) return use(known);
    CheckAdvertisingId([use](const std::string& id) {
        Services::Get<Preferences>().SetString(UAConstants::UA_ADVERTISING_ID, id);
        use(id);
    });
}

void QuillonGameUA::SendPurchase(const PurchaseItemData& purchase) const {
    if (!ENABLE_QUILLON_UA) return;
    const auto send = [purchase](const std::string& id) {
        UANetwork::SendPurchase(
            {id, purchase.iap_id, purchase.receipt, purchase.price, purchase.isoCode, purchase.transactionId});
    };
    Constants::Get().TEST_MODE ? send("test") : WithAdvertisingId(send);
}
