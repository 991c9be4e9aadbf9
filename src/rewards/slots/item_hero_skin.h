#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// A skin as a reward: the hero's portrait in it, or the weapon wearing it, on its rarity's colour with the shard mark.
class ItemHeroSkin : public Component {
public:
    Ref<UiImage> imgQuality, imgHero, imgWeapon;
    Ref<Node> shardMark;
    Ref<UiLabel> txtCount;

    // A name code that no skin has shows nothing.
    void ShowSkinReward(std::string_view skinNameCode);
};
