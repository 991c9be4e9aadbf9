/*
 * Gives the sign-in user records a placeholder for an empty name, and builds the address of a
 * social user's picture.
 */
#include "backend/signin/identity_results.h"

#include <fmt/core.h>

#include "engine/core/services.h"
#include "platform/identity_service.h"

namespace {

std::string NameOrUnknown(std::string name) {
    return name.empty() ? "Unknow" : name;
}

}  // namespace

FBUserInfo::FBUserInfo(std::string id, std::string name) : m_FBID(std::move(id)), m_FBName(NameOrUnknown(name)) {}

std::string FBUserInfo::getAvatarURL(int size) const {
    if (m_FBID.empty()) return {};
    // The picture is square, so size serves twice: 100 gives height=100 and width=100. The host is
    // read from the settings at each call.
    return fmt::format("{}/{}/picture?type=square&height={}&width={}",
                       Services::Get<IdentityService>().m_Settings.socialGraphHost, m_FBID, size, size);
}

AppleUserInfo::AppleUserInfo(std::string id, std::string name)
    : m_AppleID(std::move(id)), m_AppleName(NameOrUnknown(name)) {}
