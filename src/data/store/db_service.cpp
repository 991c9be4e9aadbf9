/*
 * Opens the game's database and brings its tables up to date before anything else uses it. InitDB
 * settles the path and decides how to recover, while Open does one whole attempt: copy the shipped
 * file if there is none, connect, set the journal mode and run CreateDB. Each attempt begins by
 * closing the last connection, so Init can be called again.
 */
#include "data/store/db_service.h"

#include "data/store/database_file.h"
#include "data/store/shared_connection.h"
#include "data/store/table_sql.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/data_folder.h"
#include "platform/notices.h"

namespace {

// A registered ShippedDatabase takes precedence over the package's own folder.
std::filesystem::path ShippedFolder() {
    const ShippedDatabase* shipped = Services::Find<ShippedDatabase>();
    return shipped ? std::filesystem::path(shipped->folder) : Package::Folder();
}

}  // namespace

DBService& DBService::getInstance() {
    if (DBService* service = Services::Find<DBService>()) return *service;
    Services::Get<DataFolder>();  // Made first, so that it outlives the connection.
    DBService& service = Services::Get<DBService>();
    service.Init();
    return service;
}

void DBService::Init(const Action<>& callback) {
    InitDB(DB_FILE_NAME);
    // Reached only once the database is open; a FatalError skips the callback.
    CallIfSet(callback);
}

void DBService::InitDB(std::string_view DatabaseName) {
    m_Path = Services::Get<DataFolder>().Resolve(DatabaseName);
    try {
        try {
            Open();
        } catch (const DamagedDatabase& damage) {
            // The connection has to let go of the file before it and its log are renamed.
            Close();
            const std::filesystem::path aside = DatabaseFile::MoveAside(m_Path);
            Log::Warning("The database is damaged: {}. It is kept as {}, and the game starts with a new one.",
                         damage.what(), aside.string());
            Services::Get<Notices>().Add(
                "Default/save_damaged",
                "The saved game {} could not be read. It is kept as {} beside it, and the game starts with a new one.",
                {std::filesystem::path(m_Path).filename().string(), aside.filename().string()});
            // The old file is out of the way now, so Open copies the shipped one. A failure here
            // is not caught by the handler below but by the outer one, which ends in FatalError.
            Open();
        } catch (const DatabaseError& error) {
            // A full disk refuses the file beside the database that lets other connections share it; the game needs
            // none, and plays on what is saved.
            Close();
            Log::Warning("The database cannot be shared: {}. It is opened for the game alone.", error.what());
            Open(SqlConnection::Sharing::Alone);
        }
    } catch (const std::runtime_error& error) {
        Close();
        throw FatalError(
            fmt::format("Cannot open the saved game {}: {}. Make sure that the file and its folder can be "
                        "written to and that the disk has free space, then start the game again.",
                        m_Path, error.what()));
    }
}

void DBService::Open(SqlConnection::Sharing sharing) {
    Close();
    const std::filesystem::path path = m_Path;
    // This must come before connecting: SQLite can create a missing file itself, and an empty
    // database would then pass for an existing one.
    if (!std::filesystem::exists(path)) DatabaseFile::CopyFromPackage(ShippedFolder() / path.filename(), path);
    m_Connection = std::make_shared<SharedConnection>(path, sharing);
    SimpleLog::Log("DB Final PATH: " + m_Path);

    // A commit then costs the frame no wait for the disk, and a kill at any moment still leaves the file whole.
    Use([](SqlConnection& connection) {
        // SQLite cannot switch to or from WAL inside a transaction, so this runs ahead of the one
        // in CreateDB.
        connection.Run("pragma journal_mode = wal");
        connection.Run("pragma synchronous = normal");
    });
    CreateDB();
}

void DBService::CreateDB() {
    Use([](SqlConnection& connection) {
        // One transaction covers all tables, so a failure at any of them leaves the schema as it
        // was. This runs at every opening, for existing files too.
        connection.InTransaction([&] {
            for (const Table* table : AllTables()) TableSql::CreateOrWiden(connection, *table);
        });
    });
}
