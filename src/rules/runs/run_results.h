#pragma once

#include <functional>
#include <optional>

#include "data/rewards/base_response.h"
#include "engine/core/shared.h"

struct ChallengeMissionModel;
struct OfferData;
struct RoomModel;
struct RunLaunch;
enum class TimeMode;

// The end of a run, one operation per mode: count the win or loss, feed the offers and progress that the mode feeds,
// grant the run's bundle, save and queue. They never refuse, but for a disk that refuses their writes, when they run
// through FinishTogether. The modes that read how the run was launched take that record: the run scene passes the run
// state holder.
namespace OfflineLogic {

// Runs a finish so that all it writes reaches the disk together or not at all. A disk that refuses them leaves the save
// as it was, also the game's copy in memory, and the answer is then a refusal with ErrorCode::NOT_SAVED.
std::optional<BaseRewardResponse> FinishTogether(const std::function<std::optional<BaseRewardResponse>()>& finish);

// The story: also records the survived time (capped by the mission's length) against a world of type "story".
BaseRewardResponse FinishWorld(bool won, const RoomModel& mission, float timeSurvived, const Shared<OfferData>& bundle);
// Stores the mission's result; its reward is claimed later from the challenge screen.
BaseRewardResponse FinishChallenge(bool won, const ChallengeMissionModel& mission);
BaseRewardResponse FinishGoldRush(bool won, const Shared<OfferData>& bundle, const RunLaunch& run);
BaseRewardResponse FinishBossRaid(bool won, const Shared<OfferData>& bundle, const RunLaunch& run);
BaseRewardResponse FinishEvent(bool won, const RoomModel& mission, const Shared<OfferData>& bundle, bool fullStars,
                               const RunLaunch& run);
// These two answer without the reward: their screens show the bundle that they built.
BaseRewardResponse FinishDailyChallenge(bool won, const RoomModel& mission, int roundsSurvived,
                                        const Shared<OfferData>& bundle);
// Keeps the season's best run on the device, and queues every run's upload.
BaseRewardResponse FinishEndless(int roundsSurvived, float timeSurvived, const Shared<OfferData>& bundle);

// The length of a story mission of that time mode, in seconds; none for a mode without one.
std::optional<float> TimeModeCap(TimeMode timeMode);

}  // namespace OfflineLogic
