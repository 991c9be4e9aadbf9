#pragma once

#include "engine/scene/component.h"

class FillBar;
class UiImage;

// A hero's shards over those that the next step needs, as a bar.
class ShardInfo : public Component {
public:
    Ref<UiImage> imgShardIcon;
    Ref<FillBar> fillBar;

    // The icon is left as it is.
    void SetShard(std::string_view iconName, int shardNum, int required);
};
