#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Keeps tokens out of plain sight: Services::Get<SecretStore>(). Values are encrypted under a random key that is made
// at first use and kept in an owner-only file of the data folder, so a copied database or preference file gives
// nothing away.
class SecretStore {
public:
    SecretStore();

    // A printable form of `secret` that is safe to store anywhere. An empty secret stays empty.
    std::string Protect(std::string_view secret) const;
    // None for a text that was altered, or that this installation did not protect.
    std::optional<std::string> Unprotect(std::string_view stored) const;

    // Named secrets, in an owner-only file of their own. Changes are written at once, and throw if they cannot be.
    std::optional<std::string> Get(const std::string& name) const;
    void Set(const std::string& name, std::string_view secret);
    void Remove(const std::string& name);

private:
    void Write() const;

    std::filesystem::path m_File;
    std::string m_Key;
    std::map<std::string, std::string> m_Protected;
};
