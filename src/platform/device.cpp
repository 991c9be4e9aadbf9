#include "platform/device.h"

#include "engine/core/services.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/files.h"

std::string Device::UniqueId() const {
    // A file of its own, because it must survive a wipe of the preferences.
    const std::filesystem::path file = Services::Get<DataFolder>().Resolve("device_id");
    std::string id = Files::Read(file).value_or("");
    if (id.empty()) {
        id = Crypto::Hex(Crypto::RandomBytes(16));
        Files::WriteAtomically(file, id);
    }
    return id;
}
