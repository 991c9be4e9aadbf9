#pragma once

#include "foundation/kit/view.h"

class UIShop;

// The Shop tab as the home lays it out.
kit::View ShopPanel(Ref<UIShop>& into);
