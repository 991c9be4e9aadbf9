/*
 * Runs a tutorial step on screen. ShowDelay waits, DoShow finds the target and prepares a hole or
 * a full dim, Reveal makes it visible, and a tap ends the step and hands control to TutorialMgr.
 * The delays of this chain share m_ShowTicket: a newer step or an accepted tap raises it, and
 * callbacks holding an older number do nothing. LateUpdate keeps the hole and arrows on a moving
 * target. The showing flag and the button reference are static, so they outlive the popup and
 * Remove must reset them.
 */
#include "home/tutorial/popup_tutorial_mask.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_cutout.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/button_keys.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/rect_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_mgr.h"
#include "shop/tab/ui_shop.h"

namespace {

constexpr float kSettleSeconds = 0.1f;
// Counted from DoShow, so a scroll starts after the reveal at 0.1 seconds; the hole then follows
// the target as it moves.
constexpr float kScrollSeconds = 0.25f;

// The target may be the button itself or a node around it; its own button wins over one in its
// children.
Ref<UiButton> ButtonOf(Node& node) {
    if (const Ref<UiButton> own = node.Get<UiButton>()) return own;
    return node.GetInChildren<UiButton>();
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

bool OwnsAlchemyStone() {
    for (const Shared<AlchemyStoneModel>& stone : DBHelper::GetListPlayerAlchemyItems()) {
        if (stone->m_EquipType == EquipmentType::atk_alchemy_stone ||
            stone->m_EquipType == EquipmentType::hp_alchemy_stone)
            return true;
    }
    return false;
}

// The step that the silver chest's lesson gains when the player can pay for a chest: buy one.
Shared<DBTutorialAction> BuyChestStep() {
    // A "click" step like any other: when its turn comes, a node named "ButtonRuby" must exist, or
    // DoShow reports the target as missing.
    Shared<DBTutorialAction> step = MakeShared<DBTutorialAction>();
    step->tutorialId = 2;
    step->scene = "home";
    step->target_name = "ButtonRuby";
    step->action = "click";
    step->data = MakeShared<DBTutorialActionData>();
    step->data->force = 1;
    step->data->position = "top";
    return step;
}

// Missing chest or game data means no. A chest without price data counts as costing 0, and having
// exactly the price is enough: 80 rubies pay for a price of 80.
bool CanPayForSilverChest() {
    const Shared<DBShopItem> chest = DBHelper::GetShopItemByNameCode("Chest1");
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!chest || !game) return false;
    const float price = chest->data ? chest->data->alt_price : 0;
    return price <= static_cast<float>(game->ruby);
}

}  // namespace

PopupTutorialMask::PopupTutorialMask() {
    m_CountsInHome = true;
    m_CheckFeaturesOnHide = false;
}

// Text and arrows of the old step go at once, so they do not linger through the wait. If a second
// call comes within that wait, the first callback finds its ticket outdated and only the second
// step is shown.
void PopupTutorialMask::ShowDelay(Shared<DBTutorialAction> action, bool canSkip, bool isNewScene) {
    SetShown(textHolder, false);
    ShowArrowPosition({});
    const uint64_t ticket = ++m_ShowTicket;
    CallFuncDelay::CallFunc(kSettleSeconds, true,
                            Bind(this, [this, ticket, action = std::move(action), canSkip, isNewScene] {
                                if (ticket == m_ShowTicket) DoShow(action, canSkip, isNewScene);
                            }));
}

// Must run with the step as the tutorial's current action, since that is compared after the
// special data is applied. An action that is neither "click" nor "speak" shows nothing.
void PopupTutorialMask::DoShow(const Shared<DBTutorialAction>& action, bool canSkip, bool isNewScene) {
    if (!mask || !action) return;
    _action = action;
    m_Target = action->target_name.empty() ? Ref<Node>{} : Node::Find(action->target_name);
    SetShown(btnSkip, canSkip);
    if (SceneHome::instance() && action->data) {
        ApplySpecialData(*action);
        // The special data may have closed the tutorial.
        if (TutorialMgr::CurrentAction().Get() != action.Get()) return;
    }
    if (action->action == "click") {
        // A "click" step cannot work without its target, so the tutorial manager decides what to
        // do; a "speak" step carries on without one.
        if (!m_Target) return TutorialMgr::TargetNull(isNewScene);
        button_reference = ButtonOf(*m_Target);
        Show(*m_Target);
    } else if (action->action == "speak") {
        ShowOverlay();
    } else {
        return;
    }
    // Show and ShowOverlay have only scheduled the reveal, so the text and arrows are in place
    // before the overlay becomes visible.
    ShowText(*action);
    m_ArrowAt = m_Target ? m_Target : textHolder;
    FitArrows();
    if (action->data) ShowArrowPosition(action->data->position);
}

