#pragma once

#include "engine/reflect/fields.h"

// The payload of equipment and alchemy-stone rows. It is stored as an empty object, whatever it was sent as.
struct DBData {
    GV_FIELDS();
};
