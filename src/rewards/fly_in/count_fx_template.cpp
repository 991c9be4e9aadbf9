// The reward fly-in over every screen:
//
//     CountFXManager   CountFXManager, on a see-through canvas above the popups and under the loading screen
//       PanelHolder    where the icons fly
//       BtnInventory   the bag that cards without a counter fly into, shown only meanwhile, under the popups
//
// and one icon template for each currency, "Prefabs/UI/Common/CountFXManager/<type>".
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"

namespace {

using namespace kit;
using CountType = CountFXManager::CountType;

constexpr float kIconSize = 56;

struct IconRow {
    CountType type;
    Prefab<CoinMoveFX> CountFXManager::* field;
    std::string_view picture;
};

const IconRow kIcons[] = {
    {CountType::Gold, &CountFXManager::m_PrefGold, icons::kGold},
    {CountType::EXP, &CountFXManager::m_PrefEXP, "Images/UI/icon_exp"},
    {CountType::Ruby, &CountFXManager::m_PrefRuby, icons::kRuby},
    {CountType::Stamina, &CountFXManager::m_PrefStamina, icons::kStamina},
    {CountType::BattlePassToken, &CountFXManager::m_PrefBattlePassToken, "Images/BattlePass/ic_bp_token"},
    {CountType::DailyQuestToken, &CountFXManager::m_PrefDailyQuestToken, "Images/UI/daily_quest_token"},
    {CountType::BeginnerChallengeToken, &CountFXManager::m_PrefBeginnerChallenge, "Images/UI/challenge_token"},
    {CountType::SeasonEventToken, &CountFXManager::m_PrefSeasonEventToken, "Images/Event/season_event_token"},
};

std::string IconPath(CountType type) {
    return fmt::format("{}/{}", CountFXManager::kTemplate, EnumName(type));
}

void BuildCountFXManager(CountFXManager& manager) {
    // A card still on its way when Continue leaves a run goes under the loading screen with the scene it came from.
    Hud(manager, {.order = static_cast<int>(PopupOrder::Loading) - 20},
        View("PanelHolder").Cover().Into(manager.panelHolder),
        Icon(icons::kGift)
            .Size(88)
            .Named("BtnInventory")
            .At(Anchor::BottomRight, {-24, 140})
            // The cards fly over everything, but the bag lingers: over an open popup it would hide what the popup
            // shows, so it lies beneath them, where only a bare screen lets it through.
            .Order(static_cast<int>(PopupOrder::Transparent) - 1)
            .Into(manager.m_InventoryTransform));
    for (const IconRow& row : kIcons) manager.*row.field = Prefab<CoinMoveFX>::Load(IconPath(row.type));
    manager.m_PrefItemReward = Prefab<ItemReward>::Load(ItemReward::kTemplate);
    manager._Element0 = Sprite::Load(icons::kStar);
}

void RegisterCountFX() {
    for (const IconRow& row : kIcons) {
        Templates::Register(IconPath(row.type), [picture = std::string(row.picture)](Node& root) {
            CoinMoveFX& icon = root.Add<CoinMoveFX>();
            Compose(icon, Image(picture).Size(kIconSize));
        });
    }
}

GV_TEMPLATES(RegisterCountFX);

}  // namespace

GV_TEMPLATE(CountFXManager::kTemplate, BuildCountFXManager);
