/*
 * Draws a season picture in two stages: a shipped sprite where the row names a folder, then the
 * picture at the season's own address. The constructors differ just in the Row that they pass, and
 * OnEnable carries that row out on the components that OnCreate fetched. A static initialiser
 * hands ItemReward the functions that add the token and coin widgets to its nodes.
 */
#include "rewards/season/season_event_art.h"

#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_utils.h"
#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/loaders/images.h"
#include "rewards/icons/item_reward.h"
#include "rewards/season/season_pictures.h"

void SeasonArt::OnCreate() {
    m_Remote = GetNode().GetOrAdd<RemoteImage>();
    m_Image = GetNode().Get<UiImage>();
}

void SeasonArt::OnEnable() {
    // The flag is set once a season is found, so an enable without one tries again at the next
    // enable, while a finished one does not load twice.
    if (m_Shown) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    m_Shown = true;
    const std::string& name = config->_TokenIc;
    if (*m_Row.shippedFolder && !name.empty() && m_Image) {
        // With the token name abc, the token widget looks for
        // Images/SeasonEvent/EventTokenIc/event_token_abc, and the coin widget for event_coin_abc
        // beside it.
        if (const Sprite sprite = GameUtils::LoadImage(name, m_Row.shippedFolder + name)) {
            m_Image->SetSprite(sprite);
            m_Remote->ShowUntilLoaded(sprite);
        }
    }
    if (m_Row.needsTokenPicture && config->_TokenImg.empty()) return;
    SeasonPictures::Load(*m_Remote, (*config).*m_Row.address, m_Row.keepBorder);
}

SeasonEventToken::SeasonEventToken()
    : SeasonArt({.shippedFolder = kFolder, .address = &SeasonEventConfigModel::_TokenImg}) {}

SeasonEventCoin::SeasonEventCoin()
    : SeasonArt({.shippedFolder = kFolder, .address = &SeasonEventConfigModel::_CoinImg}) {}

SeasonEventX2TokenIc::SeasonEventX2TokenIc() : SeasonArt({.address = &SeasonEventConfigModel::_X2TokenIc}) {}

SeasonEventCenterBar::SeasonEventCenterBar()
    : SeasonArt({.address = &SeasonEventConfigModel::_CenterBarImg, .keepBorder = true}) {}

SeasonEventSpinBG::SeasonEventSpinBG()
    : SeasonArt({.address = &SeasonEventConfigModel::_SpinBG, .needsTokenPicture = true}) {}

namespace {

// The reward icon shows the running season's token and coin.
[[maybe_unused]] const bool kRewardIcon =
    (ItemReward::SetSeasonDress({.token = [](Node& token) { token.GetOrAdd<SeasonEventToken>(); },
                                 .coin = [](Node& coin) { coin.GetOrAdd<SeasonEventCoin>(); }}),
     true);

}  // namespace
