/*
 * Turns a run of refused writes into one message: the first refusal in a spell stores its reason,
 * later ones are dropped, and TakeUntold empties it on reading.
 */
#include "data/store/save_trouble.h"

void SaveTrouble::Refused(std::string_view why) {
    const std::scoped_lock lock(m_Mutex);
    if (std::exchange(m_InSpell, true)) return;
    m_Untold = std::string(why);
}

void SaveTrouble::Wrote() {
    const std::scoped_lock lock(m_Mutex);
    m_InSpell = false;
}

void SaveTrouble::Told() {
    const std::scoped_lock lock(m_Mutex);
    m_Untold.reset();
}

std::optional<std::string> SaveTrouble::TakeUntold() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Untold, std::nullopt);
}
