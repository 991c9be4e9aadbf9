#pragma once

#include <optional>

#include "foundation/log/log_params.h"

struct Attribution;
struct PurchaseItemData;

// The game's only contact with the attribution service. Only events that have a token go there, and none of a tester's.
namespace MyAdjust {

// The service stays off unless the build's settings hold its secret.
void StartAdjust();

void LogEvent(std::string_view eventName, const LogParams& parameters = {});
void LogPurchaseEvent(std::string_view eventName, const LogParams& parameters, const PurchaseItemData& purchase);
// Both reports of a completed store purchase.
void LogStorePurchase(const PurchaseItemData& purchase);
// Of testers too.
void LogAdRevenue(double revenue, std::string_view currency, std::string_view network, std::string_view adUnit,
                  std::string_view placement);

void AttributionChangedCallback(const std::optional<Attribution>& attribution);

}  // namespace MyAdjust
