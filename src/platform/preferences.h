#pragma once

#include <memory>
#include <string>
#include <string_view>

// Small values by key that outlive the app: Services::Get<Preferences>(). A key holds one kind of value, and reading
// it as another gives the fallback. There is no save step: every change reaches the disk moments later, written
// atomically by a thread of its own, so a set costs the frame next to nothing.
class Preferences {
public:
    // Loads from the data folder. A damaged file is set aside, with a warning.
    Preferences();
    // Writes what is still pending.
    ~Preferences();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Changes whenever a value does, for those who keep a copy of one.
    int Revision() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Waits for the disk. Only worth it when the process may be about to die, or before something that the values
    // must outlive is done. False when the disk refused them; they then stay pending.
    bool Flush();

private:
    class Store;
    std::unique_ptr<Store> m_Store;
};
