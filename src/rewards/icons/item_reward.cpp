/*
 * Draws one reward entry into the icon: SetData copies the entry, and UpdateUI normalizes it,
 * hides the visuals of the previous kind and shows those of the new one. DrawKind looks the kind
 * up in two tables, kFixedIcons and then kPictures, and turns to a switch for kinds that need code
 * of their own. Pictures requested through LoadLater can arrive after the draw has returned, so
 * m_Generation, raised by each redraw, tells a current picture from an outdated one. The order of
 * steps in UpdateUI matters, since later steps override what earlier ones showed.
 */
#include "rewards/icons/item_reward.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/skins/skins.h"
#include "data/enums/item_rarity.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/number_format.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/icons/item_reward_stat.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/hero_element.h"
#include "rewards/slots/item_hero_skin.h"
#include "rewards/slots/rank_mark.h"
#include "rewards/slots/shown.h"

namespace {

using enum RewardType;

// Rarity indexes as GetBgRaritySprite reads them; kEpic and kLegendary are the lowest of their
// bands (3 to 5 and 6 to 9). kNoFrame is no rarity: it makes DrawPicture skip ShowFrame.
constexpr int kCommon = 0, kRare = 2, kEpic = 3, kLegendary = 6, kNoFrame = -1;

// Kinds that are one picture, loaded by path, in a frame of a fixed rarity.
struct FramedPicture {
    RewardType type;
    const char* path;
    int frame;
};
// Searched from the top, and the first row of a type wins. A kind that also stood in kFixedIcons
// would never get here, because DrawKind tries that table first.
constexpr FramedPicture kPictures[] = {
    {RewardType::exp, "Images/UI/icon_exp", kRare},
    {hero_material, "Images/UI/hero_material", kRare},
    {hero_upgrade, "Images/UI/hero_upgrade", kLegendary},
    {revive, "Images/UI/revive_token", kEpic},
    {trophy, "Images/Arena/trophy", kCommon},
    {arena_token, "Images/Arena/arena_token", kCommon},
    {arena_ticket, "Images/Arena/arena_ticket", kCommon},
    {shop_token, "Images/Shop/shop_token", kCommon},
    {health_kit, "Images/UI/health_kit", kCommon},
    {bp_token, "Images/BattlePass/ic_bp_token", kNoFrame},
    {skin_button, "Images/Morvane/Skin/skin_button", kCommon},
    {challenge_token, "Images/UI/challenge_token", kEpic},
    {rune, "Images/UI/rune", kLegendary},
    {daily_quest_token, "Images/UI/daily_quest_token", kEpic},
    {weekly_quest_token, "Images/UI/weekly_quest_token", kEpic},
    {mini_event_monopoly_token, "Images/UI/mini_event_monopoly_token", kEpic},
    {mini_event_monopoly_elective_dice, "Images/UI/mini_event_monopoly_elective_dice", kLegendary},
    {mini_event_whackamole_token, "Images/UI/mini_event_whackamole_token", kEpic},
};

// Kinds that have a fixed icon of their own in the template.
struct FixedIcon {
    RewardType type;
    // A pointer to member rather than a Ref, so that one constant table serves each icon;
    // `this->*icon` picks the node of the icon being drawn.
    Ref<Node> ItemReward::* icon;
    int frame;
    // False hides the count, for a reward that is owned or not rather than counted.
    bool count;
};
constexpr FixedIcon kFixedIcons[] = {
    {gold, &ItemReward::icon_gold, kRare, true},
    {ruby, &ItemReward::icon_ruby, kLegendary, true},
    {stamina, &ItemReward::icon_stamina, kRare, true},
    {event_item, &ItemReward::icon_EventItem, kCommon, true},
    {spin, &ItemReward::icon_Spin, kCommon, true},
    {event_pieces, &ItemReward::icon_Pieces, kCommon, true},
    {remove_ads, &ItemReward::icon_RemoveAds, kLegendary, false},
};

template <class T>
void Hide(const Ref<T>& part) {
    SetShown(part, false);
}

template <class T>
void Show(const Ref<T>& part) {
    SetShown(part, true);
}

// Gives the rarity's part of a random picture's file name, so the enumerator names of ItemRarity
// and the picture files must stay in step.
std::string LowerRarityName(int rarity) {
    return Package::Key(EnumName(static_cast<ItemRarity>(rarity)));
}

// Set once, before main, by events.
constinit ItemReward::SeasonDress gSeasonDress;

}  // namespace

