#pragma once

#include "run/popups/perks/popup_perk.h"
#include "run/popups/perks/run_popup_instance.h"

// The offer of every level-up. In a defence event the player may pick several perks in a row, from fresh offers.
class PopupPerkLevelUp : public PopupPerk, public RunPopupInstance<PopupPerkLevelUp> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupPerkLevelUp";
    static PopupPerkLevelUp& getInstance() { return Get(kTemplate, "PopupPerkLevelUp"); }

    void OnCreate() override { ClaimInstance(*this); }
    bool Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
              Action<const PerkList&> onSelectAll) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;
    void DoApplyPerk(const Shared<PerkModel>& perkData, bool hideOnSelect) override;

    int maxPerkCanSelect = 1;
    int perkSelected = 0;
    Ref<UiLabel> m_LbMsg;
};
