#pragma once

class Node;

// The counts that fly from reward icons to the wallet when a reward screen closes.
namespace CountFXManager {

// True when `parent` holds at least one reward icon.
bool ShowFXCountRewards(Node& parent);

}  // namespace CountFXManager
