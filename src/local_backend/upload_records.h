#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/store/table.h"
#include "local_backend/upload_kinds.h"

class BackendStore;

// Uploaded records, read and written by the tables that describe them, so that the local backend keeps exactly
// the fields that the game stores.
namespace UploadRecords {

// None for text that is not one record. Unknown members are skipped and a member of the wrong kind keeps its default.
AnyRow Read(const UploadKind& kind, std::string_view json);
// Stores it under its key, as the account's.
void Put(BackendStore& store, const std::string& uid, const UploadKind& kind, const AnyRow& record);
// The account's records of the kind, oldest first.
AnyRows All(BackendStore& store, const std::string& uid, const UploadKind& kind);

template <class T>
Rows<T> AllOf(BackendStore& store, const std::string& uid, const UploadKind& kind) {
    return TypedRows<T>(All(store, uid, kind));
}

}  // namespace UploadRecords
