#include "home/endless/popup_assign_hero.h"

#include <algorithm>

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/notification_key.h"
#include "loadout/heroes/item_hero.h"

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
    OnClickHeroItemDel(&item, m_DeployingItemHero.Get(), m_CurrentHero,
                       Bind(this, [this](ItemHero* deployed) { SetDeployingItemHero(deployed); }),
                       Bind(this, [this](Shared<HeroModel> hero) { SetCurrentHero(std::move(hero)); }));
}

void PopupAssignHero::LoadListHeroes() {
    CheckValidity(DBHelper::GetGameData(), true);
    for (const Ref<ItemHero>& card : m_ListItemHeroes) {
        if (card) card->SetActive(false);
    }
    const std::string current = m_CurrentHero ? m_CurrentHero->m_NameCode : "";
    size_t used = 0;
    for (const Shared<HeroModel>& hero : DBHelper::GetAllPlayersHeroModels()) {
        const bool isCurrent = !current.empty() && hero->m_NameCode == current;
        if (!isCurrent && std::ranges::find(m_CompareList, hero->m_NameCode) != m_CompareList.end()) continue;
        if (used == m_ListItemHeroes.size()) {
            if (!m_PrefabItemHero || !m_GridHeroesList) return;
            m_ListItemHeroes.emplace_back(m_PrefabItemHero.Instantiate({.parent = m_GridHeroesList.Get()}));
        }
        ItemHero& card = *m_ListItemHeroes[used++];
        card.SetActive(true);
        card.SetHeroData(hero);
        card.UpdateUI();
        card.SetImgPatrol(isCurrent);
        if (isCurrent) m_DeployingItemHero = card;
        card.m_OnClickHeroItem = Bind(this, [this](ItemHero& tapped) { OnClickHeroItem(tapped); });
    }
}

void PopupAssignHero::ClickClose() {
    MessageBus::Post(NotificationKey::OnUpdateAssignHero, Ref<Object>(*this));
    RemovePopup();
}
