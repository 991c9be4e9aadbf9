#pragma once

#include "engine/scene/component.h"

class FillBar;
class UiImage;
class UiLabel;

// The stat line inside a reward cell: the stat's icon and "+10%", or "+5" for energy.
class ItemRewardStat : public Component {
public:
    Ref<UiImage> imgIcon;
    Ref<UiLabel> txtStat;

    // A name that is no stat is shown as a percentage.
    void SetStat(std::string_view name_code, float value);
};

// A hero's shards over those that the next step needs, as a bar.
class ShardInfo : public Component {
public:
    Ref<UiImage> imgShardIcon;
    Ref<FillBar> fillBar;

    // The icon is left as it is.
    void SetShard(std::string_view iconName, int shardNum, int required);
};
