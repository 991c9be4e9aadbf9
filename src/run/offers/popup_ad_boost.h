#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "run/offers/hero_holding_popup.h"

class ItemAdBoost;
struct DBAdBoost;

// A boost for the mission, for a rewarded advert: the advert spins the card to reveal the boost drawn for the room,
// and claiming it adds revive tickets to the save or the stat to the hero for this run. The list below shows every
// boost there is. The run goes on behind it.
class PopupAdBoost : public HeroHoldingPopup<PopupAdBoost> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdBoost/PopupAdBoost";
    inline static const std::string kRowTemplate = "Prefabs/UI/AdBoost/ItemAdBoost";
    static PopupAdBoost& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupAdBoost"); }

    using SingletonPopup::Show;
    void Show(int worldIndex, const Shared<DBAdBoost>& adBoost, Action<> onHide);
    void ClickSpin();
    void ClickClaim();
    void ClickCancel();

    Shared<DBAdBoost> _adBoost;
    int _worldIndex = 1;
    Ref<ItemAdBoost> itemAdBoost;
    Prefab<ItemAdBoost> m_PrefabAdBoost;
    std::vector<Ref<ItemAdBoost>> m_ListItemAdBoost;
    Ref<Node> m_PanelListItems;
    Ref<Node> btnSpin, btnClaim, m_BtnClose;

private:
    void OnAdFinished(bool rewarded);
    void OnSpinStart(ItemAdBoost& card);
    void OnSpinEnd(ItemAdBoost& card);
    void PopulateList();
    void ApplyBoost();
};
