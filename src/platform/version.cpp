#include "platform/version.h"

// The build defines both for this file alone, so that a new version compiles one file again.
const std::string& Version::Name() {
    static const std::string name = GAME_VERSION;
    return name;
}

int Version::Code() {
    return GAME_VERSION_CODE;
}
