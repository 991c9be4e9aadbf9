#pragma once

#include "foundation/kit/view.h"

class UIEquipment;

// The Loadout tab as the home lays it out.
kit::View LoadoutPanel(Ref<UIEquipment>& into);