// Raises the showing flag before anything is visible, so the home stays quiet during the pause
// too. btnMask is laid exactly over the target to line up with the hole.
void PopupTutorialMask::Show(Node& obj) {
    m_IsTutShowing = true;
    if (unmask) unmask->SetTarget(obj);
    SetShown(btnMask, true);
    if (btnMask) MyUtils::FitTo(UiRect::Of(*btnMask), UiRect::Of(obj));
    RevealSoon();
}

// The old step's button is forgotten, so that a continue here never presses it again.
void PopupTutorialMask::ShowOverlay() {
    m_IsTutShowing = true;
    button_reference = {};
    if (unmask) unmask->SetTarget({});
    SetShown(btnMask, false);
    RevealSoon();
}

void PopupTutorialMask::RevealSoon() {
    // Reads the ticket without raising it: this pause belongs to the step already being shown.
    const uint64_t ticket = m_ShowTicket;
    CallFuncDelay::CallFunc(kSettleSeconds, true, Bind(this, [this, ticket] { Reveal(ticket); }));
}

void PopupTutorialMask::Reveal(uint64_t ticket) {
    // A tap or a newer step during the pause changes the ticket, and Remove clears the step; in
    // either case the overlay must stay down.
    if (ticket != m_ShowTicket || !_action) return;
    Show();
    SetShown(mask, true);
    // Placed a second time because the target may have moved during the pause.
    PlaceTextBox();
}

void PopupTutorialMask::Show() {
    SingletonPopup::Show();
    m_IsTutShowing = true;
}

void PopupTutorialMask::Hide() {
    SingletonPopup::Hide();
    m_IsTutShowing = false;
}

// The names must match: "top" shows the arrow node called "anim_top" and hides the others. An
// empty position hides every arrow that has a name.
void PopupTutorialMask::ShowArrowPosition(std::string_view position) {
    const std::string wanted = position.empty() ? "" : "anim_" + std::string(position);
    for (const Ref<Node>& arrow : arrowList) SetShown(arrow, arrow && arrow->Name() == wanted);
}

void PopupTutorialMask::ShowText(const DBTutorialAction& action) {
    const bool text = action.data && action.data->show_text >= 1;
    const bool button = action.data && action.data->btn_con > 0;
    // The continue button sits in the text's box, which also shows for it alone.
    SetShown(textHolder, text || button);
    if (txtTutorialText) {
        txtTutorialText->GetNode().SetActive(text);
        if (text) txtTutorialText->SetText(TutorialMgr::GetMessage(action));
    }
    SetShown(btnContinue, button);
    PlaceTextBox();
}

// Handles both kinds of step. A "click" step needs a button and looks it up again if the reference
// is empty; a "speak" step has none, so its continue button simply moves on.
void PopupTutorialMask::ClickButtonAction() {
    if (!_action) return;
    Ref<UiButton> button = button_reference;
    if (!button && _action->action == "click") {
        // The target may have been rebuilt under the same name; gone for good, the tutorial cannot go on.
        button = FindTargetButton();
        if (!button) return TutorialMgr::Skip();
    }
    // Raised before the press, so a reveal still waiting cannot bring the overlay back after it is
    // hidden below.
    ++m_ShowTicket;
    if (button) {
        // The lesson has the player make this press: a purchase it leads to is confirmed with Enter at once.
        const ButtonKeys::ChosenPurchase chosen;
        button->Click();
    }
    // Hidden before the tutorial advances; the other way round, this could hide what the next step
    // has just set up.
    SetShown(mask, false);
    TutorialMgr::NextAction();
}

