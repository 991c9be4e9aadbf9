#pragma once

// The popups that offer what the player is short of: gold, rubies, or another resource with the ways to get it.
#include "home/topup/popup_buy_gold.h"
#include "home/topup/popup_buy_ruby.h"
#include "home/topup/popup_not_enough_resource.h"
#include "home/topup/popup_stamina.h"