// gSeasonDress is constant-initialized, so a registration made by another file's static
// initializer can't be overwritten by this file's own start-up. A second call replaces both
// functions.
void ItemReward::SetSeasonDress(SeasonDress dress) {
    gSeasonDress = dress;
}

const ItemReward::SeasonDress& ItemReward::GetSeasonDress() {
    return gSeasonDress;
}

// The icon works on its own copy, because drawing changes it: Normalize runs on it and DrawShard
// may fill in a name code.
void ItemReward::SetData(const ItemRewardData& entry) {
    data = entry;
    UpdateUI(false);
}

void ItemReward::UpdateUI(bool showAnim) {
    // Raised before anything is requested, so pictures still loading for the previous entry no
    // longer match and are dropped.
    ++m_Generation;
    // Must come before the first read of the entry, so that the node name, the count and the
    // choice of kind all see the same normalized values.
    data.Normalize();
    std::string name = "ItemReward_" + EnumName(data.type);
    if (data.random_item) {
        name += "_random";
    } else if (data.select_item) {
        name += "_select";
    }
    GetNode().SetName(name);
    GetNode().SetActive(true);
    // HideAll doesn't cover the two season nodes, so they are hidden here.
    Hide(m_SeasonEventToken);
    Hide(m_SeasonEventCoin);
    // Comes before DrawKind, which may replace the text or hide the count again.
    ShowCount();
    HideAll(showAnim);
    // HideAll has hidden the frame, but its sprite would still be the last entry's. This resets it
    // for kinds that show normalBg without choosing a rarity, such as a chest.
    GetBgRaritySprite(kCommon);
    DrawKind();
    // Must follow ShowCount, which turns the count on whatever the entry says.
    if (data.hide_count) Hide(bgTextCount);
}

// Shows the count's ground each time, since the previous entry may have been of a kind that hides
// it.
void ItemReward::ShowCount() {
    std::string count = AbbrevationUtils::AbbreviateNumber(data.count);
    if (is_max_reward)
        count = StringUtils::Format(LanguageUtils::GetLocalizeShort("max_count", LanguageCategory::Common), count);
    if (txtCount) txtCount->SetText(count);
    Show(bgTextCount);
}

// Clears every visual that a Draw method may turn on, except the season nodes. A new visual must
// be added here too, or it stays visible when the icon is reused for another kind. The check mark
// is left alone, so it survives a redraw.
void ItemReward::HideAll(bool showAnim) {
    for (const FixedIcon& fixed : kFixedIcons) Hide(this->*fixed.icon);
    Hide(icon_GoldenChest);
    Hide(chestAnim);
    Hide(icon_shard);
    Hide(imageReward);
    Hide(slotItem);
    Hide(alchemySlotItem);
    Hide(bgMaterial);
    Hide(iconMaterial);
    Hide(normalBg);
    Hide(battlePassBG);
    Hide(heroElement);
    Hide(heroShard);
    Hide(itemRewardStat);
    Hide(itemBg);
    Hide(itemHeroSkin);
    Hide(itemWeaponSkin);
    Hide(imgBorderEpic);
    Hide(imgBorderLegendary);
    Hide(lbRarityRank);
    Hide(bgHero);
    Hide(iconHero);
    Hide(typeS);
    Hide(icCanSelectItem);
    if (!showAnim) Hide(skelGraphic);
}

