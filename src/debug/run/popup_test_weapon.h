#pragma once

#include <utility>

#include "debug/run/popup_test_offer.h"
#include "run/popups/perks/run_popup_instance.h"

enum class PerkType;
enum class WeaponPoseType;
enum class WeaponType;

// The tester's weapon offer: every base weapon but the one in hand. The pick replaces the hero's weapon at once.
class PopupTestWeapon : public PopupTestOffer, public RunPopupInstance<PopupTestWeapon> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupTestWeapon";
    static PopupTestWeapon& getInstance() { return Get(kTemplate, "PopupTestWeapon"); }

    // The weapon that the hero holds for a weapon perk, evolved ones included, and the pose it takes; the crossbow for
    // any other perk.
    static std::pair<WeaponType, WeaponPoseType> WeaponFor(PerkType perk);

    void OnCreate() override { ClaimInstance(*this); }
    // Drops the weapons held in this run and arms the hero with the picked one, then applies it as any pick.
    void OnApplyItemPerk(ItemPerk& itemPerk) override;

protected:
    PerkList ListedPerks() const override;
};
