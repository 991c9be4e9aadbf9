/*
 * Fills the boost row by using the boost's name twice: to find its picture and to decide how its
 * value is written.
 */
#include "rewards/icons/item_reward_stat.h"

#include "data/enums/item_stat_type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/value_round.h"

void ItemRewardStat::SetStat(std::string_view boostName, float value) {
    if (imgIcon) {
        imgIcon->SetSprite(GameUtils::LoadImage(boostName, fmt::format("Images/Morvane/Boost/{}", boostName)));
    }
    // A name that matches no stat parses to an empty result, which never equals energy_add, so it
    // is written as a percentage.
    const bool points = ParseEnum<ItemStatType>(boostName, true) == ItemStatType::energy_add;
    if (txtStat) txtStat->SetText("+" + (points ? StringUtils::ToText(value) : FloatValueRound::percentValue(value)));
}