void ItemReward::DrawKind() {
    for (const FixedIcon& fixed : kFixedIcons) {
        if (fixed.type != data.type) continue;
        Show(this->*fixed.icon);
        ShowFrame(fixed.frame);
        if (!fixed.count) Hide(bgTextCount);
        // A stamina entry with a count of 1 reads as unlimited; any other count keeps the text
        // that ShowCount wrote.
        if (data.type == stamina && data.count == 1 && txtCount) txtCount->SetText("∞");
        return;
    }
    if (DrawPicture()) return;
    switch (data.type) {
        case shard:
            return DrawShard();
        case hero:
            return DrawHero();
        case equipment:
            return data.e_name_code.empty() ? DrawRandomEquipment() : DrawNamedEquipment();
        case alchemy_stone:
            return data.e_name_code.empty() ? DrawRandomStone() : DrawNamedStone();
        // Shows normalBg directly instead of calling ShowFrame, so the chest stands on the common
        // sprite that UpdateUI put there.
        case chest: {
            Show(chestAnim);
            const std::string type = Package::Key(data.chestType);
            if (chestAnim) chestAnim->ShowAnim(type);
            SimpleLog::Log("Show chest anim", type);
            Show(normalBg);
            Hide(bgTextCount);
            return;
        }
        case material:
            Show(bgMaterial);
            Show(iconMaterial);
            LoadLater(iconMaterial,
                      "Images/Equipment/Icon/ic_" + (data.e_name_code.empty() ? "random" : data.e_name_code));
            return ShowFrame(kCommon);
        // Both kinds use the HeroElement widget, which receives the count and hide_count itself.
        // The icon's own count is hidden so that the number doesn't appear twice, and itemBg takes
        // the place of the rarity frame.
        case element:
        case medal:
            Show(itemBg);
            LoadLater(itemBg, "Images/Morvane/Common/bg_slot_item");
            Show(heroElement);
            if (heroElement && data.type == element) heroElement->SetElement(data.itemId, data.count, data.hide_count);
            if (heroElement && data.type == medal) heroElement->SetMedal(data.count, data.hide_count);
            Hide(bgTextCount);
            return;
        case token:
            Show(imageReward);
            LoadLater(imageReward, "Images/Event/token_" + Package::Key(data.tokenName));
            return ShowFrame(kCommon);
        case key:
            Show(imageReward);
            LoadLater(imageReward, "Images/UI/key_" + data.tokenName);
            // Only the exact names "gold" and "silver" raise the frame; any other key is drawn as
            // common.
            return ShowFrame(data.tokenName == "gold" ? kEpic : data.tokenName == "silver" ? kRare : kCommon);
        case bp_boost:
            // The boost row writes the value itself, so there is neither a count nor a rarity
            // frame.
            Show(itemRewardStat);
            if (itemRewardStat) itemRewardStat->SetStat(data.e_name_code, data.value);
            Hide(bgTextCount);
            return;
        case skin:
            return DrawSkin();
        case season_event_token:
            Show(m_SeasonEventToken);
            return ShowFrame(kEpic);
        case season_event_coin:
            Show(m_SeasonEventCoin);
            return ShowFrame(kRare);
        default:
            return;  // Kinds that no reward icon draws keep the bare common frame, hidden.
    }
}

bool ItemReward::DrawPicture() {
    for (const FramedPicture& picture : kPictures) {
        if (picture.type != data.type) continue;
        Show(imageReward);
        LoadLater(imageReward, picture.path);
        if (picture.frame != kNoFrame) ShowFrame(picture.frame);
        return true;
    }
    return false;
}

// The fallback name is stored in `data`, not in a local, so after the draw the entry itself says
// "random", also for whoever handles the tap. "random" skips the hero lookup; it and a hero that
// isn't found get the common frame.
void ItemReward::DrawShard() {
    if (data.e_name_code.empty()) data.e_name_code = "random";
    Show(imageReward);
    LoadLater(imageReward, "Images/Character/Heroes/Shards/shard_" + data.e_name_code);
    const Shared<DBHeroConfig> hero =
        data.e_name_code == "random" ? nullptr : DBHelper::GetHeroConfigByNameCode(data.e_name_code);
    ShowFrame(hero ? hero->rarity : kCommon);
}

