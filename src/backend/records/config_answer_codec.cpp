/*
 * Reads and writes the configuration sync's answer, whose rows have types known only at run time.
 * The list kSyncedTables drives both directions: it pairs the name used in the JSON with the Table
 * that creates and describes the rows. A table outside that list is neither read nor written.
 */
#include "backend/records/answer_codec.h"
#include "backend/records/config_answers.h"
#include "data/store/synced_tables.h"
#include "engine/reflect/json.h"

namespace {

// A member that is not a list leaves its table out, and a row that is not an object is skipped.
AnyRows ReadRows(const Table& table, const Json& list) {
    AnyRows rows;
    for (const Json& item : list.Items()) {
        if (!item.IsObject()) continue;
        AnyRow row = table.create();
        // The row's type is erased, so the type description must come from the same Table that
        // created it. A list of two objects and a number gives two rows.
        Reflection::ReadJson(*table.type, row.get(), item, JsonRules::Forgiving);
        rows.push_back(std::move(row));
    }
    return rows;
}

Shared<UpdateData> ReadUpdateData(const Json& data) {
    auto update = MakeShared<UpdateData>();
    if (data["versions"].IsArray()) {
        update->versions = FromJsonValue<std::vector<DBConfigVersion>>(data["versions"], JsonRules::Forgiving);
    }
    for (const SyncedTable& synced : kSyncedTables) {
        const Json list = data[synced.name];
        // An empty list still makes an entry, with no rows, while a missing or null member makes
        // none.
        if (list.IsArray()) update->tables[std::string(synced.name)] = ReadRows(FindTable(synced.table), list);
    }
    return update;
}

Json WriteUpdateData(const UpdateData& update) {
    Json data = Json::Object({{"versions", ToJsonValue(update.versions)}});
    for (const SyncedTable& synced : kSyncedTables) {
        const auto rows = update.tables.find(synced.name);
        // A table without an entry is left out rather than written as an empty list, so reading
        // the text back keeps that difference.
        if (rows == update.tables.end()) continue;
        const Table& table = FindTable(synced.table);
        Json list = Json::Array();
        for (const AnyRow& row : rows->second) list.Push(Reflection::WriteJson(*table.type, row.get()));
        data.Set(synced.name, list);
    }
    return data;
}

}  // namespace

template <>
const AnswerCodec& CodecOf<UpdateVersionResponse>() {
    static const AnswerCodec codec{
        .read = [](std::string_view text) -> std::shared_ptr<BaseResponse> {
            const Json json = AnswerObject(text);
            auto answer = std::make_shared<UpdateVersionResponse>();
            // Reads only the base's members; the tables have no field list and are filled in by
            // the next step.
            ReadJsonInto<BaseResponse>(*answer, json, JsonRules::Forgiving);
            // Without a data object the pointer stays null, which differs from an update that
            // names no table.
            if (json["data"].IsObject()) answer->data = ReadUpdateData(json["data"]);
            return answer;
        },
        .write =
            [](const BaseResponse& answer) {
                const auto& update = static_cast<const UpdateVersionResponse&>(answer);
                Json json = ToJsonValue(answer);
                if (update.data) json.Set("data", WriteUpdateData(*update.data));
                return json.Dump();
            },
    };
    return codec;
}
