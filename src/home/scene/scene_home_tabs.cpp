// The five tabs of the home scene and the bottom bar that switches them.

#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "home/battle/home_panels.h"
#include "home/battle/ui_bottom_home.h"
#include "home/features/game_features_utils.h"
#include "home/features/home_features.h"
#include "home/header/ui_header.h"
#include "home/popups/home_trigger.h"
#include "home/scene/scene_home.h"
#include "loadout/equipment/ui_equipment.h"
#include "shop/tab/ui_shop.h"

namespace {

constexpr float kLockedToastSeconds = 3;
// The shop scrolls once its sections are laid out.
constexpr float kScrollDelay = 0.2f;

// A locked tab says what opens it.
bool PassesGate(GameFeature feature, std::string_view lockedTerm) {
    // An open feature passes silently; a locked one shows the toast and fails. Because of that
    // side effect the callers' order of tests decides whether the player sees a message.
    if (GameFeaturesUtils::IsUnlockedFeature(feature)) return true;
    Toast::getInstance().showToast(LanguageUtils::GetLocalizeShort(lockedTerm, LanguageCategory::Tutorial),
                                   kLockedToastSeconds);
    return false;
}

}  // namespace

// Does not test any lock; that is up to the callers. The current tab is set first because
// OnChangeHomeTab reads it, and all panels are hidden before one is shown, so two never overlap.
// If the wanted panel is missing, the tab and the bar still change, but no panel is visible.
void SceneHome::SwitchTab(HomeSubScreen tab) {
    m_CurHomeSubScreen = tab;
    OnChangeHomeTab();
    HideAllHomePanel();
    if (tab == HomeSubScreen::Battle && panelBattle) panelBattle->Show();
    if (tab == HomeSubScreen::Challenge && panelTrials) panelTrials->Show();
    if (tab == HomeSubScreen::Talent && panelEvolve) panelEvolve->Show();
    if (tab == HomeSubScreen::Loadout && panelLoadout) panelLoadout->Show();
    if (tab == HomeSubScreen::Shop && panelShop) panelShop->Show();
    if (panelBottom) panelBottom->OnClickTab(static_cast<int>(tab));
}

// The tab is ignored; the message is the same for all of them.
void SceneHome::ShowTabComingSoon(HomeSubScreen) {
    Toast::ShowComingSoon();
}

void SceneHome::OnChangeHomeTab() {
    // Runes are shown in the header on the Talent tab and hidden on the others.
    UIHeader::getInstance().ShowRune(m_CurHomeSubScreen == HomeSubScreen::Talent);
}

void SceneHome::HideAllHomePanel() {
    if (panelBattle) panelBattle->Hide();
    if (panelTrials) panelTrials->Hide();
    if (panelEvolve) panelEvolve->Hide();
    if (panelLoadout) panelLoadout->Hide();
    if (panelShop) panelShop->Hide();
}

// Battle needs no gate. The home trigger runs only after a real switch, not on a tap while the tab
// is already open.
void SceneHome::OnClickBattle() {
    if (IsTabShown(HomeSubScreen::Battle)) return;
    SwitchTab(HomeSubScreen::Battle);
    homeTrigger->TriggerHomeScene(launch().FROM_SCENE);
}

void SceneHome::OnClickEquipment() {
    if (!PassesGate(GameFeature::Loadout, "unlock_loadout") || IsTabShown(HomeSubScreen::Loadout)) return;
    SwitchTab(HomeSubScreen::Loadout);
}

void SceneHome::OnClickTrials() {
    // Tested before the gate, so a tab that is not built says "coming soon" and does not promise
    // an unlock.
    if (!HomeFeatures::IsBuilt(GameFeature::ChallengeMode)) return ShowTabComingSoon(HomeSubScreen::Challenge);
    if (!PassesGate(GameFeature::ChallengeMode, "unlock_trials") || IsTabShown(HomeSubScreen::Challenge)) return;
    SwitchTab(HomeSubScreen::Challenge);
}

void SceneHome::OnClickEvolve() {
    if (!HomeFeatures::IsBuilt(GameFeature::Talent)) return ShowTabComingSoon(HomeSubScreen::Talent);
    if (!PassesGate(GameFeature::Talent, "unlock_talent") || IsTabShown(HomeSubScreen::Talent)) return;
    SwitchTab(HomeSubScreen::Talent);
}

void SceneHome::OnClickShop() {
    // The scene and panel tests come before the gate, so an inactive scene shows no toast. With
    // the shop already open nothing happens, and its scroll position stays.
    if (!IsActive() || !panelShop || !panelBottom || !PassesGate(GameFeature::Shop, "unlock_shop") ||
        IsTabShown(HomeSubScreen::Shop))
        return;
    SwitchTab(HomeSubScreen::Shop);
    CallFuncDelay::CallFunc(kScrollDelay, true, Bind(this, [this] {
                                if (panelShop) panelShop->ScrollToCategory(ShopCategory::Chest);
                            }));
}

// Unlike the plain tap, this scrolls even when the shop is already open, as the caller wants a
// certain section.
void SceneHome::OnClickShop(ShopCategory category) {
    if (!PassesGate(GameFeature::Shop, "unlock_shop")) return;
    if (!IsTabShown(HomeSubScreen::Shop)) SwitchTab(HomeSubScreen::Shop);
    if (panelBottom) panelBottom->OnClickTab(static_cast<int>(HomeSubScreen::Shop));
    CallFuncDelay::CallFunc(kScrollDelay, false, Bind(this, [this, category] {
                                // The panel is tested again, since it may have gone during the
                                // delay.
                                if (panelShop) panelShop->ScrollToCategory(category);
                            }));
}

void SceneHome::CheckShowShop(ShopCategory shop_category) {
    OnClickShop(shop_category);
}

void SceneHome::SetBlockTabMenu(bool is_block) {
    if (btnDisableTab) btnDisableTab->SetActive(is_block);
}
