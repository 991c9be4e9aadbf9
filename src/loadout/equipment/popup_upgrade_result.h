#pragma once

#include <vector>

#include "data/catalogue/equipment/equipment_model.h"
#include "foundation/singletons/singleton_popup.h"

class AnimShowUI;
class BasicSlotItem;
class LogoAnim;
class SimpleAnim;
class UiLabel;

// The item after an upgrade, with its main stat before and after the level. Kept across scenes; nothing in the game
// opens it today.
class PopupUpgradeEquipmentResult : public SingletonPopup<PopupUpgradeEquipmentResult> {
public:
    static PopupUpgradeEquipmentResult& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupUpgradeEquipmentResult",
                                           "PopupUpgradeEquipmentResult");
    }

    using SingletonPopup::Show;
    void Show(Shared<EquipmentModel> item);
    void UpdateUI();
    void StartAnim();

    Ref<Node> m_LbTapToContinue, m_LayoutStat;
    Ref<BasicSlotItem> m_ItemResult;
    Ref<UiLabel> m_LbDesc, m_LbStat, m_LbStatChange;
    Shared<EquipmentModel> m_DataResult;
    std::vector<Ref<AnimShowUI>> m_ListAnim;

private:
    bool m_Collected = false;
};

// The hero's total power after a change, with the change in a pop; it goes back to its pool by itself. Nothing in the
// game shows it today.
class PopupPowerUp : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/PopupPowerUp";

    // Five made ahead in the pool.
    static void InitTrashMan();
    static PopupPowerUp& getInstance();

    void Show(float power, float change, bool withLogoAnim);
    void HideMe();

    Ref<UiLabel> txtPower, txtDiff;
    Ref<SimpleAnim> simpleAnim;
    Ref<Node> valueHolder;
    Ref<LogoAnim> logoAnim;
};
