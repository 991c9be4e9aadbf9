#pragma once

#include <string>

#include "engine/core/callback.h"

// An event that carries one name: a world-map section raises it with the section it stands for.
using ActionString = Event<const std::string&>;
