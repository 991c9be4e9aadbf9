/*
 * Dresses season widgets in the pictures named by the season's config. Each OnEnable does its work
 * once: while there is no config it leaves m_Shown false, so the next enable tries again, and
 * otherwise it sets the flag and goes on to the loading. The token and the coin put up a shipped
 * sprite before they ask for the remote one.
 */
#include "events/season/widgets/season_event_art.h"

#include "app/images/remote_image.h"
#include "data/season_event/season_event_config_model.h"
#include "engine/ui/ui_image.h"
#include "events/season/season_event_utils.h"
#include "events/season/widgets/season_pictures.h"
#include "foundation/loaders/images.h"

namespace {

// The shipped picture of the season's token name, shown until the address arrives and in its place when it never does.
void ShowShipped(RemoteImage& remote, const Ref<UiImage>& image, const std::string& name, const std::string& folder) {
    // With no name the path would be the bare folder.
    if (name.empty()) return;
    const Sprite sprite = GameUtils::LoadImage(name, folder + name);
    if (!sprite || !image) return;
    image->SetSprite(sprite);
    remote.ShowUntilLoaded(sprite);
}

}  // namespace

void SeasonEventToken::OnCreate() {
    m_Remote = GetNode().GetOrAdd<RemoteImage>();
    // A reference that is already set wins over the node's own UiImage.
    if (!m_ImgSeasonEventToken) m_ImgSeasonEventToken = GetNode().Get<UiImage>();
}

void SeasonEventToken::OnEnable() {
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    // Comes before Load, so the shipped sprite can't cover a remote picture that is already in
    // place.
    ShowShipped(*m_Remote, m_ImgSeasonEventToken, config->_TokenIc, kFolder);
    SeasonPictures::Load(*m_Remote, config->_TokenImg);
}

void SeasonEventCoin::OnCreate() {
    m_Remote = GetNode().GetOrAdd<RemoteImage>();
    if (!m_ImgSeasonEventCoin) m_ImgSeasonEventCoin = GetNode().Get<UiImage>();
}

void SeasonEventCoin::OnEnable() {
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    // The coin shares the token's shipped sprite; only its remote picture is its own.
    ShowShipped(*m_Remote, m_ImgSeasonEventCoin, config->_TokenIc, kFolder);
    SeasonPictures::Load(*m_Remote, config->_CoinImg);
}

void SeasonEventX2TokenIc::OnEnable() {
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    // Get adds nothing, so a node without a RemoteImage is left as it is.
    if (RemoteImage* remote = GetNode().Get<RemoteImage>().Get()) SeasonPictures::Load(*remote, config->_X2TokenIc);
}

void SeasonEventCenterBar::OnCreate() {
    // OnEnable dereferences this without a check, so it has to be filled here first.
    m_Remote = GetNode().GetOrAdd<RemoteImage>();
}

void SeasonEventCenterBar::OnEnable() {
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    SeasonPictures::Load(*m_Remote, config->_CenterBarImg, true);
}

void SeasonEventSpinBG::OnCreate() {
    m_RemoteImageToken = GetNode().GetOrAdd<RemoteImage>();
    if (!m_ImgSeasonEventSpinBG) m_ImgSeasonEventSpinBG = GetNode().Get<UiImage>();
}

void SeasonEventSpinBG::OnEnable() {
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    if (!config->_TokenImg.empty()) SeasonPictures::Load(*m_RemoteImageToken, config->_SpinBG);
}
