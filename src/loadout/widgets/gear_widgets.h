#pragma once

#include <string>

#include "data/catalogue/equipment/item_support_data.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class FillBar;
class Star;
class UiImage;
class UiLabel;
struct EquipmentStat;
struct HeroModel;

// The small display pieces of the gear and hero screens. Each shows what it was given last; a part that the
// template lacks is skipped.

// A hero's shard: the hero's face, with the count of shards when given one.
class IconShard : public Component {
public:
    Ref<UiImage> imgAva;
    Ref<UiLabel> txtCount;

    void SetHero(const HeroModel& hero);
    void SetHero(const HeroModel& hero, int count);
};

// A hero's passive skill; a tap hands the hero to OnClickPassiveSkill.
class IconPassiveSkill : public Component {
public:
    Ref<UiImage> imgSkill;
    Shared<HeroModel> m_Hero;
    Action<const Shared<HeroModel>&> OnClickPassiveSkill;

    void SetHero(const Shared<HeroModel>& hero);
    void OnClick();
};

// One stat line: "Attack: +12".
class ItemStat : public Component {
public:
    Ref<UiLabel> txtStat;

    void SetStat(const EquipmentStat& stat);
    void SetCustomText(const std::string& text);
};

// One evolution step: its stars, locked until reached.
class ItemStarInfo : public Component {
public:
    Ref<Star> star;
    Ref<Node> iconLock;

    void SetData(int index, bool unlocked);
};

// A stat bar against the most that the stat can reach for the hero's class: gear ratios read as percentages, attack,
// damage and health as numbers; the value is coloured as better, worse or the same as what is worn.
class ItemSupport : public Component {
public:
    Ref<UiLabel> txtTitle, txtValue;
    Ref<FillBar> fillBar;
    Color colorNormal = Color::White(), colorBetter = Color::Hex(0x5cf08a), colorWorse = Color::Hex(0xff6b7a);

    void SetValue(const std::string& title, float value, const std::string& type);
    void SetValue(const ItemSupportData& data, Color color);
    // "5%" for gear's crit_chance 0.0523, "123.46" for its hp 123.456.
    static std::string ValueText(const std::string& title, float value, const std::string& type);
};
