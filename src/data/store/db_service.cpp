#include "data/store/db_service.h"

#include "data/store/database_file.h"
#include "data/store/shared_connection.h"
#include "data/store/table_sql.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/data_folder.h"

namespace {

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
    CallIfSet(callback);
}

void DBService::InitDB(std::string_view DatabaseName) {
    m_Path = Services::Get<DataFolder>().Resolve(DatabaseName);
    try {
        try {
            Open();
        } catch (const DamagedDatabase& damage) {
            Close();
            Log::Warning("The database is damaged: {}. It is kept as {}, and the game starts with a new one.",
                         damage.what(), DatabaseFile::MoveAside(m_Path).string());
            Open();
        }
    } catch (const std::runtime_error& error) {
        Close();
        throw FatalError(fmt::format("Cannot open the database {}: {}", m_Path, error.what()));
    }
}

void DBService::Open() {
    Close();
    const std::filesystem::path path = m_Path;
    if (!std::filesystem::exists(path)) DatabaseFile::CopyFromPackage(ShippedFolder() / path.filename(), path);
    m_Connection = std::make_shared<SharedConnection>(path);
    SimpleLog::Log("DB Final PATH: " + m_Path);

    // A commit then costs the frame no wait for the disk, and a kill at any moment still leaves the file whole.
    Use([](SqlConnection& connection) {
        connection.Run("pragma journal_mode = wal");
        connection.Run("pragma synchronous = normal");
    });
    CreateDB();
}

void DBService::CreateDB() {
    Use([](SqlConnection& connection) {
        connection.InTransaction([&] {
            for (const Table* table : AllTables()) TableSql::CreateOrWiden(connection, *table);
        });
    });
}
