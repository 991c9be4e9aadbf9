#pragma once

#include "run/popups/perks/popup_perk.h"
#include "run/popups/perks/run_popup_instance.h"

// The boss raid's offer: owed a number of times, it comes back after each pick and says how many remain.
class PopupPerkInstant : public PopupPerk, public RunPopupInstance<PopupPerkInstant> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupPerkInstant";
    static PopupPerkInstant& getInstance() { return Get(kTemplate, "PopupPerkInstant"); }

    void OnCreate() override { ClaimInstance(*this); }
    bool Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
              Action<const PerkList&> onSelectAll) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;

    Ref<UiLabel> lbTitle, lbReroll, lbGuide;
};