void PopupTutorialMask::ClickNextSpeak() {
    try {
        // A "click" step waits for the tap in the hole, which stays where its target last stood.
        if (!_action || _action->action != "speak") return;
        // Cancels a pending reveal, as in ClickButtonAction.
        ++m_ShowTicket;
        SetShown(mask, false);
        TutorialMgr::NextAction();
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

void PopupTutorialMask::Skip() {
    TutorialMgr::Skip();
}

void PopupTutorialMask::Next() {
    TutorialMgr::NextAction();
}

void PopupTutorialMask::HideIfShown() {
    if (const Ref<PopupTutorialMask>& popup = InstanceOf<PopupTutorialMask>(); popup && popup->IsShowing())
        popup->Hide();
}

void PopupTutorialMask::Remove() {
    // Keeps its own Ref while the popup is removed. The step is cleared first, so a late Reveal or
    // tap finds nothing to act on.
    if (const Ref<PopupTutorialMask> popup = InstanceOf<PopupTutorialMask>()) {
        popup->_action = {};
        popup->RemovePopup();
    }
    // Reset outside the check because these are static and can be set with no popup left.
    m_IsTutShowing = false;
    button_reference = {};
}

// Points the hole, the arrows and the button reference at the new node together, so they cannot
// disagree. The result is empty when the step names no target, the node is not found or it holds
// no button.
Ref<UiButton> PopupTutorialMask::FindTargetButton() {
    if (!_action || _action->target_name.empty()) return {};
    const Ref<Node> target = Node::Find(_action->target_name);
    if (!target) return {};
    m_Target = target;
    m_ArrowAt = target;
    if (unmask) unmask->SetTarget(target);
    button_reference = ButtonOf(*target);
    return button_reference;
}

// Needs a live home scene and a step with data; DoShow checks both before calling, and nothing
// here checks again. It may end the tutorial or add a step to it.
void PopupTutorialMask::ApplySpecialData(const DBTutorialAction& action) {
    SceneHome& home = *SceneHome::instance();
    const DBTutorialActionData& data = *action.data;
    const bool onShop = home.CurrentTab() == SceneHome::HomeSubScreen::Shop;
    if (!data.shop_scroll_to.empty() && onShop) {
        // A name that is not a shop category is ignored. The callback holds the shop panel, not
        // the mask, and tests it when it runs, as the panel may be gone by then.
        if (const std::optional<ShopCategory> category = ParseEnum<ShopCategory>(data.shop_scroll_to))
            CallFuncDelay::CallFunc(kScrollSeconds, true, [shop = home.panelShop, category = *category] {
                if (shop) shop->ScrollToCategory(category);
            });
    }
    if (!data.daily_event_scroll_to.empty()) {
        if (const std::optional<DailyEventCategory> category =
                ParseEnum<DailyEventCategory>(data.daily_event_scroll_to))
            CallFuncDelay::CallFunc(kScrollSeconds, true, [category = *category] {
                // Looked up when the delay ends, since the popup may have opened or closed in the
                // meantime.
                if (const Ref<PopupDailyEvent>& popup = InstanceOf<PopupDailyEvent>())
                    popup->ScrollToCategory(category);
            });
    }
    // Without a stone there is nothing to equip, so the lesson ends; DoShow notices because the
    // current action has changed.
    if (!onShop && data.special_tag == "check_equip_alchemy" && !OwnsAlchemyStone()) return TutorialMgr::Skip();
    if (onShop && data.special_tag == "silver_chest_check_gem" && CanPayForSilverChest())
        TutorialMgr::AddCustomAction(BuyChestStep());
}

// The text box stands clear of the hole: above it when the hole is in the lower half, else below it.
void PopupTutorialMask::PlaceTextBox() {
    if (!textHolder) return;
    UiRect& box = UiRect::Of(*textHolder);
    // Screen y grows upwards here. On a screen 1280 high, a target centred at 400 is low and the
    // box goes to 0.62 of the height; one at 900 puts it at 0.3. Exactly 640 counts as high, and
    // without a target the box sits in the middle.
    const bool holeLow = m_Target && Ui::ScreenRect(*m_Target).Center().y < Screen::Size().y / 2;
    const bool holeHigh = m_Target && !holeLow;
    const Vec2 anchor = holeHigh ? Vec2{0.5f, 0.3f} : holeLow ? Vec2{0.5f, 0.62f} : Vec2{0.5f, 0.5f};
    box.SetAnchors(anchor, anchor);
    box.SetPivot({0.5f, 0.5f});
    box.SetAnchoredPosition({0, 0});
}

void PopupTutorialMask::FitArrows() {
    if (arrowFrame && m_ArrowAt) MyUtils::FitTo(UiRect::Of(*arrowFrame), UiRect::Of(*m_ArrowAt));
}

void PopupTutorialMask::LateUpdate() {
    // Runs before the early return because a "speak" step has no active btnMask but its arrows
    // must still follow.
    FitArrows();
    if (!btnMask || !btnMask->IsActive() || !m_Target) return;
    MyUtils::FitTo(UiRect::Of(*btnMask), UiRect::Of(*m_Target));
}
