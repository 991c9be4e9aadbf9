/*
 * Fills in two small reward displays: a stat's icon with its bonus, and a shard count passed on to
 * a FillBar. Parts that are not set are skipped.
 */
#include "foundation/widgets/item_reward_stat.h"

#include "data/enums/item_stat_type.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/widgets/fill_bar.h"
#include "foundation/widgets/value_round.h"

void ItemRewardStat::SetStat(std::string_view name_code, float value) {
    if (imgIcon) {
        imgIcon->SetSprite(GameUtils::LoadImage(name_code, fmt::format("Images/Morvane/Boost/{}", name_code)));
    }
    // An unknown name gives an empty optional, which does not equal energy_add and so falls to the
    // percentage form.
    const std::optional<ItemStatType> stat = ParseEnum<ItemStatType>(name_code, true);
    const std::string amount =
        stat == ItemStatType::energy_add ? fmt::format("{}", value) : FloatValueRound::percentValue(value);
    if (txtStat) txtStat->SetText("+" + amount);
}

void ShardInfo::SetShard(std::string_view /*iconName*/, int shardNum, int required) {
    if (fillBar) fillBar->SetValue(shardNum, required);
}
