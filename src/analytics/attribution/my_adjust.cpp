/*
 * Sends game events, purchases and ad revenue to the attribution service, and passes campaign data
 * from that service back to the game's log. Events and purchases meet in Track, which looks up the
 * token and drops what must not go out; ad revenue goes straight to the service. StartAdjust hands
 * over the callback along with the settings, so a change of attribution comes back through
 * AttributionChangedCallback.
 */
#include "analytics/attribution/my_adjust.h"

#include "data/config/build_configs.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/log/user_property.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/app_store.h"
#include "platform/attribution_service.h"

namespace MyAdjust {
namespace {

AttributionService& Service() {
    return Services::Get<AttributionService>();
}

// The report is taken by value: a purchase fills in revenue, currency and transaction id
// beforehand, a plain event leaves them at their defaults, and name, token and parameters are set
// here.
void Track(std::string_view eventName, const LogParams& parameters, AttributionService::Report report = {}) {
    report.name = eventName;
    report.token = TKGameLogCode::GetAdjustToken(eventName);
    // An event without a token ends here unsent, so callers can pass event names without checking
    // first.
    if (report.token.empty() || !Constants::Get().ENABLE_ADJUST || GameUtils::IsTester()) return;
    SimpleLog::Log("Attribution event", eventName);
    for (const auto& [name, value] : parameters.Entries()) report.parameters.Set(name, value.Text());
    Service().TrackEvent(report);
}

}  // namespace

void StartAdjust() {
    AttributionService::Settings settings{.startDelay = 3.5f, .onAttributionChanged = AttributionChangedCallback};
    const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance();
    // With too few entries the copy below would read past the end, so the service is not started;
    // entries beyond the size of appSecret are ignored.
    if (!configs || configs->AdjustSecrets.size() < settings.appSecret.size()) return;
    settings.appToken = configs->AdjustKey;
    std::copy_n(configs->AdjustSecrets.begin(), settings.appSecret.size(), settings.appSecret.begin());
    Service().Start(std::move(settings));
}

void LogEvent(std::string_view eventName, const LogParams& parameters) {
    Track(eventName, parameters);
}

void LogPurchaseEvent(std::string_view eventName, const LogParams& parameters, const PurchaseItemData& purchase) {
    // Without a product id the event still goes out, but as a plain one with no revenue.
    if (purchase.iap_id.empty()) return Track(eventName, parameters);
    Track(eventName, parameters,
          {.revenue = purchase.price, .currency = purchase.isoCode, .transactionId = purchase.transactionId});
}

void LogStorePurchase(const PurchaseItemData& purchase) {
    // A validated purchase is reported twice, under in_app_purchase_validated and then
    // in_app_purchase; an unvalidated one only under the second name.
    if (purchase.validPurchase) LogPurchaseEvent(TKGameLogCode::in_app_purchase_validated, {}, purchase);
    LogPurchaseEvent(TKGameLogCode::in_app_purchase, {}, purchase);
}

void LogAdRevenue(double revenue, std::string_view currency, std::string_view network, std::string_view adUnit,
                  std::string_view placement) {
    Service().TrackAdRevenue(Json::Object({{"source", "applovin_max_sdk"},
                                           {"revenue", revenue},
                                           {"currency", currency},
                                           {"network", network},
                                           {"unit", adUnit},
                                           {"placement", placement}}));
}

void AttributionChangedCallback(const std::optional<Attribution>& attribution) {
    SimpleLog::Log("The attribution changed");
    // With no attribution, the properties set by an earlier call stay as they are.
    if (!attribution) return;
    const LogParams campaign = {{"medium", attribution->trackerName},
                                {"source", attribution->network},
                                {"campaign", attribution->campaign},
                                {"group_id", attribution->adgroup},
                                {"creative_name", attribution->creative}};
    TKGameLog::LogEvent("campaign_details", campaign);
    TKGameLog::LogEvent("app_open", campaign);
    TKGameLog::SetFirebaseUserProperty(UserProperty::NETWORK, attribution->network);
    TKGameLog::SetFirebaseUserProperty(UserProperty::CAMPAIGN, attribution->campaign);
    TKGameLog::SetFirebaseUserProperty(UserProperty::ADGROUP, attribution->adgroup);
    TKGameLog::SetFirebaseUserProperty(UserProperty::CREATIVE, attribution->creative);
}

}  // namespace MyAdjust
