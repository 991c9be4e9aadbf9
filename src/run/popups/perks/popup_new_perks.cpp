#include "run/popups/perks/popup_new_perks.h"

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "run/core/in_game_manager.h"
#include "run/popups/perks/new_perk_desc.h"

namespace {

constexpr float kEntryGrow = 0.35f;
constexpr float kEntryGap = 0.1f;
// The entries are read before the notice may be closed.
constexpr float kReadFirst = 2;

}  // namespace

void PopupNewPerks::ShowNewPerkTut(const PerkList& perks, Action<> onHide) {
    if (!InGameManager::IS_ON_GAME) return SetActive(false);
    if (perks.empty()) return Hide();
    ResetUI();
    Show();
    m_OnHide = std::move(onHide);
    m_CanExit = false;
    InGameManager::PauseGame();
    RestartRoutine(m_Listing, ListPerks(perks));
}

Routine PopupNewPerks::ListPerks(PerkList perks) {
    for (Node* entry : m_NewPerkContainer->Children()) entry->Destroy();
    for (const auto& perk : perks) {
        if (!m_NewPerkDescPrefab) break;
        NewPerkDesc& entry = m_NewPerkDescPrefab.Instantiate({.parent = &*m_NewPerkContainer});
        entry.GetNode().SetActive(true);
        entry.SetPerk(perk);
        entry.GetNode().SetLocalScale(0);
        Tweens::Scale(entry.GetNode(), 1, kEntryGrow).InRealTime();
        co_await RealSeconds(kEntryGap);
    }
    m_ScrollRect->SetVerticalPosition(1);
    co_await RealSeconds(kReadFirst);
    // From here on the notice may go: its hint says so, and the back key, a tap on it or beside the panel close it.
    m_SkipText->SetActive(true);
    m_CanExit = true;
}

void PopupNewPerks::LateUpdate() {
    // The arrow says that the list goes on below what the panel shows, until it is scrolled to its end.
    Node& list = m_ScrollRect->GetNode();
    const bool longer = UiRect::Of(*m_NewPerkContainer).Height() > UiRect::Of(list).Height() + 1;
    m_MoreBelow->SetActive(longer && m_ScrollRect->VerticalPosition() > 0.02f);
}

void PopupNewPerks::ResetUI() {
    m_SkipText->SetActive(false);
}

void PopupNewPerks::OnBackPress() {
    if (m_CanExit) Hide();
}

void PopupNewPerks::Hide() {
    StopRoutine(m_Listing);
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
    if (InGameManager::IS_ON_GAME) CallIfSet(m_OnHide);
    m_OnHide = {};
}

namespace {

using namespace kit;

void BuildPopupNewPerks(PopupNewPerks& popup) {
    Dialog(
        popup,
        {.order = static_cast<int>(PopupOrder::Transparent),
         .onTapOutside = Bind(&popup, [&popup] { popup.OnBackPress(); })},
        Heading("New perks").Localized("new_perks", LanguageCategory::Perk),
        Scroll().Named("List").GrowingMaxHeight(560).Into(popup.m_ScrollRect).Into(popup.m_NewPerkContainer, "Content"),
        // Below the list, in a place of its own, so that the arrow covers none of the entries' text.
        Stack(Stack(Tinted(shapes::kCircle, ToneColor(Tone::Info)).Size(44), Icon(icons::kDown, 28))
                  .Named("More")
                  .Size(44)
                  .Bob()
                  .Hidden()
                  .Into(popup.m_MoreBelow))
            .Named("MoreSlot")
            .Size(44),
        Text("Tap to continue")
            .Named("Skip")
            .Localized("tap_to_continue", LanguageCategory::Perk)
            .Pulse()
            .Hidden()
            .OnTap(popup, &PopupNewPerks::OnBackPress)
            .With<Utils::EnterButton>()
            .Into(popup.m_SkipText));
    popup.m_NewPerkDescPrefab = Prefab<>::Find(NewPerkDesc::kTemplate).As<NewPerkDesc>();
}
GV_TEMPLATE(PopupNewPerks::kTemplate, BuildPopupNewPerks);

}  // namespace
