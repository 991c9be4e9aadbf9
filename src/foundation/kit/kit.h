#pragma once

// The themed kit that every screen is composed from; see docs/ui.md. For .cpp files, with `using namespace kit;`.

#include "engine/scene/template.h"
#include "foundation/kit/containers.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/displays.h"
#include "foundation/kit/screens.h"
