/*
 * Keeps accounts, tokens, identities and uploaded records in one SQLite file. Opening it makes any
 * missing table, and sets a damaged file aside for a new one. From then on each public method
 * takes m_Mutex and runs its statements on the single shared connection; the mutex is recursive,
 * so steps handed to InTransaction or Exclusively can call the other methods from the same thread.
 * Account data lives as JSON in the player column, with the fields that are searched by copied
 * into columns of their own, and tokens are found by their digest.
 */
#include "local_backend/backend_store.h"

#include <fcntl.h>
#include <unistd.h>

#include "data/store/database_file.h"
#include "data/store/sql_connection.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/reflect/json.h"
#include "platform/crypto.h"
#include "platform/notices.h"

namespace {

// Run at every opening, so each statement must do no harm when its table is already there. A
// changed column here does not reach a file that already has the table. The inserts below name no
// columns and rely on this column order.
constexpr const char* kSchema[] = {
    "create table if not exists accounts (uid text primary key, token_digest text not null, username text not null,"
    " refer_code text not null, referral_by text not null, player text not null)",
    "create index if not exists accounts_by_token on accounts (token_digest)",
    "create table if not exists identities (user_id text primary key, account text not null)",
    "create table if not exists records (account text not null, kind text not null, key text not null,"
    " body text not null, primary key (account, kind, key))",
    "create table if not exists retired_tokens (token_digest text primary key, account text not null)",
    "create table if not exists added_tokens (token_digest text primary key, account text not null)",
    "create table if not exists numbers (name text primary key, last integer not null)",
};

// Storing and looking up must both go through here: a token is matched by equal digests, so
// another hash would leave every stored token unknown.
std::string Digest(std::string_view secret) {
    return Crypto::Hex(Crypto::Sha256(secret));
}

// The account's uid leads, as the game expects of a token; the rest is what makes it unguessable.
std::string NewToken(const std::string& uid) {
    // 24 random bytes make 48 hex digits, so the uid "u1" gives "u1|" and 48 digits, 51 characters
    // in all.
    return uid + "|" + Crypto::Hex(Crypto::RandomBytes(24));
}

// A value that is not text, such as a null or a number, reads as an empty string.
std::string Text(const SqlValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// The query must select the player column first. Only the first row counts, and no row means no
// such account.
std::optional<DBPlayer> PlayerOf(const std::vector<SqlRow>& rows) {
    if (rows.empty()) return std::nullopt;
    return FromJson<DBPlayer>(Text(rows[0][0]));
}

// It holds the accounts, so it is the owner's alone; SQLite gives its log the same rights.
std::filesystem::path OwnerOnly(const std::filesystem::path& file) {
    // Made here, before SQLite opens it, so that a new file starts with mode 0600. A failure is
    // not reported at this point; the path goes on to SqlConnection either way.
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0)
        close(descriptor);
    return file;
}

std::unique_ptr<SqlConnection> OpenWithSchema(const std::filesystem::path& file) {
    auto connection = std::make_unique<SqlConnection>(OwnerOnly(file));
    connection->Run("pragma journal_mode = wal");
    for (const char* statement : kSchema) connection->Run(statement);
    return connection;
}

// A damaged file is set aside as the game's own save is, and the backend starts on a new one, from which each device
// makes its account again out of its save. Any other failure names the file and what to do.
std::unique_ptr<SqlConnection> Open(const std::filesystem::path& file) {
    // Two levels, because the inner handler can fail too: what MoveAside or the second opening
    // throws is caught by the outer one and becomes a BackendFileError like any other failure.
    try {
        try {
            return OpenWithSchema(file);
        } catch (const DamagedDatabase& damage) {
            // The move has to come before the second opening, which makes its new file under the
            // same path.
            const std::filesystem::path aside = DatabaseFile::MoveAside(file);
            Log::Warning("The local backend's file is damaged: {}. It is kept as {}", damage.what(), aside.string());
            Services::Get<Notices>().Add("Default/server_file_damaged",
                                         "The local server's file {} could not be read. It is kept as {} beside it, "
                                         "and the server starts with a new one.",
                                         {file.filename().string(), aside.filename().string()});
            return OpenWithSchema(file);
        }
    } catch (const std::runtime_error& error) {
        throw BackendFileError(
            file, fmt::format("The local server cannot open its file {}: {}. Make sure that the file and its "
                              "folder can be written to and that the disk has free space, then start the "
                              "game again.",
                              file.string(), error.what()));
    }
}

}  // namespace

// Throws BackendFileError when the file can be neither opened nor replaced, so a store that exists
// has its schema in place.
BackendStore::BackendStore(const std::filesystem::path& file) : m_Connection(Open(file)) {}

