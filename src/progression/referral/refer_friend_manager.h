#pragma once

#include "engine/core/services.h"

// Knows how many friends have joined with the player's code.
class ReferFriendManager {
public:
    // TODO(progression): ask the backend.
    int m_CountReferredFriend = 0;

    static ReferFriendManager& getInstance() { return Services::Get<ReferFriendManager>(); }
};
