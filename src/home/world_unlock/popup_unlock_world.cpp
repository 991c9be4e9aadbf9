/*
 * Shows a world on its card and, on closing, hands that world's index to the caller's action. Show
 * stores the action and the world, and Hide reads them back, so both are set before the popup
 * appears. The builder at the end makes the nodes and fills the references Show works with, among
 * them the caption, which Show uses without a check.
 */
#include "home/world_unlock/popup_unlock_world.h"

#include "data/catalogue/worlds/db_world_config.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/util/call_func_delay.h"
#include "home/world_map/item_world.h"

namespace {

// The hint waits so that a tap meant for the screen before does not close the news unread.
constexpr float kTapHintDelay = 1;

}  // namespace

void PopupUnlockWorld::Show(const Shared<DBWorldConfig>& world, Action<int> onClose) {
    m_OnClose = std::move(onClose);
    m_World = world;
    SingletonPopup::Show();
    if (m_ItemWorld && world) {
        m_ItemWorld->SetWorld(world);
        // Comes after SetWorld, so the status label ends up hidden whatever SetWorld did to it.
        if (m_ItemWorld->txtStatus) m_ItemWorld->txtStatus->GetNode().SetActive(false);
    }
    m_LbTapToContinue->SetActive(false);
    // The popup may be closed again within the second, so the callback asks whether it is still
    // showing before it touches the caption.
    CallFuncDelay::CallFunc(kTapHintDelay, true, Bind(this, [this] {
                                if (IsShowing()) m_LbTapToContinue->SetActive(true);
                            }));
}

// A call while the popup is not showing neither posts the event nor runs the close action.
void PopupUnlockWorld::Hide() {
    if (!IsShowing()) return;
    MessageBus::Post(GameConstants::GameEvent::CLOSE_POPUP_NEW_WORLD);
    SingletonPopup::Hide();
    // The action is moved out of the field before it runs, so it cannot run twice for one Show and
    // may itself open this popup with a new action. Without a world it gets 0.
    if (m_OnClose) std::exchange(m_OnClose, {})(m_World ? m_World->index : 0);
}

namespace {

using namespace kit;

// The new world's card in a burst of light under a ribbon, over the dimmed home; a tap anywhere closes it.
void BuildPopupUnlockWorld(PopupUnlockWorld& popup) {
    Reveal(popup, {.order = 700},
           Ribbon("New world unlocked!").Localized("new_world_unlocked", LanguageCategory::Home).Named("Title"),
           Spacer(36),
           Stack(Rays(560, Color::Hex(0xffc83d, 0.35f)).Spin(),
                 Make<ItemWorld>([&popup](ItemWorld& card) {
                     popup.m_ItemWorld = card;
                     return Column({.gap = 10},
                                   Stack(View("Art").Size(520, 330).Into(card.m_ArtHolder),
                                         Ribbon().Named("LbWorldName").Over(Anchor::Top, {0, 18}).Into(card.txtName)),
                                   Text().Outlined().Named("LbStatus").Hidden().Into(card.txtStatus),
                                   Paragraph().Outlined().Named("LbStory").Into(card.txtStory))
                         .Width(540);
                 }).Named("ItemWorld")),
           Caption("Tap to continue")
               .Outlined()
               .Localized("tap_to_continue", LanguageCategory::Tutorial)
               .Pulse()
               .Named("TapToContinue")
               .Hidden()
               .Into(popup.m_LbTapToContinue),
           View("TapArea")
               .Cover()
               .Blocking()
               .OnTap(popup, &PopupUnlockWorld::Hide)
               .With<Utils::EnterButton>()
               .With<Utils::BackButton>());
}

}  // namespace

GV_TEMPLATE(PopupUnlockWorld::kTemplate, BuildPopupUnlockWorld);
