#pragma once

#include <mutex>
#include <string>
#include <vector>

// What the game must tell the player at its next chance: the files that it could not read and set aside, the saves
// that it kept before replacing them, the accounts that it restored. Services::Get<Notices>(); start-up shows them
// before it leaves the splash.
class Notices {
public:
    void Add(std::string text);
    bool IsEmpty() const;
    // All of them, oldest first; they are then forgotten.
    std::vector<std::string> Take();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Texts;
};
