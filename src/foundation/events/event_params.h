#pragma once

#include <string>

#include "engine/reflect/ordered_map.h"

// The parameters of an analytics event, in the order in which they were added.
using EventParams = OrderedMap<std::string, std::string>;
