/*
 * Keeps the latest link and the feature name cut from it, and tells the handlers which feature
 * that name resolves to. The launch link and later links take the same path through
 * OnDeeplinkActivated.
 */
#include "home/deeplinks/my_deeplink_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/deep_links.h"

void MyDeeplinkManager::OnCreate() {
    SingletonObject::OnCreate();
    if (IsInstance()) InitDeeplink();
}

void MyDeeplinkManager::InitDeeplink() {
    if (m_IsInit) return;
    // Set first, so that a second call cannot add a second listener.
    m_IsInit = true;
    DeepLinks& links = Services::Get<DeepLinks>();
    links.Listen([self = Ref<MyDeeplinkManager>(*this)](const std::string& link) {
        if (self) self->OnDeeplinkActivated(link);
    });
    if (!links.LaunchLink().empty()) {
        OnDeeplinkActivated(links.LaunchLink());
    } else {
        m_DeeplinkURL.clear();
    }
}

void MyDeeplinkManager::OnDeeplinkActivated(const std::string& link) {
    m_DeeplinkURL = link;
    m_FeatureName.clear();
    Log::Info("Deeplink: {}", link);
    if (const size_t first = link.find('?'); first != std::string::npos) {
        const size_t next = link.find('?', first + 1);
        m_FeatureName = link.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
    }
    ActiveDeeplink();
}

void MyDeeplinkManager::ActiveDeeplink() {
    const GameFeature feature = GetActiveFeatureFromDeeplink();
    // Loops over a copy, so a handler may change the list while it is being called.
    for (const Action<GameFeature>& handler : std::vector(m_OnActiveDeeplink)) CallIfSet(handler, feature);
}

GameFeature MyDeeplinkManager::GetActiveFeatureFromDeeplink() const {
    if (m_FeatureName == "seasonevent") return GameFeature::SeasonEvent;
    if (m_FeatureName == "InviteFriend") return GameFeature::InviteFriend;
    int number = 0;
    const char* end = m_FeatureName.data() + m_FeatureName.size();
    // The text must be a number to its last character: "12abc" stops early and goes on to
    // ParseEnum as a name.
    if (const auto [stop, error] = std::from_chars(m_FeatureName.data(), end, number);
        !m_FeatureName.empty() && error == std::errc() && stop == end) {
        const auto feature = static_cast<GameFeature>(number);
        return IsEnumMember(feature) ? feature : GameFeature::None;
    }
    return ParseEnum<GameFeature>(m_FeatureName).value_or(GameFeature::None);
}
