#include "progression/patrol/popup_patrol_assign_hero.h"

#include "data/catalogue/heroes/heroes.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "loadout/heroes/item_hero.h"
#include "progression/patrol/patrol_heroes.h"

namespace {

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
    m_DeployingItemHero = {};
    Show();
}

void PopupPatrolAssignHero::Show() {
    SingletonPopup::Show();
    LoadListHeroes();
}

void PopupPatrolAssignHero::LoadListHeroes() {
    CheckValidity(true);
    for (const Ref<ItemHero>& card : m_ListHeroes)
        if (card) card->GetNode().SetActive(false);
    if (!m_Grid) return;
    const std::string current = NameOf(m_CurrentHero);
    const std::vector<Shared<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    for (size_t i = 0; i < heroes.size(); ++i) {
        const std::string& name = heroes[i]->m_NameCode;
        const bool onPatrol = PatrolHeroes::IsOnPatrol(name);
        if (onPatrol && name != current) continue;
        if (i >= m_ListHeroes.size()) m_ListHeroes.resize(i + 1);
        if (!m_ListHeroes[i])
            m_ListHeroes[i] = Prefab<ItemHero>::Load(ItemHero::kTemplate).Instantiate({.parent = &*m_Grid});
        ItemHero& card = *m_ListHeroes[i];
        card.GetNode().SetName("Hero_" + name);
        card.GetNode().SetActive(true);
        card.SetHeroData(heroes[i]);
        card.UpdatePatrolBonusRate(true);
        card.SetImgPatrol(onPatrol);
        if (onPatrol) m_DeployingItemHero = card;
        card.m_OnClickHeroItem = Bind(this, &PopupPatrolAssignHero::OnClickHeroItem);
    }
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
    const bool wasOnPatrol = PatrolHeroes::IsOnPatrol(tapped);
    if (m_DeployingItemHero) m_DeployingItemHero->SetImgPatrol(false);
    m_DeployingItemHero = {};
    PatrolHeroes::Assign(NameOf(m_CurrentHero), tapped);
    if (!wasOnPatrol) {
        card.SetImgPatrol(true);
        m_DeployingItemHero = card;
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
