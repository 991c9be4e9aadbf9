#include <thread>

#include <gtest/gtest.h>

#include "engine/core/services.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type.h"
#include "engine/time/wall_clock.h"
#include "foundation/time/my_time_manager.h"
#include "local_backend/upload_records.h"

namespace {

// A record of the type with every nested record present and every container holding one entry, so that reading it
// makes each record that an upload can hold. Scalars are left out: they keep what the record starts with.
Json Full(const Reflection::Type& type, int depth = 0) {
    using Reflection::Kind;
    if (depth > 12) return Json();
    switch (type.kind) {
        case Kind::Record: {
            Json record = Json::Object();
            for (const Reflection::Field& field : type.fields()) {
                if (!field.options.inJson) continue;
                if (Json value = Full(*field.type, depth + 1); !value.IsNull()) record.Set(field.jsonKey, value);
            }
            return record;
        }
        case Kind::Nullable:
            return Full(type.element(), depth + 1);
        case Kind::List:
            if (Json item = Full(type.element(), depth + 1); !item.IsNull()) return Json::Array({item});
            return Json();
        case Kind::Map:
            if (Json value = Full(type.element(), depth + 1); !value.IsNull()) return Json::Object({{"1", value}});
            return Json();
        default:
            return Json();
    }
}

constexpr const UploadKind* kEveryKind[] = {&kGameDataKind,     &kEquippedKind, &kHeroKind,    &kEquipmentItemKind,
                                            &kAlchemyStoneKind, &kUpgradeKind,  &kStaminaKind, &kShopItemKind,
                                            &kOfferKind,        &kGiftCodeKind};

// The local backend reads uploads on its own threads, where it may ask nothing of the game: not its clock, which
// would ask the server for the time over the game's own connection, nor the device's, which the main thread moves.
TEST(UploadRecordsTest, ReadingAnyUploadAsksNothingOfTheGame) {
    ASSERT_FALSE(Services::Find<WallClock>());
    std::vector<std::pair<const UploadKind*, std::string>> uploads;
    for (const UploadKind* kind : kEveryKind) uploads.emplace_back(kind, Full(*FindTable(kind->table).type).Dump());

    std::thread server([&] {
        for (const auto& [kind, body] : uploads) EXPECT_TRUE(UploadRecords::Read(*kind, body)) << kind->kind;
    });
    server.join();
    EXPECT_FALSE(Services::Find<WallClock>());
    EXPECT_FALSE(Services::Find<Ref<MyTimeManager>>());
    Services::Shutdown();
}

}  // namespace
