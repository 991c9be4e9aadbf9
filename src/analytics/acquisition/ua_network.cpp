#include "analytics/acquisition/ua_network.h"

#include "analytics/acquisition/quillon_game_ua.h"
#include "engine/core/random.h"
#include "engine/reflect/json.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/preferences.h"

namespace UANetwork {
namespace {

enum class LogType { Install, IAP };

constexpr const char* kUnsentPurchases = "iap_data_need_send";

Preferences& Prefs() {
    return Services::Get<Preferences>();
}

// `url` is without the query, which holds the access token.
bool ParseServerCallback(const std::string& url, const std::string& sent, const HttpResponse& response) {
    if (!response.IsSuccess()) {
        SimpleLog::LogWarning(fmt::format("UATool_API: Network error - URL: {} DataSend: {} ErrorCode:{} ErrorMsg: {}",
                                          url, sent, response.status, response.error));
        return false;
    }
    SimpleLog::Log("UASDK Purchase: " + response.body);
    try {
        const Json answer = Json::Parse(response.body);
        if (answer["status"].AsInt() == 1) return true;
        SimpleLog::LogWarning(fmt::format("UATool_API: Server error - URL: {} - error_code: {} - Msg: {}", url,
                                          answer["error_code"].AsString(), answer["msg"].AsString()));
    } catch (const JsonError& error) {
        SimpleLog::LogWarning(fmt::format("UATool_API: Data exception - URL: {} - Data: {} - Exception: {}", url,
                                          response.body, error.what()));
    }
    return false;
}

void Post(LogType type, const std::string& body, Action<bool, const std::string&> done) {
    const QuillonGameUA& kit = QuillonGameUA::getInstance();
    const std::string url = kit.ua_host + (type == LogType::Install ? "/user-acquisition" : "/iap");
    const std::string query =
        fmt::format("?game_id={}&token={}&app_version={}", HttpClient::Escape(kit.ua_game_id),
                    HttpClient::Escape(kit.ua_token), HttpClient::Escape(Services::Get<Device>().m_AppVersion));
    Services::Get<HttpClient>().Send(
        {.method = "POST", .url = url + query, .headers = {{"Content-Type", "application/json"}}, .body = body},
        [=](const HttpResponse& response) { done(ParseServerCallback(url, body, response), response.body); });
}

std::vector<std::string> UnsentIds() {
    return TryFromJson<std::vector<std::string>>(Prefs().GetString(kUnsentPurchases, "[]"))
        .value_or(std::vector<std::string>());
}

void Cache(const UAPurchaseData& purchase) {
    std::vector<std::string> ids = UnsentIds();
    if (std::ranges::count(ids, purchase.transactionId) > 0) {
        SimpleLog::Log("TransID is existed:", purchase.transactionId);
    } else {
        ids.push_back(purchase.transactionId);
        Prefs().SetString(kUnsentPurchases, ToJson(ids));
        SimpleLog::Log("Add transID to cache:", purchase.transactionId, ToJson(ids));
    }
    Prefs().SetString(purchase.transactionId, ToJson(purchase));
}

void Uncache(const std::string& transactionId) {
    Prefs().DeleteKey(transactionId);
    std::vector<std::string> ids = UnsentIds();
    std::erase(ids, transactionId);
    Prefs().SetString(kUnsentPurchases, ToJson(ids));
}

}  // namespace

void SendGameUser() {
    const std::string record = Prefs().GetString(UAConstants::UA_SAVED_GAME_USER);
    if (record.empty() || Prefs().GetInt(UAConstants::UA_SENT_TO_SERVER) >= 1) return;
    Post(LogType::Install, record, [](bool accepted, const std::string&) {
        if (accepted) Prefs().SetInt(UAConstants::UA_SENT_TO_SERVER, 1);
    });
}

void SendPurchase(const UAPurchaseData& purchase) {
    Post(LogType::IAP, ToJson(purchase), [purchase](bool accepted, const std::string&) {
        accepted ? Uncache(purchase.transactionId) : Cache(purchase);
        SimpleLog::Log("Send purchase", purchase.iapId, accepted);
    });
}

void CheckReSendPurchase() {
    for (const std::string& id : UnsentIds()) {
        const std::string record = Prefs().GetString(id);
        if (record.empty()) {
            Uncache(id);
        } else if (const auto purchase = TryFromJson<UAPurchaseData>(record)) {
            SendPurchase(*purchase);
        } else {
            SimpleLog::LogWarning("The unsent purchase cannot be read:", id);
        }
    }
}

void TestSend() {
    const UAGameUser sample{
        .gameId = "test", .userId = "test", .network = "Organic", .platform = "android", .source = "Adjust"};
    Post(LogType::Install, ToJson(sample), [](bool accepted, const std::string& answer) {
        if (!accepted) return SimpleLog::Log("Test send failed");
        if (Json::Parse(answer)["success"].AsInt() == 1) SimpleLog::Log("Test send ok");
    });
}

void TestSendIAP() {
    SendPurchase({.transactionId = fmt::format("{:016x}", Random::Cosmetic().Next())});
}

}  // namespace UANetwork
