#include "foundation/popups/home_popups.h"

#include "engine/core/ref.h"
#include "engine/core/services.h"

namespace {

struct Attached {
    Life owner;
    HomePopupHost* host = nullptr;
};

}  // namespace

namespace HomePopups {

void Attach(const Object& owner, HomePopupHost& host) {
    Services::Get<Attached>() = {owner.GetLife(), &host};
}

HomePopupHost* Host() {
    const Attached& attached = Services::Get<Attached>();
    return attached.owner.IsAlive() ? attached.host : nullptr;
}

}  // namespace HomePopups
