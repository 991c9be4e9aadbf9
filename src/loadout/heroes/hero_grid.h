#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class HeroController;
class ItemHero;
struct HeroModel;

// The grid of hero cards and the dancing figure of the hero chosen in it, as the roster and the loadout lay them out.
// Cards are reused by index; a tap on another hero's card hands that hero to m_OnSelectHero.
class HeroGrid : public Component {
public:
    // Builds or refreshes the cards, owned heroes first, then selects the hero of `selectedHeroId` (the saved current
    // hero when empty), else the strongest owned one, else the first card.
    void LoadListHeroes(bool firstTime, std::string selectedHeroId);
    // Every card takes a fresh model of its hero and its red dots again.
    void ReloadListHeroes();
    // Shows the hero: a new figure for another hero, a dance again for the same one. The cards mark it.
    void ShowHero(const HeroModel& hero);
    void DestroyPreview();
    // The first card of that hero redraws.
    void ReloadItemHero(const HeroModel& hero);
    // The first card of that owned hero takes the new model.
    void UpdateHeroItemForId(const std::string& uid, const Shared<HeroModel>& hero);

    Prefab<ItemHero> m_PrefabItemHero;
    std::vector<Ref<ItemHero>> m_ListItemHeroes;
    Ref<Node> m_GridHeroesList;
    // Where the figure stands.
    Ref<Node> m_Stage;
    Ref<HeroController> m_Hero;
    Action<Shared<HeroModel>> m_OnSelectHero;

private:
    void SelectFrom(const Shared<HeroModel>& hero);
    Shared<HeroModel> m_Shown;
};
