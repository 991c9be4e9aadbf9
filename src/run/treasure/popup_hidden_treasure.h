#pragma once

#include "engine/core/callback.h"
#include "run/offers/hero_holding_popup.h"
#include "run/treasure/treasure_utils.h"

class ItemTreasure;
struct RoomModel;

// The hidden chest's popup, over the running game: a locked reel that a rewarded advert spins to reveal the prize,
// which the claim button then grants, once. Closing it before the spin gives the chest up.
class PopupHiddenTreasure : public HeroHoldingPopup<PopupHiddenTreasure> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Treasure/PopupHiddenTreasure";
    static PopupHiddenTreasure& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupHiddenTreasure"); }

    using SingletonPopup::Show;
    void Show(const Shared<RoomModel>& mission, const Shared<TreasureResult>& result, Action<> onHide,
              Vec2 offerPosition);
    void ClickSpin();
    // Grants the revealed prize and closes.
    void ClickClaim();
    // Adds the perk to the run, and a moment later shows the banner with it.
    static void ClaimPerk(const Shared<PerkModel>& perk);

    Shared<RoomModel> _roomModel;
    Shared<TreasureResult> _treasureResult;
    int _worldIndex = 1;
    Vec2 m_OfferPostion{0, 0};
    Ref<ItemTreasure> itemTreasure;
    Ref<Node> btnSpin, btnClaim, m_BtnClose;
    Ref<Node> txtDesc;  // the advert's offer, gone once it is taken

private:
    void OnAdFinished(bool rewarded);
    void OnSpinStart(ItemTreasure& reel);
    void OnSpinEnd(ItemTreasure& reel);
    void GrantPrize();

    bool m_Revealed = false;
    bool m_Granted = false;
};