void ItemReward::DrawHero() {
    const Shared<DBHeroConfig> hero = DBHelper::GetHeroConfigByNameCode(data.e_name_code);
    // Not permanent: UpdateUI activates the node at the start of each redraw, so the icon returns
    // with the next entry that can be drawn.
    if (!hero) return GetNode().SetActive(false);
    Show(bgHero);
    Show(iconHero);
    if (iconHero) iconHero->SetSprite(GameUtils::LoadHeroAva(data.e_name_code));
    ShowFrame(hero->rarity);
}

// Tries the picture of the exact rarity, then the plain Epic or Legendary one if the rarity is a
// rank of that band, then a picture without rarity. Each step needs to know whether the last one
// found anything, so the sprites are looked up at once rather than through LoadLater.
void ItemReward::DrawRandomEquipment() {
    Show(imageReward);
    const auto find = [](int rarity) {
        return Sprite::Find("Images/Equipment/Gear/random_equipment_" + LowerRarityName(rarity));
    };
    const int rarity = data.rarity;
    Sprite picture = find(rarity);
    if (!picture && RankMark::IsEpicRank(rarity)) picture = find(static_cast<int>(ItemRarity::Epic));
    if (!picture && RankMark::IsLegendaryRank(rarity)) picture = find(static_cast<int>(ItemRarity::Legendary));
    if (!picture) picture = Sprite::Find("Images/Equipment/Gear/random_equipment");
    if (imageReward) imageReward->SetSprite(picture);
    ShowMarks();
    if (RankMark::IsEpicRank(rarity)) Show(imgBorderEpic);
    if (RankMark::IsLegendaryRank(rarity)) Show(imgBorderLegendary);
    if (lbRarityRank) {
        Show(lbRarityRank);
        lbRarityRank->SetText(RankMark::DigitOf(rarity));
    }
    ShowFrame(rarity);
}

void ItemReward::DrawRandomStone() {
    Show(imageReward);
    Sprite picture = Sprite::Find("Images/Alchemy/random_alchemy_" + LowerRarityName(data.rarity));
    // Unlike equipment, a stone has no step in between: a rarity without a picture goes straight
    // to the common one.
    if (!picture) picture = Sprite::Find("Images/Alchemy/random_alchemy_common");
    if (imageReward) imageReward->SetSprite(picture);
    ShowMarks();
    ShowFrame(data.rarity);
}

void ItemReward::ShowMarks() {
    if (data.special > 0) Show(typeS);
    if (data.select_item) Show(icCanSelectItem);
}

// ShowFrame isn't called: the slot shows the rarity itself, and the icon's frame stays hidden.
void ItemReward::DrawNamedEquipment() {
    Show(slotItem);
    Hide(bgTextCount);
    if (data.special > 0) Show(typeS);
    if (!slotItem) return;
    const Shared<DBEquipment> piece = DBHelper::GetEquipmentByNameCode(data.e_name_code);
    // The catalogue's type wins; the slot type in the entry counts only when the catalogue lacks
    // the piece.
    const std::string slot = piece ? piece->type : data.e_slot_type;
    slotItem->SetEquipmentSmallIcon(slot);
    // Level and rarity are written only when the slot reports that it took the piece.
    if (slotItem->SetConfigEquipment(data.e_name_code, slot, data.rarity)) {
        slotItem->ShowLevel(data.level);
        slotItem->ShowRarity(data.rarity);
    }
}

