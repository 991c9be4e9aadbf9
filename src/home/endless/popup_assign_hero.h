#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemHero;
struct DBGameData;
struct HeroModel;

// The hero picker for one slot of a team: the player's heroes as cards (the owned ones first), with the slot's own
// hero marked and the heroes of the team's other slots left out. Every tap goes to the caller, which decides what it
// does; closing tells the team to redraw.
class PopupAssignHero : public SingletonPopup<PopupAssignHero> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupAssignHero";
    static PopupAssignHero& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupAssignHero"); }

    using CheckValidityDelegate = std::function<bool(const Shared<DBGameData>&, bool)>;
    using OnClickHeroItemDelegate = std::function<void(ItemHero*, ItemHero*, const Shared<HeroModel>&,
                                                       const Action<ItemHero*>&, const Action<Shared<HeroModel>>&)>;

    using SingletonPopup::Show;
    void Show(Shared<HeroModel> selectedHero);
    void Show() override;
    bool CheckValidity(const Shared<DBGameData>& gameData, bool updateData) const;
    void SetDeployingItemHero(ItemHero* item);
    void SetCurrentHero(Shared<HeroModel> hero);
    void OnClickHeroItem(ItemHero& item);
    void LoadListHeroes();
    void ClickClose();

    Prefab<ItemHero> m_PrefabItemHero;
    std::vector<Ref<ItemHero>> m_ListItemHeroes;
    Ref<Node> m_GridHeroesList;
    Shared<HeroModel> m_CurrentHero;
    Ref<ItemHero> m_DeployingItemHero;
    std::vector<std::string> m_CompareList;
    CheckValidityDelegate OnCheckValidity;
    OnClickHeroItemDelegate OnClickHeroItemDel;
};
