#pragma once

#include "run/popups/perks/popup_perk.h"

// What the tester's two offers share: the run pauses while one shows, it lists a whole family of perks instead of a
// random draw, one card each, and there are no rerolls to pay for.
class PopupTestOffer : public PopupPerk {
public:
    // The run pauses only when the offer shows.
    bool Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
              Action<const PerkList&> onSelectAll) override;
    void Hide() override;
    void LoadPerks() override;
    void UpdateUI(bool canClickItemPerk) override;
    void UpdatePrice() override {}

protected:
    virtual PerkList ListedPerks() const = 0;
};
