/*
 * Opens the hero list for one slot and passes taps on to the caller. Showing it runs the caller's
 * validity callback, then lets HeroSlotPicker fill the grid from the slot's hero and the names in
 * m_CompareList. A tap hands the caller the tapped card, the card now marked and the slot's hero,
 * with two setters for changing the popup's own record of them. The callbacks and m_CompareList
 * need to be set before Show, because the list is built there.
 */
#include "home/endless/popup_assign_hero.h"

#include <algorithm>

#include "data/catalogue/heroes/hero_model.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/notification_key.h"
#include "foundation/kit/theme.h"
#include "rewards/slots/hero_slot_picker.h"
#include "rewards/slots/item_hero.h"

namespace {

constexpr float kChosenMark = 52;

// The card's deployed mark, which elsewhere tells a hero on patrol by a small clock, reads here as the party's choice:
// a check on the card's corner, shown the moment the hero is tapped.
void MarkAsChosen(ItemHero& card) {
    // A card without the marker is left as it is.
    if (!card.m_PatrolMarker) return;
    card.m_PatrolMarker->SetName("Chosen");
    if (const Ref<UiImage> picture = card.m_PatrolMarker->Get<UiImage>())
        picture->SetSprite(Sprite::Load(kit::icons::kCheck));
    UiRect::Of(*card.m_PatrolMarker).SetSize({kChosenMark, kChosenMark});
}

}  // namespace

// The marked card of an earlier opening is dropped first, so a tap cannot hand the caller a card
// that belonged to another slot. Both fields are set before Show, which builds the list from them.
void PopupAssignHero::Show(Shared<HeroModel> selectedHero) {
    m_CurrentHero = std::move(selectedHero);
    m_DeployingItemHero = {};
    Show();
}

void PopupAssignHero::Show() {
    SingletonPopup::Show();
    LoadListHeroes();
}

bool PopupAssignHero::CheckValidity(const Shared<DBGameData>& gameData, bool updateData) const {
    // With no callback set the answer is false.
    return OnCheckValidity && OnCheckValidity(gameData, updateData);
}

void PopupAssignHero::SetDeployingItemHero(ItemHero* item) {
    m_DeployingItemHero = item ? Ref<ItemHero>(*item) : Ref<ItemHero>();
}

void PopupAssignHero::SetCurrentHero(Shared<HeroModel> hero) {
    m_CurrentHero = std::move(hero);
}

void PopupAssignHero::OnClickHeroItem(ItemHero& item) {
    if (!OnClickHeroItemDel) return;
    // The popup changes nothing itself on a tap: the caller decides, and records a new choice
    // through these two setters.
    OnClickHeroItemDel(&item, m_DeployingItemHero.Get(), m_CurrentHero,
                       Bind(this, [this](ItemHero* deployed) { SetDeployingItemHero(deployed); }),
                       Bind(this, [this](Shared<HeroModel> hero) { SetCurrentHero(std::move(hero)); }));
}

void PopupAssignHero::LoadListHeroes() {
    if (!m_GridHeroesList) return;
    // The answer is ignored. The call is made with updateData true, ahead of the picker, so that
    // whatever the caller refreshes is in place when the cards are built.
    CheckValidity(DBHelper::GetGameData(), true);
    const Ref<ItemHero> marked = HeroSlotPicker::Show(
        m_ListItemHeroes, *m_GridHeroesList, m_PrefabItemHero,
        {.current = m_CurrentHero ? m_CurrentHero->m_NameCode : "",
         .inTeam =
             [this](const std::string& name) { return std::ranges::find(m_CompareList, name) != m_CompareList.end(); },
         .dress =
             [](ItemHero& card) {
                 card.UpdateUI();
                 MarkAsChosen(card);
             },
         .onTap = Bind(this, [this](ItemHero& tapped) { OnClickHeroItem(tapped); })});
    // When no card was marked, the earlier value stays.
    if (marked) m_DeployingItemHero = marked;
}

void PopupAssignHero::ClickClose() {
    // Posted before the popup is removed, since the message carries a reference to it.
    MessageBus::Post(NotificationKey::OnUpdateAssignHero, Ref<Object>(*this));
    RemovePopup();
}
