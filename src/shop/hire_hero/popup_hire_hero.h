#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class AnimShowUI;
class ItemHero;
class RemoteImage;
class UiLabel;
struct DBHeroConfig;

// Before a story run, a player with a single hero may watch an ad to take a hireable hero into that run, a few times
// a day. The offer shows the hero with the level, stars and gear of the player's own, on its own backdrop. The run
// starts whenever the popup goes, hired or not; it cannot be closed during its first second.
class PopupHireHero : public SingletonPopup<PopupHireHero> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupHireHero";
    // Where the offer animations are found, followed by the hero's offer asset.
    static constexpr char kOfferAnimations[] = "Prefabs/UI/Offer/AnimOffer/Anim_";
    static PopupHireHero& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupHireHero"); }

    PopupHireHero() { m_CountsInHome = true; }

    // Whether the offer may open now: hiring is switched on and reached, the player owns one hero, today's hires are
    // not used up, and some hero can be hired. It starts a new day of hires when the date has changed.
    static bool CheckCanShow();
    // Without a hero row the popup closes at once, which runs `onClosePopup`.
    void Show(const Shared<DBHeroConfig>& hero, Action<> onClosePopup);
    using SingletonPopup::Show;
    void UpdateUI();
    void SetHireHeroStat();
    void OnClickHireAd();
    void Hide() override;

    Shared<DBHeroConfig> m_HeroForHireConfig;
    Action<> m_OnClosePopup;
    bool m_CanClose = true;
    Ref<ItemHero> m_ItemHero;
    Ref<UiLabel> txtHeroName, txtHP, txtATK, txtPlaytime;
    Ref<Node> bg, m_BtnClose, m_AnimOffer;
    Ref<AnimShowUI> m_AnimShow, m_AnimShowClose;
    Ref<RemoteImage> m_RemoteImage;

private:
    void OnHireAdDone(bool rewarded);
};
