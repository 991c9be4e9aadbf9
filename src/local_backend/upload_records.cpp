/*
 * Turns uploaded JSON into rows and back through the table that a kind names. What reaches the
 * store is the row written out again, not the text that came in.
 */
#include "local_backend/upload_records.h"

#include "engine/reflect/json.h"
#include "local_backend/backend_store.h"

namespace UploadRecords {

AnyRow Read(const UploadKind& kind, std::string_view json) {
    const Table& table = FindTable(kind.table);
    const std::optional<Json> parsed = Json::TryParse(json);
    if (!parsed || !parsed->IsObject()) return nullptr;
    AnyRow record = table.create();
    Reflection::ReadJson(*table.type, record.get(), *parsed, JsonRules::Forgiving);
    return record;
}

void Put(BackendStore& store, const std::string& uid, const UploadKind& kind, const AnyRow& record) {
    const Table& table = FindTable(kind.table);
    // A single kind goes under the empty key whatever its row holds; other kinds take the key
    // their table gives the row.
    const std::string key = kind.isSingle ? std::string() : table.cacheKey(record.get());
    store.PutRecord(uid, std::string(kind.kind), key, Reflection::WriteJson(*table.type, record.get()).Dump());
}

AnyRows All(BackendStore& store, const std::string& uid, const UploadKind& kind) {
    AnyRows records;
    for (const std::string& json : store.Records(uid, std::string(kind.kind))) {
        // Stored text that does not read as an object is left out.
        if (AnyRow record = Read(kind, json)) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace UploadRecords
