#pragma once

#include <optional>
#include <string>

// The social network's user, as the game keeps it.
struct FBUserInfo {
    std::string m_FBID;
    std::string m_FBName;

    FBUserInfo() = default;
    // An empty name becomes "Unknow".
    FBUserInfo(std::string id, std::string name);
    FBUserInfo Clone() const { return {m_FBID, m_FBName}; }
    void CopyValue(const FBUserInfo& other) { *this = other; }
    // The user's picture at the network's graph host; empty without an id.
    std::string getAvatarURL(int size) const;
};

// The vendor's user. It has no picture.
struct AppleUserInfo {
    std::string m_AppleID;
    std::string m_AppleName;

    AppleUserInfo() = default;
    AppleUserInfo(std::string id, std::string name);
    AppleUserInfo Clone() const { return {m_AppleID, m_AppleName}; }
    void CopyValue(const AppleUserInfo& other) { *this = other; }
    std::string getAvatarURL(int /*size*/) const { return {}; }
};

// What the vendor's older sign-in keeps of its user. The tokens are never logged.
struct AppleAccountInfo {
    std::string _ID;
    std::string _Name;
    std::string _Email;
    std::string _IdentityToken;
    std::string _AuthorizationCode;
};

struct LoginAppleResult {
    bool success = false;
    AppleUserInfo userInfo;
    std::string error_msg;
};

struct LoginFBResult {
    bool success = false;
    std::optional<FBUserInfo> userInfo;
    std::string error_msg;
};

struct PlayServiceResult {
    bool success = false;
    std::string authCode;
};

struct LoginGoogleResult {
    bool success = false;
    std::string userName;
    std::string googleIdToken;  // never logged
    std::string googleAccessToken;
};
