#pragma once

#include <string>

// The places that a home notice or a mail can send the player to, by name: "mail", "event", "upgrade", "load_out" and
// "battle_pass". Callers ask CanGoTo before DoGoTo.
namespace ActionUtils {

// Whether the player has reached the place: the mailbox never counts as a place to go to.
bool CanGoTo(const std::string& goTo);
void DoGoTo(const std::string& goTo);

}  // namespace ActionUtils
