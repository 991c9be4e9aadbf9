#pragma once

#include "data/catalogue/skins/skinable_item.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// A skin's card: the hero's portrait in it, or the weapon wearing it, on its rarity's frame, with the shards gathered
// toward it while it is locked. The skin screen lays out its rows of looks with it, and reward lists show a skin
// with it.
class ItemHeroSkin : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Skin/ItemHeroSkin";

    Ref<UiImage> imgQuality, imgHero, imgWeapon;
    Ref<Node> shardMark;
    Ref<UiLabel> txtCount;
    SkinType _skinType = SkinType::Default;
    Shared<DBSkin> _skin;
    // The hero or weapon of the screen that drew the card, which outlives it.
    const SkinableItem* _skinableItem = nullptr;
    Action<SkinType, const SkinableItem&, Shared<DBSkin>> onClickSkin;

    // The item's own look for Default; the skin's for Custom.
    void SetHeroSkin(SkinType type, const SkinableItem& item, Shared<DBSkin> skin);
    void ClickSkin();
    // A name code that no skin has shows nothing.
    void ShowSkinReward(std::string_view skinNameCode);
};
