#include "analytics/attribution/my_adjust.h"
#include "analytics/log/conversion_log_check.h"
#include "foundation/log/tk_game_log.h"

// Each event that the game's log lets through also goes to the attribution service and the conversion milestones.
namespace {

void ForwardToAttribution(std::string_view eventName, const LogParams& parameters) {
    MyAdjust::LogEvent(eventName, parameters);
}

[[maybe_unused]] const bool kForwarders =
    (TKGameLog::SetForwarders({.attribution = &ForwardToAttribution, .conversion = &ConversionLogCheck::CheckEvent}),
     true);

}  // namespace