// Defined here and not in the header, where SqlConnection is only declared: unique_ptr needs the
// whole type to delete it.
BackendStore::~BackendStore() = default;

void BackendStore::InTransaction(const std::function<void()>& steps) {
    const std::scoped_lock lock(m_Mutex);
    m_Connection->InTransaction(steps);
}

// With no transaction, what `steps` wrote before an exception stays written.
void BackendStore::Exclusively(const std::function<void()>& steps) {
    const std::scoped_lock lock(m_Mutex);
    steps();
}

std::string BackendStore::CreateAccount(DBPlayer player) {
    const std::scoped_lock lock(m_Mutex);
    // `player` is a copy, so the caller's own token is untouched; clearing it keeps a token in the
    // clear out of the stored JSON.
    player.session_token.clear();
    const std::string token = NewToken(player.uid);
    // A plain insert, so a uid that is already there is refused by the primary key and the
    // existing account is not overwritten.
    m_Connection->Run(
        "insert into accounts values (?, ?, ?, ?, ?, ?)",
        {player.uid, Digest(token), player.username, player.refer_code, player.referral_by, ToJson(player)});
    return token;
}

// The uid is not checked here. A token added for an unknown uid matches no row in AccountOfToken.
std::string BackendStore::AddToken(const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    const std::string token = NewToken(uid);
    m_Connection->Run("insert into added_tokens values (?, ?)", {Digest(token), uid});
    return token;
}

// `uid` must be an existing account's: for another one the update touches no row, and the token
// returned opens nothing.
std::string BackendStore::RenewToken(const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    const std::string token = NewToken(uid);
    // With A as the account's main token and B and C added, A, B and C all end up retired and D
    // alone is valid. One transaction keeps a failure halfway from leaving tokens both retired and
    // valid.
    m_Connection->InTransaction([&] {
        m_Connection->Run("insert or replace into retired_tokens select token_digest, uid from accounts where uid = ?",
                          {uid});
        m_Connection->Run(
            "insert or replace into retired_tokens select token_digest, account from added_tokens where account = ?",
            {uid});
        m_Connection->Run("delete from added_tokens where account = ?", {uid});
        // Comes after the first copy, since it overwrites the only place where the main token's
        // digest is kept.
        m_Connection->Run("update accounts set token_digest = ? where uid = ?", {Digest(token), uid});
    });
    return token;
}

bool BackendStore::IsRetiredToken(const std::string& token) {
    const std::scoped_lock lock(m_Mutex);
    return !m_Connection->Run("select 1 from retired_tokens where token_digest = ?", {Digest(token)}).empty();
}

std::optional<DBPlayer> BackendStore::FindAccount(const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    return PlayerOf(m_Connection->Run("select player from accounts where uid = ?", {uid}));
}

std::optional<DBPlayer> BackendStore::AccountOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    const std::scoped_lock lock(m_Mutex);
    const std::string digest = Digest(token);
    // The digest is bound twice: the token may be the main one, kept in the account's row, or one
    // from AddToken.
    return PlayerOf(
        m_Connection->Run("select player from accounts where token_digest = ? or uid in"
                          " (select account from added_tokens where token_digest = ?)",
                          {digest, digest}));
}

void BackendStore::SaveAccount(const DBPlayer& player) {
    const std::scoped_lock lock(m_Mutex);
    DBPlayer stored = player;
    stored.session_token.clear();
    // The token digest is left out, so saving never signs a device out. An unknown uid updates
    // nothing and makes no account.
    m_Connection->Run("update accounts set username = ?, refer_code = ?, referral_by = ?, player = ? where uid = ?",
                      {stored.username, stored.refer_code, stored.referral_by, ToJson(stored), stored.uid});
}

bool BackendStore::IsNameTaken(const std::string& name, const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    // SQLite's nocase folds ASCII letters only: "Ana" and "ANA" clash, "É" and "é" do not. Leaving
    // out the caller's uid lets players keep their own name or change its case.
    return !m_Connection->Run("select 1 from accounts where username = ? collate nocase and uid <> ?", {name, uid})
                .empty();
}

std::optional<DBPlayer> BackendStore::AccountOfReferCode(const std::string& code) {
    // An empty code would otherwise match any account stored without one.
    if (code.empty()) return std::nullopt;
    const std::scoped_lock lock(m_Mutex);
    return PlayerOf(m_Connection->Run("select player from accounts where refer_code = ?", {code}));
}

int BackendStore::CountReferredBy(const std::string& code) {
    // Without this, an empty code would count the accounts that name no referrer.
    if (code.empty()) return 0;
    const std::scoped_lock lock(m_Mutex);
    const auto rows = m_Connection->Run("select count(*) from accounts where referral_by = ?", {code});
    // An aggregate without grouping gives one row even when nothing matches, so at(0) finds a zero
    // then.
    return static_cast<int>(std::get<int64_t>(rows.at(0).at(0)));
}

