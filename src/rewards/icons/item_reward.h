#pragma once

#include "data/rewards/item_reward_data.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class AlchemySlotItem;
class BasicSlotItem;
class ChestAnimation;
class HeroElement;
class ItemHeroSkin;
class ItemRewardStat;
class Rig;
class UiImage;
class UiLabel;

// The reward icon: one entry of a reward drawn as a picture in a rarity frame with a count, or, for equipment and
// stones, as their slot. Every screen that shows a reward uses it. Its template holds a visual for every kind; a redraw
// hides them all and shows what the entry's kind needs, so one icon can be reused for any reward. A tap calls the
// owner's action, or else shows what the reward is.
class ItemReward : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Items/ItemReward";

    // What puts the running season's own pictures on the template's token and coin: events knows the season, and
    // registers it before main.
    struct SeasonDress {
        void (*token)(Node& node) = nullptr;
        void (*coin)(Node& node) = nullptr;
    };
    static void SetSeasonDress(SeasonDress dress);
    static const SeasonDress& GetSeasonDress();

    Ref<Node> m_SeasonEventToken, m_SeasonEventCoin;  // may be missing
    Ref<UiImage> imageReward, normalBg;
    Ref<UiImage> imgBorderEpic, imgBorderLegendary;  // may be missing
    Ref<UiLabel> lbRarityRank;                       // may be missing
    Ref<UiImage> battlePassBG;
    Sprite bg_common, bg_uncommon, bg_rare, bg_epic, bg_legendary, bg_mythical, bg_exalted;
    Ref<UiLabel> txtCount;
    Ref<Node> bgTextCount;
    Ref<Node> icon_gold, icon_ruby, icon_stamina, icon_EventItem, icon_Spin, icon_Pieces, icon_GoldenChest,
        icon_RemoveAds;
    Ref<ChestAnimation> chestAnim;
    Ref<UiImage> icon_shard;
    Ref<Node> heroShard;
    Ref<BasicSlotItem> slotItem;
    Ref<AlchemySlotItem> alchemySlotItem;
    Ref<Rig> skelGraphic;
    Ref<UiImage> itemBg;
    Ref<HeroElement> heroElement;
    Ref<ItemRewardStat> itemRewardStat;
    Ref<ItemHeroSkin> itemHeroSkin, itemWeaponSkin;
    Ref<UiImage> bgMaterial, iconMaterial;
    Ref<UiImage> bgHero, iconHero;
    Ref<Node> checkIcon;
    Ref<Node> typeS, icCanSelectItem;  // may be missing
    // The count reads "MAX: 150K".
    bool is_max_reward = false;
    Action<ItemReward&> OnClickAction;
    ItemRewardData data;

    // Sets the entry and redraws it without animation.
    void SetData(const ItemRewardData& entry);
    // Without `showAnim` the rarity animation is hidden; with it, it is left as it is.
    void UpdateUI(bool showAnim = false);
    // What the reward is, in the player's language; empty for kinds that need no word.
    std::string GetInfo() const;
    std::string GetNameTitle() const { return data.GetRewardName(); }
    // The tap: the owner's action, or else the info text in the tooltip.
    void ClickItem();
    // The rarity animation of a rarity.
    static std::string GetAnim(int rarity);
    void ShowAnim(std::string_view animation);
    void ShowBPBG();
    // The frame of a rarity, which also goes into the frame image.
    Sprite GetBgRaritySprite(int rarity);
    void ShowChecked(bool checked);

private:
    void HideAll(bool showAnim);
    void ShowCount();
    void DrawKind();
    // Picture and frame of kinds that are a picture in a frame; false for the others.
    bool DrawPicture();
    void DrawRandomEquipment();
    void DrawRandomStone();
    void DrawNamedEquipment();
    void DrawNamedStone();
    void DrawShard();
    // A hero that the catalogue lacks hides the whole icon.
    void DrawHero();
    void DrawSkin();
    void ShowMarks();
    // The frame shown, in the sprite of that rarity.
    void ShowFrame(int rarity);
    // Requested now and set when it arrives, unless the icon has been redrawn or destroyed by then.
    void LoadLater(const Ref<UiImage>& image, std::string path);
    Task<> LoadInto(Ref<UiImage> image, std::string path, int generation);

    int m_Generation = 0;
};
