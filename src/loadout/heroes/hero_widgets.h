#pragma once

#include <string>

#include "data/enums/hero_class.h"
#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct HeroModel;

// A hero's portrait on its rarity's colour.
class ItemHeroAva : public Component {
public:
    void OnStart() override;
    void LoadAva(Shared<HeroModel> hero);

    Shared<HeroModel> m_HeroModel;
    Ref<UiImage> m_HeroAva, m_AvaBg;
};

// A class's icon and name.
class UIHeroClass : public Component {
public:
    void UpdateClass(HeroClass heroClass, Color color);
    // Every class at once, under a name of the caller's.
    void SetAllClass(const std::string& label);

    HeroClass hero_class = HeroClass::None;
    Ref<UiLabel> txtClass;
    Ref<UiImage> imgClass;
};

// The hero of a loadout: name, level against the account's, stars, and attack and health with the gear on.
class PanelHeroDetails : public Component {
public:
    void SetHero(const Shared<HeroModel>& hero);
    void Open() { SetActive(true); }
    void Hide() { SetActive(false); }

    Ref<UiLabel> txtHeroName, txtLevel, txtDmg, txtHp;
    Ref<UiImage> imgElement;
    Ref<Node> heroStar;
};

// A reward icon of a hero's shards with a count. The element and medal icon is HeroElement, with the rewards.
class HeroShard : public Component {
public:
    void SetHero(const std::string& heroNameCode, int count, bool hide_count);

    Ref<UiImage> imgElement, imgRarity;
    Ref<UiLabel> txtCount;
};
