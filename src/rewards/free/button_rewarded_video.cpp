/*
 * Switches a button's picture between its active and inactive look whenever the button is enabled
 * or started, or the state of rewarded videos changes.
 */
#include "rewards/free/button_rewarded_video.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "foundation/events/notification_key.h"

void ButtonRewardedVideo::OnCreate() {
    if (!m_ImgCurrent) m_ImgCurrent = GetNode().Get<UiImage>();
    // The picture found at creation becomes the active look, so it has to be read before the first
    // UpdateUI can replace it.
    if (m_ImgCurrent && !m_SpriteBtnActive) m_SpriteBtnActive = m_ImgCurrent->GetSprite();
}

void ButtonRewardedVideo::OnEnable() {
    MessageBus::AddReceiver(this, NotificationKey::OnRewardedVideoStateChange, [this](const Message&) { UpdateUI(); });
    UpdateUI();
}

void ButtonRewardedVideo::OnDisable() {
    MessageBus::RemoveReceiver(this, NotificationKey::OnRewardedVideoStateChange);
}

void ButtonRewardedVideo::UpdateUI() {
    if (!m_ImgCurrent) return;
    const Sprite& look = AdMediationMgr::IsRewardedVideoReady() ? m_SpriteBtnActive : m_SpriteBtnInActive;
    if (look) m_ImgCurrent->SetSprite(look);
}
