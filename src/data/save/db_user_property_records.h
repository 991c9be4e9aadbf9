#pragma once

// The progress record with every record nested in it, for the files that create or convert the whole.

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/catalogue/talents/ad_upgrade_data.h"
#include "data/challenge/challenge_7days.h"
#include "data/challenge/challenge_mode.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/daily_gift/daily_gift_data.h"
#include "data/endless/endless_data.h"
#include "data/mini_event/mini_event_data.h"
#include "data/offers/growth_fund.h"
#include "data/offers/monthly_card.h"
#include "data/offers/offer_state.h"
#include "data/patrol/patrol_data.h"
#include "data/quests/quest_state.h"
#include "data/save/db_user_property.h"
#include "data/save/game_play_count_model.h"
#include "data/season_event/season_event_data.h"
#include "data/shop/shop_daily_item.h"
