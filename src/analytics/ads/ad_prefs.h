#pragma once

#include <string_view>

// The device's clock readings behind the ad pacing: whole seconds since 1970, kept as text.
namespace AdPrefs {

void Stamp(std::string_view key);
// Seconds since the time under `key`; a missing one counts as long ago.
double SecondsSince(std::string_view key);
double MinutesSinceStart();

}  // namespace AdPrefs
