#pragma once

#include "debug/run/popup_test_offer.h"
#include "run/popups/perks/run_popup_instance.h"

// The tester's perk offer: every perk that the hero could be offered now. A pick applies as any other.
class PopupTestPerk : public PopupTestOffer, public RunPopupInstance<PopupTestPerk> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupTestPerk";
    static PopupTestPerk& getInstance() { return Get(kTemplate, "PopupTestPerk"); }

    void OnCreate() override { ClaimInstance(*this); }

protected:
    PerkList ListedPerks() const override;
};
