#pragma once

#include <functional>

// The rules engine of the meta game. Each player action is one operation that checks, spends, grants, saves, queues
// the uploads and answers like the backend would. The operations live in one small header per topic under rules/,
// all in this namespace; the engine keeps nothing between calls.
namespace OfflineLogic {

// The store's product ids of the two growth-fund packs.
inline constexpr char GF_IAP_1[] = "growth_fund_iap_1";
inline constexpr char GF_IAP_2[] = "growth_fund_iap_2";

// Runs the action once on a thread of its own. The saved game belongs to the main thread, so no rule uses it.
void DoOnNewThread(std::function<void()> action);

}  // namespace OfflineLogic