std::string BackendStore::MeetIdentity(const std::string& userId) {
    const std::scoped_lock lock(m_Mutex);
    // "or ignore" leaves a known identity and its binding alone; a new one starts with an empty
    // account, which stands for unbound. The select below therefore finds a row in both cases.
    m_Connection->Run("insert or ignore into identities values (?, '')", {userId});
    return Text(m_Connection->Run("select account from identities where user_id = ?", {userId}).at(0).at(0));
}

bool BackendStore::BindIdentity(const std::string& userId, const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    // Only a free identity is bound. If it belongs to A, binding it to B changes nothing and the
    // check below answers false, while binding it to A again answers true. An identity that
    // MeetIdentity has not stored has no row, so it gives false as well.
    m_Connection->Run("update identities set account = ? where user_id = ? and account = ''", {uid, userId});
    return !m_Connection->Run("select 1 from identities where user_id = ? and account = ?", {userId, uid}).empty();
}

void BackendStore::PutRecord(const std::string& uid, const std::string& kind, const std::string& key,
                             const std::string& json) {
    const std::scoped_lock lock(m_Mutex);
    // Replacing deletes the old row and inserts a new one with a new rowid, so the record moves to
    // the end of what Records and AllRecords list: a, b, then a again reads as b, a.
    m_Connection->Run("insert or replace into records values (?, ?, ?, ?)", {uid, kind, key, json});
}

void BackendStore::DeleteRecords(const std::string& uid, const std::string& kind,
                                 const std::vector<std::string>& keys) {
    const std::scoped_lock lock(m_Mutex);
    // All keys go or none; a key with no record is passed over.
    m_Connection->InTransaction([&] {
        for (const std::string& key : keys)
            m_Connection->Run("delete from records where account = ? and kind = ? and key = ?", {uid, kind, key});
    });
}

std::vector<std::string> BackendStore::Records(const std::string& uid, const std::string& kind) {
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> bodies;
    for (const SqlRow& row :
         m_Connection->Run("select body from records where account = ? and kind = ? order by rowid", {uid, kind}))
        bodies.push_back(Text(row[0]));
    return bodies;
}

std::optional<std::string> BackendStore::FindRecord(const std::string& uid, const std::string& kind,
                                                    const std::string& key) {
    const std::scoped_lock lock(m_Mutex);
    const auto rows =
        m_Connection->Run("select body from records where account = ? and kind = ? and key = ?", {uid, kind, key});
    // Tells a record that is absent from one whose body is empty.
    if (rows.empty()) return std::nullopt;
    return Text(rows[0][0]);
}

std::vector<BackendStore::StoredRecord> BackendStore::AllRecords(const std::string& kind) {
    const std::scoped_lock lock(m_Mutex);
    std::vector<StoredRecord> records;
    for (const SqlRow& row :
         m_Connection->Run("select account, key, body from records where kind = ? order by rowid", {kind}))
        records.push_back({Text(row[0]), Text(row[1]), Text(row[2])});
    return records;
}

int BackendStore::CountRecords(const std::string& kind, const std::string& key) {
    const std::scoped_lock lock(m_Mutex);
    // The primary key allows an account one row per kind and key, so this is also the number of
    // accounts that hold such a record.
    const auto rows = m_Connection->Run("select count(*) from records where kind = ? and key = ?", {kind, key});
    return static_cast<int>(std::get<int64_t>(rows.at(0).at(0)));
}

bool BackendStore::HasRecords(const std::string& uid) {
    const std::scoped_lock lock(m_Mutex);
    return !m_Connection->Run("select 1 from records where account = ? limit 1", {uid}).empty();
}

void BackendStore::ClearRecords(const std::string& uid, const std::vector<std::string>& kinds) {
    const std::scoped_lock lock(m_Mutex);
    m_Connection->InTransaction([&] {
        for (const std::string& kind : kinds)
            m_Connection->Run("delete from records where account = ? and kind = ?", {uid, kind});
    });
}

int BackendStore::NextNumber(const std::string& name) {
    const std::scoped_lock lock(m_Mutex);
    // A new name starts at 1, and a known one goes from 4 to 5, say. The lock covers the read
    // below too, so two threads cannot be given the same number.
    m_Connection->Run("insert into numbers values (?, 1) on conflict (name) do update set last = last + 1", {name});
    return static_cast<int>(
        std::get<int64_t>(m_Connection->Run("select last from numbers where name = ?", {name}).at(0).at(0)));
}
