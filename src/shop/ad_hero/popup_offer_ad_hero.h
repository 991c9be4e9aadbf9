#pragma once

#include "shop/offers/offer_popup.h"

class AnimShowUI;
class HeroController;
class UiImage;
struct DBHeroConfig;

// The ad-hero offer: the hero on its offer backdrop, the views watched of those needed, the time left, and a preview
// of its own skill stage by stage. Each watched video counts a view; the last one brings the hero and closes the
// popup.
class PopupOfferAdHero : public OfferPopup<PopupOfferAdHero> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupOfferAdHero";
    static PopupOfferAdHero& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupOfferAdHero"); }

    PopupOfferAdHero() : OfferPopup("offer_ad_hero") {}

    // The home's automatic step: once "offer_ad_hero_interval" minutes have passed since the last one.
    static bool TriggerOffer();
    void Show() override;
    void UpdateUI();
    void UpdateAdText();
    void LoadSkill(int evolve);
    void NextHeroSkillLevel();
    void PrevHeroSkillLevel();
    void OnClickWatchAd();

    Shared<DBHeroConfig> m_HeroAd;
    int current_skill_level_display = 1;
    Ref<UiLabel> txtHeroName, txtViews, txtTimeLeft, txtSkillName, txtSkillDesc, txtEvolve, txtDesc;
    Ref<UiImage> imgSkill;
    Ref<Node> panelSkill, btnSkillNext, btnSkillPrev, bg, m_AnimOffer;
    // Where the hero on offer stands and dances, in front of its backdrop's animation.
    Ref<Node> m_HeroStage;
    Ref<HeroController> m_HeroFigure;

private:
    void ShowHeroFigure();
    Task<> OnWatched(bool rewarded);
};
