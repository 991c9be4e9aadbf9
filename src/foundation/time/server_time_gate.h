#pragma once

#include "engine/core/callback.h"

// The one gate of the buttons that depend on the day: act while the server's time is known; otherwise, online, fetch
// it behind the loading box and act once it comes; offline, or when it does not come, say that there is no internet.
namespace ServerTimeGate {

// How the gate says it: home's buttons with the message box, the mini events' cards with a toast.
enum class NoInternet { Message, Toast };

void Run(Action<> action, NoInternet say = NoInternet::Message);

}  // namespace ServerTimeGate
