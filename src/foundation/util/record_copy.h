#pragma once

#include "engine/reflect/json.h"

namespace MyUtils {

// Copies the stored fields of `source` into the fields of `target` that have the same names.
template <class Target, class Source>
Target& Map(Target& target, const Source& source) {
    ReadJsonInto(target, ToJsonValue(source));
    return target;
}

}  // namespace MyUtils
