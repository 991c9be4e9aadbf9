#pragma once

#include <string>

#include "engine/core/callback.h"
#include "run/perks/blessing.h"

// TODO(run): the blessing popup; until then it opens nothing.

// A blessing for the whole run, bought with rubies or an advert.
class PopupBlessing {
public:
    static void Show(BlessingType /*type*/) {}
};
