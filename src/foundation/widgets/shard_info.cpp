/*
 * Passes a shard count and its target on to the bar, if one is set.
 */
#include "foundation/widgets/shard_info.h"

#include "foundation/widgets/fill_bar.h"

void ShardInfo::SetShard(std::string_view /*iconName*/, int shardNum, int required) {
    if (fillBar) fillBar->SetValue(shardNum, required);
}
