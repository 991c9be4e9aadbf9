#pragma once

#include "foundation/singletons/singleton_popup.h"

class ItemHero;
class Rig;
class UiLabel;
struct HeroModel;

// What a level has brought a hero: its card, its attack and health with what each gained, over a flourish that keeps
// turning until the player taps.
class PopupUpgradeHeroResult : public SingletonPopup<PopupUpgradeHeroResult> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/PopupUpgradeHeroResult";
    static PopupUpgradeHeroResult& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupUpgradeHeroResult");
    }

    void Show(const Shared<HeroModel>& curHero, const Shared<HeroModel>& oldHero);
    using SingletonPopup::Show;
    void Hide() override { SingletonPopup::Hide(); }

    Shared<HeroModel> m_CurHeroModel, m_OldHeroModel;
    Ref<ItemHero> m_ItemHero;
    Ref<UiLabel> txtName, txtAtk, txtAtkChange, txtHp, txtHpChange;
    Ref<Node> m_TapToContinue;
    Ref<Rig> m_Anim;

private:
    void Redraw();
    void StartAnimation();
};
