#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// Whether the device refuses to write the player's save, as a full disk does. The game then plays on what it holds in
// memory, which a restart loses, so the player must hear of it at once: once for each spell of refusals, which a write
// that goes through ends. Safe from any thread; Services::Get<SaveTrouble>() first on the main thread.
class SaveTrouble {
public:
    void Refused(std::string_view why);
    void Wrote();
    // The player has been told, as a refusal of the game's own does.
    void Told();
    // The reason of a spell that nobody has told yet, once.
    std::optional<std::string> TakeUntold();

private:
    std::mutex m_Mutex;
    bool m_InSpell = false;
    std::optional<std::string> m_Untold;
};
