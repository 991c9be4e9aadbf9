#pragma once

#include "engine/core/shared.h"
#include "foundation/singletons/singleton_popup.h"

class ItemUpgrade;
class UiLabel;
struct DBPlayerUpgrade;
struct DBUpgrade;

// The talent that a purchase raised: its cell, name and description, and its stat before and after. Any tap closes it,
// and the hint to tap comes a moment after it opens.
class PopupUpgradeTalent : public SingletonPopup<PopupUpgradeTalent> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Upgrade/PopupUpgradeTalent";
    static PopupUpgradeTalent& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupUpgradeTalent"); }

    PopupUpgradeTalent() { m_CountsInHome = true; }

    void Show(Shared<DBPlayerUpgrade> upgrade);
    using SingletonPopup::Show;
    // Also destroys it: the next getInstance builds a new one.
    void Hide() override;

    Shared<DBPlayerUpgrade> m_UpgradeConfig;
    Shared<DBUpgrade> m_CurrentUpgrade, m_PreviousUpgrade;
    Ref<ItemUpgrade> m_Item;
    Ref<Node> m_TapToContinue, m_Arrow;
    Ref<UiLabel> m_TxtName, m_TxtDesc, m_TxtStat, m_TxtStatChange;

private:
    void Fill();
    void ShowTapToContinue();
};
