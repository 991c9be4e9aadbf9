#pragma once

#include <vector>

#include "foundation/singletons/singleton_popup.h"

class ItemHero;
struct HeroModel;

// Chooses the hero of one patrol slot: every hero is listed but those on patrol in other slots, and a tap on the one
// marked on patrol takes it off. Closing it tells the patrol popup to reload.
class PopupPatrolAssignHero : public SingletonPopup<PopupPatrolAssignHero> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupPatrolAssignHero";
    static PopupPatrolAssignHero& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupPatrolAssignHero");
    }

    PopupPatrolAssignHero() { m_CountsInHome = true; }
    // For the slot of `selectedHero`; an empty model is a free slot.
    void Show(Shared<HeroModel> selectedHero);
    void Show() override;
    void LoadListHeroes();
    void OnClickHeroItem(ItemHero& card);
    // Drops the names on patrol that are no owned hero.
    static bool CheckValidity(bool updateData);
    void ClickClose();

    Shared<HeroModel> m_CurrentHero;
    Ref<ItemHero> m_DeployingItemHero;
    std::vector<Ref<ItemHero>> m_ListHeroes;
    Ref<Node> m_Grid;

protected:
    void OnCreate() override;
};
