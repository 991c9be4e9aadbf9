#include "foundation/bundles/assets_host.h"

namespace AssetsHost {
namespace {

// Set once, before main, by the backend.
constinit Source gSource = nullptr;

}  // namespace

void SetSource(Source source) {
    gSource = source;
}

std::string Get() {
    return gSource ? gSource() : std::string();
}

}  // namespace AssetsHost
