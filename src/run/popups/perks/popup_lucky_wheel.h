#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "run/perks/lucky_wheel_spin.h"
#include "run/popups/perks/run_popup_instance.h"

class LuckyWheelItem;
class LuckyWheelResult;
class ParticleSystem;
class UiLabel;
struct DBShopItem;

// The wheel that a chest opens. Five prepared rewards lie among decoration on a ring of 16 slots; a spin runs a lit
// pointer round in three timed phases and lands on as many rewards as it is worth, one for the free spin and two to
// five for a video, counting up gold as it goes. The winnings show as cards and are granted with the gold on
// confirmation. The gold wheel of a gold chest always lands on five bags of gold. The run waits meanwhile; every step
// runs on real time.
class PopupLuckyWheel : public Component, public RunPopupInstance<PopupLuckyWheel> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupLuckyWheel";
    static PopupLuckyWheel& getInstance() { return Get(kTemplate, "PopupLuckyWheel"); }

    void OnCreate() override { ClaimInstance(*this); }

    // False, changing nothing, without a hero or a scene, or once the run has ended. Only `onHide` is used.
    virtual bool Show(int perkChestFromBoss, int chestNumber, Action<> onShow, Action<> onHide);
    virtual bool ShowGold(Action<> onShow, Action<> onHide);
    virtual void Hide();
    void JustHideObject() { SetActive(false); }
    void ForceHideSelf();

    // The template's buttons: the free spin, the video spin, a tap on the wheel (skips) and the confirmation.
    void OnClickBtnSpin();
    void OnClickBtnAd();
    void OnClickBtn();
    void ApplyPerk();
    // Buys the remove-ads pack ("RemoveAds" only, any other item is left alone); once it is granted, the message of
    // success starts the video spin, which the pack now gives at once. No button of the wheel offers it.
    Task<> ClickBuy(Shared<DBShopItem> item);

    // The slot at a ring position, wrapping; none on an empty wheel.
    LuckyWheelItem* GetBlockItem(int index) const;
    // The slot of that number, or none.
    LuckyWheelItem* GetBlockBySlotIndex(int slotIndex) const;
    void NormalizeIndex();

    std::vector<Ref<LuckyWheelItem>> m_LuckyWheelItems;
    std::vector<Ref<LuckyWheelResult>> m_LuckyWheelResults;
    PerkList m_ListPossiblePerk;
    LuckyWheelSpin m_Spin;  // the results, how many are won, and the gold of each step
    bool goldMode = false;
    int currentGold = 0, originalGold = 0, pendingGold = 0, pendingIndex = 0;
    int currentIndex = -1;
    Action<> m_OnHide;
    Action<> m_OnClickSkip;
    // This showing's spin was paid with a video: its close brings no advert on top of the one just watched.
    bool m_SpunForVideo = false;

    Ref<Node> m_ResultBG;
    Ref<Node> m_PerkBanner, m_GoldBanner;
    Ref<Node> m_ImgPerk, m_ImgGold, m_GoldImgLeft, m_GoldImgRight;
    Ref<Node> m_GoldPanel;
    Ref<UiLabel> m_GoldText;
    Ref<Node> m_ButtonSpin, m_ButtonAdSpin, m_ButtonSkip, m_ButtonSkipAds;
    Ref<Node> m_ConfirmButtonContainer;
    Ref<Node> m_TextSkip;
    Ref<UiLabel> m_SpinAdText, m_SpinAdTextGuide;
    Ref<ParticleSystem> m_CoinParticle, m_FireworksParticle;

private:
    bool CanShow() const;
    // What both wheels do before their results are drawn.
    void Open(Action<> onHide);
    void ResetSpin();
    void PopulateWheelSlot();
    void ShowSlotAnim();
    void PresentWheel();
    void SetCategories();
    void StartSpin();
    void ShowGold(int gold);
    void ShowAdSpin(bool show);
    void ClearHighlights();
    void Step(int pointers);
    void StopSpin();
    void FinishHide();

    // The phases of a spin (popup_lucky_wheel_spin.cpp).
    Routine PrepareFiveSpin();
    Routine PreSpin();
    Routine AfterPreSpin();
    void DecidingSpin();
    Routine IDecide();
    void FinalizeResult();
    Routine ShowResultLater();
    void ShowResult();
    Routine ShowingResult();

    RoutineHandle m_Sequence, m_Deciding, m_Showing;
};
