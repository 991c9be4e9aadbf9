#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/services.h"

// Knows the player's own referral code, how many friends have joined with it (as the backend last said; 0 until it
// has) and how many rubies a friend's code pays. It asks the backend when it is first made.
class ReferFriendManager {
public:
    int m_CountReferredFriend = 0;
    int m_ReferralRubyReward = 200;
    std::string m_MyReferralCode;

    static ReferFriendManager& getInstance();

    // Asks for the count; the callback has whether that worked and whether a tier waits to be claimed.
    void CheckReferredFriendStatus(Action<bool, bool> callback);
    // The count. A session taken over by another device signs the player out, and the callback is not run; any
    // other failure answers the count kept so far.
    void GetReferredFriend(Action<bool, int> callback);
    std::string GetMyReferralCode();

    // The invitation that the share sheet carries: the code and the two store pages.
    static std::string GetInviteLink(const std::string& code);
    static void InviteInstall(const std::string& code);
    // The store page tagged with the code.
    static std::string GetInstallReferrerLink(const std::string& code);
};
