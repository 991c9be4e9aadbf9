#include "engine/core/services.h"

#include <vector>

namespace Services {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

}  // namespace

void detail::AtShutdown(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void Shutdown() {
    // A dying service may wake another one, which then joins the list.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace Services
