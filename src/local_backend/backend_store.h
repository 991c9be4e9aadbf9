#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data/save/db_player.h"
#include "data/store/table.h"

class SqlConnection;

// The backend's file cannot be opened, nor made: what() says why and what to do, in English, for the log.
class BackendFileError : public DatabaseError {
public:
    BackendFileError(std::filesystem::path file, const std::string& message)
        : DatabaseError(message), m_File(std::move(file)) {}

    const std::filesystem::path& File() const { return m_File; }

private:
    std::filesystem::path m_File;
};

// The local backend's own file: accounts and their session tokens, the federated identities bound to them, and the
// records that the game uploads. Tokens and identity tokens are kept only as digests. Safe from any thread: every
// call holds the file for its whole length.
class BackendStore {
public:
    explicit BackendStore(const std::filesystem::path& file);
    ~BackendStore();

    // A new account with a fresh token, which is returned in the clear this once.
    std::string CreateAccount(DBPlayer player);
    // Another token for the account, which leaves the ones it has valid: for a create request sent again while the
    // answer to the first may still be on its way.
    std::string AddToken(const std::string& uid);
    // Replaces the account's tokens with a new one. The old ones are then known as tokens of a device that the
    // account has moved away from.
    std::string RenewToken(const std::string& uid);
    bool IsRetiredToken(const std::string& token);
    std::optional<DBPlayer> FindAccount(const std::string& uid);
    std::optional<DBPlayer> AccountOfToken(const std::string& token);
    void SaveAccount(const DBPlayer& player);
    // Another account already goes by that name, case ignored.
    bool IsNameTaken(const std::string& name, const std::string& uid);
    std::optional<DBPlayer> AccountOfReferCode(const std::string& code);
    int CountReferredBy(const std::string& code);

    // The account that a federated identity is bound to, empty when none. The identity is remembered as one that has
    // signed in here.
    std::string MeetIdentity(const std::string& userId);
    // Binds an identity that has been seen and is free, and tells whether it is now this account's.
    bool BindIdentity(const std::string& userId, const std::string& uid);

    // One uploaded record of a kind, under its key: the latest upload wins.
    void PutRecord(const std::string& uid, const std::string& kind, const std::string& key, const std::string& json);
    void DeleteRecords(const std::string& uid, const std::string& kind, const std::vector<std::string>& keys);
    std::vector<std::string> Records(const std::string& uid, const std::string& kind);
    std::optional<std::string> FindRecord(const std::string& uid, const std::string& kind, const std::string& key);
    struct StoredRecord {
        std::string account;
        std::string key;
        std::string body;
    };
    // Every account's records of a kind, oldest first.
    std::vector<StoredRecord> AllRecords(const std::string& kind);
    int CountRecords(const std::string& kind, const std::string& key);
    bool HasRecords(const std::string& uid);
    void ClearRecords(const std::string& uid, const std::vector<std::string>& kinds);

    // 1, 2, 3... for each name, kept across restarts.
    int NextNumber(const std::string& name);

    // Runs `steps` with the file held, as one transaction.
    void InTransaction(const std::function<void()>& steps);
    // Runs `steps` with the file held, so that what they find is still so when they write; no transaction.
    void Exclusively(const std::function<void()>& steps);

private:
    std::recursive_mutex m_Mutex;
    std::unique_ptr<SqlConnection> m_Connection;
};
