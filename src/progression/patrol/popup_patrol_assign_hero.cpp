/*
 * Lists the heroes that may fill one patrol slot and writes the player's choice to PatrolHeroes at
 * once, tap by tap. Showing the popup stores the slot's hero, drops stale names and builds the
 * cards; later taps work against that stored hero and the marked card. Closing only posts the
 * message that makes the patrol popup reload, as nothing is left to save.
 */
#include "progression/patrol/popup_patrol_assign_hero.h"

#include "data/catalogue/heroes/hero_model.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "progression/patrol/patrol_heroes.h"
#include "rewards/slots/hero_slot_picker.h"
#include "rewards/slots/item_hero.h"

namespace {

// A free slot has no model, so it reaches both the picker and Assign as an empty name.
std::string NameOf(const Shared<HeroModel>& hero) {
    return hero ? hero->m_NameCode : "";
}

}  // namespace

void PopupPatrolAssignHero::OnCreate() {
    if (!ClaimInstance(*this)) return;
    BindBackPress();
    m_ListHeroes.clear();
    if (m_Grid) m_Grid->DestroyChildren();
}

void PopupPatrolAssignHero::Show(Shared<HeroModel> selectedHero) {
    m_CurrentHero = std::move(selectedHero);
    // LoadListHeroes sets this only when it finds a marked card, so the mark of the previous slot
    // has to be cleared here.
    m_DeployingItemHero = {};
    Show();
}

void PopupPatrolAssignHero::Show() {
    SingletonPopup::Show();
    LoadListHeroes();
}

void PopupPatrolAssignHero::LoadListHeroes() {
    // Runs before the cards are built, because the picker asks IsOnPatrol for them.
    CheckValidity(true);
    if (!m_Grid) return;
    const Ref<ItemHero> marked =
        HeroSlotPicker::Show(m_ListHeroes, *m_Grid, Prefab<ItemHero>::Load(ItemHero::kTemplate),
                             {.current = NameOf(m_CurrentHero),
                              .inTeam = &PatrolHeroes::IsOnPatrol,
                              .dress = [](ItemHero& card) { card.UpdatePatrolBonusRate(true); },
                              .onTap = Bind(this, &PopupPatrolAssignHero::OnClickHeroItem)});
    if (marked) m_DeployingItemHero = marked;
}

void PopupPatrolAssignHero::OnClickHeroItem(ItemHero& card) {
    if (!card.m_HeroData) return;
    if (!card.m_HeroData->m_IsUnlock) {
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("locked_hero_patrol", "Unlock this hero to send it on patrol",
                                             LanguageCategory::Hero),
            3);
    }
    const std::string tapped = card.m_HeroData->m_NameCode;
    // Read before Assign, which changes who is on patrol; afterwards a hero just added would look
    // like one to take off.
    const bool wasOnPatrol = PatrolHeroes::IsOnPatrol(tapped);
    if (m_DeployingItemHero) m_DeployingItemHero->SetImgPatrol(false);
    m_DeployingItemHero = {};
    PatrolHeroes::Assign(NameOf(m_CurrentHero), tapped);
    if (!wasOnPatrol) {
        card.SetImgPatrol(true);
        m_DeployingItemHero = card;
        // The slot now holds the tapped hero, so the next tap replaces this one and not the hero
        // the popup was opened for.
        m_CurrentHero = card.m_HeroData;
    }
}

bool PopupPatrolAssignHero::CheckValidity(bool updateData) {
    return PatrolHeroes::CheckValidity(updateData);
}

void PopupPatrolAssignHero::ClickClose() {
    MessageBus::Post("OnUpdateAssignHeroPatrol");
    RemovePopup();
}
