#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "rules/field/state/run_progress.h"

class EXPBar;
class LogParams;
class ItemPerk;
class ParticleSystem;
class PerkImage;
class UiLabel;
struct DBShopItem;

// The base of the run's perk offers: it pauses the run, shows cards drawn for the player, applies the one picked, and
// offers rerolls (a free one from a talent, some paid in rubies, one for a video). It also shows the perks owned so
// far, the run level and a full experience bar. One is on screen at a time; the queue hears of the hide through the
// hide action.
class PopupPerk : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The keyboard's way through an offer: left and right light a card, Enter or Space takes the lit one.
    void Update() override;

    // False, with nothing changed and no callback run, when there is no hero or scene, the run has ended, or the
    // defended target has fallen.
    virtual bool Show(Action<> onShow, Action<> onHide, Action<const Shared<PerkModel>&> onSelect,
                      Action<const PerkList&> onSelectAll);
    // A fresh offer within the same showing.
    virtual void RefreshPerk();
    virtual void OnSelectPerk(const Shared<PerkModel>& perk, bool hideOnSelect);
    virtual void DoApplyPerk(const Shared<PerkModel>& perk, bool hideOnSelect);
    // The hide action runs before the run resumes.
    virtual void Hide();
    virtual void LoadPerks();
    virtual void ReRoll();
    virtual void ClaimAllPerks();
    virtual void UpdateUI(bool canClickItemPerk);
    virtual void PopulateActivePerkImages();
    virtual void PopulatePassivePerkImages();
    virtual void UpdatePrice();
    // The ruby reroll's label, against the rubies held now.
    void ShowRubyPrice();
    virtual void OnSpinStart(ItemPerk& item);
    virtual void OnSpinEnd(ItemPerk& item);
    virtual void OnApplyItemPerk(ItemPerk& itemPerk);
    virtual void ClickFreeReroll();
    virtual void ClickRerollRuby();
    virtual void ClickRerollAd();
    // The remove-ads pack, bought with money through the shop's purchase; with it owned, every video here is granted
    // at once.
    void ClickRemoveAds();

    // Switches the popup off and nothing else, as the run scene does when it makes it.
    void JustHideObject();
    void ShowPerkInfo(bool isShow);
    void ClickShowInfos();
    void HideInfos();
    virtual void OnClickItemPerk(ItemPerk& item);
    // Off at once, without the hide action: for a run that ends.
    void ForceHideSelf();
    void OnUpdateMoney() { UpdatePrice(); }
    bool IsShowing() const { return IsActive() && m_IsShowing; }

    Ref<Node> btnClaimRubyRight, btnClaimAdRight, btnFreeReroll, btnSkipAds;
    Ref<UiLabel> txtRuby;
    Ref<UiLabel> txtRemoveAdsPrice;
    Shared<DBShopItem> dbShopItemRemoveAds;
    int ruby_require = 0;
    std::string m_PopupName = "PopupPerk";
    Ref<Node> layoutBtn;
    Ref<Node> btnPerkDetail;
    PerkList m_ListPerks;
    std::vector<Ref<ItemPerk>> m_ListItemPerks;
    std::vector<Ref<PerkImage>> m_ListActivePerkImages, m_ListPassivePerkImages;
    Ref<Node> m_PanelPerks, m_ActivePerkPanel, m_PassivePerkPanel;
    int m_NumberPerk = 2;
    int m_CountReRoll = 0;
    int m_CountReRollNotFree = 0;
    int m_CountReRollAd = 0;
    Action<> m_OnShow;
    Action<> m_OnHide;
    Action<const Shared<PerkModel>&> m_OnSelectPerk;
    Action<const PerkList&> m_OnSelectAllPerk;
    bool isShowInfo = false;
    bool animSpin = false;
    bool canClickPerk = true;
    Ref<ParticleSystem> m_EXPParticle;
    Ref<EXPBar> m_ExpBar;
    Ref<UiLabel> m_TextLevel;

protected:
    // The refusals that every perk popup shares.
    static bool CanShow();
    static bool IsDefenseFallen();
    // The offer and the run, as the analytics describe them.
    void AddOfferParams(LogParams& params) const;
    void TrackPerkShow(std::string_view eventName) const;
    void ShowButtonLater(Ref<Node> button, bool show = true);
    // Beside a video of the offer, for a player who would rather not watch: the pack at its store price.
    void OfferRemoveAds();

    // Set by a tapped card until the next offer: rerolls wait, so that the pick applies what was chosen.
    bool m_PickPending = false;
    bool m_IsShowing = false;
    // The card the keys have lit in this offer, or -1.
    int m_FocusedCard = -1;

private:
    void FocusCard(int index);
    void RevealRerolls(bool free);
    void OnRerollVideo(bool rewarded);
    Task<> BuyRemoveAds();

    bool m_BuyingRemoveAds = false;
};