void ItemReward::DrawNamedStone() {
    Show(alchemySlotItem);
    Hide(bgTextCount);
    if (!alchemySlotItem) return;
    const Shared<DBAlchemyStone> stone = DBHelper::GetAlchemyStoneByNameCode(data.e_name_code);
    // Type 0 and a stone that isn't found both give the attack icon; any other type gives the HP
    // icon.
    alchemySlotItem->SetEquipmentSmallIcon(stone && stone->type != 0 ? "hp_alchemy_stone" : "atk_alchemy_stone");
    // Created on the first stone and kept for later redraws of the same slot.
    if (!alchemySlotItem->alchemyModel) alchemySlotItem->alchemyModel = MakeShared<AlchemyStoneModel>();
    if (stone)
        alchemySlotItem->alchemyModel->m_PerkName = ParseEnum<PerkType>(stone->perk_support).value_or(PerkType::None);
    if (alchemySlotItem->SetConfigAlchemyStone(stone, data.rarity)) alchemySlotItem->ShowRarity(data.rarity);
}

void ItemReward::DrawSkin() {
    if (data.random_item) {
        Show(icon_GoldenChest);
        Hide(bgTextCount);
        return ShowFrame(kCommon);
    }
    const Shared<DBSkin> skin = DBHelper::GetSkinByNameCode(data.e_name_code);
    // Both branches name members of the same type, so the reference binds to the member itself. A
    // skin that isn't found is shown in the hero widget.
    const Ref<ItemHeroSkin>& widget = skin && skin->type != 0 ? itemWeaponSkin : itemHeroSkin;
    Show(widget);
    if (widget) widget->ShowSkinReward(data.e_name_code);
}

void ItemReward::ShowFrame(int rarity) {
    GetBgRaritySprite(rarity);
    ShowBPBG();
}

std::string ItemReward::GetAnim(int rarity) {
    if (rarity == static_cast<int>(ItemRarity::Epic)) return "item_purple";
    if (rarity == static_cast<int>(ItemRarity::Mythical)) return "item_yellow";
    return "item_blue";
}

// Call it after SetData, which redraws without animation and would hide the rig again.
void ItemReward::ShowAnim(std::string_view animation) {
    SimpleLog::Log("Show anim", animation);
    if (!skelGraphic) return;
    Show(skelGraphic);
    skelGraphic->Set(0, animation, true);
}

void ItemReward::ShowBPBG() {
    Show(normalBg);
    Hide(battlePassBG);
}

// Bands, for example: 4 gives epic, 7 legendary, 10 mythical. A number that no line matches, such
// as -1 or 12, keeps common. The sprite is returned even when there is no frame image to set.
Sprite ItemReward::GetBgRaritySprite(int rarity) {
    Sprite sprite = bg_common;
    if (rarity == 1) sprite = bg_uncommon;
    if (rarity == 2) sprite = bg_rare;
    if (rarity >= 3 && rarity <= 5) sprite = bg_epic;
    if (rarity >= 6 && rarity <= 9) sprite = bg_legendary;
    if (rarity == 10) sprite = bg_mythical;
    // Exalted has a frame of its own, as on the gear's pictures, so that it never reads as Common.
    if (rarity == 11) sprite = bg_exalted;
    if (normalBg) normalBg->SetSprite(sprite);
    return sprite;
}

void ItemReward::ShowChecked(bool checked) {
    if (checkIcon) checkIcon->SetActive(checked);
}

// Passes the current generation by value, which ties the request to the draw that made it.
void ItemReward::LoadLater(const Ref<UiImage>& image, std::string path) {
    if (image) LoadInto(image, std::move(path), m_Generation);
}

// Takes the image and path by value, because a coroutine outlives the call that started it and
// references to the caller's variables would dangle.
Task<> ItemReward::LoadInto(Ref<UiImage> image, std::string path, int generation) {
    const Sprite sprite = co_await GameUtils::LoadImageAsync("", path);
    // For example, a picture requested in generation 5 is dropped if a redraw has made it 6
    // meanwhile. The image is tested first, so m_Generation isn't read when the image is gone.
    if (image && generation == m_Generation) image->SetSprite(sprite);
}
