/*
 * Tiles an image and shifts the tiles over time. OnStart finds the image, sets the tile size,
 * applies colour and configured picture through UpdateUI, and decides whether Update may scroll at
 * all.
 */
#include "foundation/widgets/loop_icon_bg.h"

#include "data/config/config_values.h"
#include "engine/ui/ui_image.h"
#include "foundation/device/application_manager.h"
#include "foundation/images/remote_image.h"

namespace {

constexpr int kRemoteMinSize = 6;

}  // namespace

void LoopIconBG::OnStart() {
    if (!m_MainTexture) m_MainTexture = GetNode().Get<UiImage>();
    if (m_MainTexture) {
        const Sprite tile = m_MainTexture->GetSprite();
        m_MainTexture->SetTiled(tile ? std::optional(tile.Size()) : std::nullopt);
    }
    UpdateUI();
    // The device is checked once, at the start, and the result replaces whatever m_UpdateEffect
    // held before.
    m_UpdateEffect = !ApplicationManager::CheckIsLowBattery() && !ApplicationManager::CheckIsLowDevice() &&
                     !ApplicationManager::CheckIsLowMem();
}

void LoopIconBG::UpdateUI() {
    if (m_MainTexture) m_MainTexture->SetColor(m_MainColor);
    if (!m_RemoteImage) m_RemoteImage = GetNode().Get<RemoteImage>();
    if (!m_RemoteImage) return;
    if (const std::string url = DBHelper::GetConfigString("loop_bg_ic", ""); !url.empty()) {
        m_RemoteImage->LoadImageFromURL(url, kRemoteMinSize, {}, false);
    }
}

void LoopIconBG::Update() {
    // The offset comes from the clock, not from adding up frames, so uneven frames cause no drift:
    // at 10 seconds the defaults give 0.5 * 1 * 10 = 5 tiles each way.
    if (m_UpdateEffect && m_MainTexture) m_MainTexture->SetTileOffset(m_ScrollDirect * m_ScrollSpeed * Time::Now());
}
