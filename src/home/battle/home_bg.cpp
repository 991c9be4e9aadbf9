/*
 * Loads the configured background picture, if there is one, and restarts the effect over it half a
 * second later.
 */
#include "home/battle/home_bg.h"

#include "data/config/config_values.h"
#include "foundation/images/remote_image.h"
#include "foundation/util/call_func_delay.h"

namespace {

constexpr int kMinimumSize = 6;
constexpr float kEffectDelay = 0.5f;

}  // namespace

void HomeBg::UpdateUI() {
    if (!m_RemoteImage) m_RemoteImage = GetNode().Get<RemoteImage>();
    if (m_RemoteImage) {
        const std::string url = DBHelper::GetConfigString("home_bg", "");
        if (!url.empty()) m_RemoteImage->LoadImageFromURL(url, kMinimumSize, {}, false);
    }
    if (m_HomeFX)
        CallFuncDelay::CallFunc(kEffectDelay, true, Bind(this, [this] {
                                    // Checked again because the node may be gone after the delay.
                                    // Switching it off and on is what makes the effect replay.
                                    if (!m_HomeFX) return;
                                    m_HomeFX->SetActive(false);
                                    m_HomeFX->SetActive(true);
                                }));
}
