#pragma once

#include "run/popups/perks/popup_perk.h"
#include "run/popups/perks/run_popup_instance.h"

// The offer at the start of a run for a player with the talent: no rerolls, but the whole offer for a video.
class PopupPerkStart : public PopupPerk, public RunPopupInstance<PopupPerkStart> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupPerkStart";
    static PopupPerkStart& getInstance() { return Get(kTemplate, "PopupPerkStart"); }

    void OnCreate() override { ClaimInstance(*this); }
    bool Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
              Action<const PerkList&> onSelectAll) override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;
    void UpdatePrice() override;
    void ClaimAllPerks() override;
    void OnClickItemPerk(ItemPerk& item) override;
    // The cards play their confirmation, and the offer is applied 0.5 s later.
    void OnSelectAllPerk(bool hideOnSelect);
    virtual void DoApplyAllPerk(bool hideOnSelect);
    virtual void ClickSelectAllAd();

    Ref<UiLabel> lbTitle, lbReroll;

private:
    // One pick or one claim of the whole offer per showing.
    bool m_Taken = false;
};
