/*
 * Keeps a list of hero cards and one dancing figure in step with the player's heroes.
 * LoadListHeroes fills the cards, then reports one hero through m_OnSelectHero, as a tap on a card
 * does; ShowHero puts a hero on the stage and marks its card. The other reloads refresh existing
 * cards and select nothing.
 */
#include "loadout/heroes/hero_grid.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_player_prefs.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "foundation/loaders/templates.h"
#include "foundation/util/call_func_delay.h"
#include "rewards/slots/item_hero.h"
#include "rules/heroes/hero_gear.h"

// Clearing m_Shown matters as much as removing the figure: the cards ignore a tap on the hero it
// names.
void HeroGrid::DestroyPreview() {
    if (m_Hero) m_Hero->GetNode().Destroy();
    m_Hero = {};
    m_Shown = nullptr;
}

void HeroGrid::LoadListHeroes(bool firstTime, std::string selectedHeroId) {
    // With no id given, the saved current hero is the one looked for.
    if (selectedHeroId.empty()) selectedHeroId = GamePlayerPrefs::GetCurHeroID();
    if (firstTime) {
        DestroyPreview();
        m_ListItemHeroes.clear();
        if (m_GridHeroesList) m_GridHeroesList->DestroyChildren();
    }
    const std::vector<Shared<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    Shared<HeroModel> found;
    int made = 0;
    // Runs to the longer of the two lists. Three heroes over five cards refill cards 0 to 2 and
    // hide 3 and 4; five heroes over three cards refill those and make two more.
    for (size_t i = 0; i < std::max(heroes.size(), m_ListItemHeroes.size()); ++i) {
        if (i < m_ListItemHeroes.size()) {
            ItemHero& card = *m_ListItemHeroes[i];
            if (i >= heroes.size()) {
                card.GetNode().SetActive(false);
                continue;
            }
            card.SetHeroData(heroes[i]->Clone());
            card.GetNode().SetActive(true);
        } else {
            if (!m_GridHeroesList || !m_PrefabItemHero) break;
            ItemHero& card = m_PrefabItemHero.Instantiate({.parent = &*m_GridHeroesList});
            card.SetHeroData(heroes[i]);
            card.CheckNotice();
            // A hero whose figure cannot be loaded gets a hidden card without a tap handler. The
            // card still joins the list, so that card i keeps standing for hero i.
            if (GameUtils::LoadPrefabHero(*heroes[i])) {
                card.m_OnClickHeroAva = Bind(this, [this](Shared<HeroModel> hero) {
                    if (hero && (!m_Shown || hero->m_NameCode != m_Shown->m_NameCode)) SelectFrom(hero);
                });
            } else {
                card.GetNode().SetActive(false);
            }
            // Only cards made in this call count, so they come in one after another: 0, 0.1, then
            // 0.2.
            card.SetDelayAnim(0.1f * static_cast<float>(made++));
            m_ListItemHeroes.push_back(card);
        }
        // A hero without an id is never a match, even when the id looked for is empty too.
        if (i < heroes.size() && !heroes[i]->m_PlayerHeroUId.empty() && heroes[i]->m_PlayerHeroUId == selectedHeroId)
            found = heroes[i];
    }
    // The choice falls back in order: the hero asked for, the best current one, then the first
    // card's. With none of them, nothing is selected.
    if (found) return SelectFrom(found);
    if (const Shared<HeroModel> best = HeroUtils::FindCurrentBestHero().second) return SelectFrom(best);
    if (!m_ListItemHeroes.empty() && m_ListItemHeroes.front()->m_HeroData)
        SelectFrom(m_ListItemHeroes.front()->m_HeroData);
}

void HeroGrid::SelectFrom(const Shared<HeroModel>& hero) {
    CallIfSet(m_OnSelectHero, hero);
}

void HeroGrid::ReloadListHeroes() {
    const std::vector<Shared<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    for (const Ref<ItemHero>& card : m_ListItemHeroes) {
        if (!card || !card->m_HeroData) continue;
        // Cards are matched by name code, not position. One without a match keeps its model but is
        // still redrawn.
        const auto fresh = std::ranges::find(heroes, card->m_HeroData->m_NameCode, &HeroModel::m_NameCode);
        if (fresh != heroes.end()) card->SetHeroData(*fresh);
        card->UpdateUI();
        card->CheckNotice();
    }
}

// The given hero only serves to find the card, which redraws from the model it already holds. The
// search stops at the first match.
void HeroGrid::ReloadItemHero(const HeroModel& hero) {
    for (const Ref<ItemHero>& card : m_ListItemHeroes) {
        if (!card || !card->m_HeroData || Package::Key(card->m_HeroData->m_NameCode) != Package::Key(hero.m_NameCode))
            continue;
        card->UpdateUI();
        return;
    }
}

// Unlike ReloadItemHero, this finds the card by the player's hero id and gives it the new model.
void HeroGrid::UpdateHeroItemForId(const std::string& uid, const Shared<HeroModel>& hero) {
    for (const Ref<ItemHero>& card : m_ListItemHeroes) {
        if (!card || !card->m_HeroData || card->m_HeroData->m_PlayerHeroUId != uid) continue;
        card->SetHeroData(hero);
        return;
    }
}

void HeroGrid::ShowHero(const HeroModel& hero) {
    // Must come before m_Shown is set, since DestroyPreview clears it. The same hero keeps its
    // figure, which takes the new data and dances again.
    if (m_Hero && m_Shown && m_Shown->m_NameCode != hero.m_NameCode) DestroyPreview();
    m_Shown = hero.Clone();
    if (!m_Hero) {
        const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(hero).As<HeroController>();
        if (prefab && m_Stage) {
            HeroController& unit = prefab.Instantiate({.position = Vec2{0, 0}, .parent = &*m_Stage});
            m_Hero = unit;
            // Puts the figure back at the stage's origin a moment later; it may have been
            // destroyed by then, hence the check.
            CallFuncDelay::CallFunc(0.1f, false, Bind(this, [this] {
                                        if (m_Hero) m_Hero->GetNode().SetLocalPosition({0, 0});
                                    }));
            unit.SetHeroData(hero, false);
            if (unit.m_BloodBar) unit.m_BloodBar->GetNode().SetActive(false);
            unit.ReLoadSkinData();
            unit.DoAppearAndDance();
        }
    } else {
        m_Hero->SetHeroData(hero, false);
        m_Hero->ReLoadSkinData();
        m_Hero->DoDance();
    }
    // Runs even when no figure could be made, so the marked card still follows the hero asked for.
    for (const Ref<ItemHero>& card : m_ListItemHeroes)
        if (card && card->m_HeroData) card->SetSelected(card->m_HeroData->m_NameCode == hero.m_NameCode);
}
