// The item slots as every screen places them: a square that fills whatever room it is given.

#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/slot_views.h"

using namespace kit;
using namespace SlotViews;

namespace {

constexpr std::string_view kRanks = "Images/UI/Rank/";

Sprite RankSprite(std::string_view name) {
    return Sprite::Load(std::string(kRanks) + std::string(name));
}

template <class Slot>
void LoadRankSprites(Slot& slot) {
    slot._RankEpic = RankSprite("rank_epic");
    slot._RankLegendary = RankSprite("rank_legendary");
    slot._EpicBorder = RankSprite("border_epic");
    slot._LegendaryBorder = RankSprite("border_legendary");
}

View Level() {
    return Text().Named("Level").FontSize(font::kSmall).Height(26).FillWidth(6).At(Anchor::Bottom, {0, 4});
}

// A small picture on the slot that the game shows when it applies.
View Mark(std::string_view image, std::string_view name, float size, Anchor corner, Vec2 offset) {
    return Image(image).Named(name).Size(size).Over(corner, offset).Hidden();
}

// The bottom of every slot: the button, the frame and ground by rarity, the selection and the outline.
template <class Slot>
Views SlotGround(Slot& slot) {
    return {View("Button").Cover().OnTap(slot, &Slot::ClickSlot).Into(slot.itemButton),
            Image().Named("Frame").Cover().Into(slot.imgRarity), Image().Named("Ground").Cover().Hidden().Into(slot.bg),
            Image().Named("Selected").Cover().Hidden().Into(slot.bgSelected),
            Tinted(shapes::kOutline, Color::Hex(0xffffff, 0.2f)).Named("Outline").Cover(7).Into(slot.imgOutline)};
}

// Over the picture: the border of elite items and the badge of the item's kind.
template <class Slot>
Views KindBadge(Slot& slot) {
    return {Image().Named("EliteBorder").Cover().Hidden().Into(slot.eliteBorder),
            CornerBadge("TypeBadge", Anchor::TopLeft).Into(slot.bgIconType).Into(slot.imgIconType, "Icon")};
}

// On top of every slot: the power-up arrow, the tick of what can be worn (on the corner the slot chooses), the new
// label and the rank badge.
template <class Slot>
Views SlotMarks(Slot& slot, Anchor equipCorner, Vec2 equipOffset) {
    return {Mark(icons::kUp, "PowerUp", 30, Anchor::TopRight, {-10, -10}).Into(slot.iconPowerUp),
            Mark(icons::kCheck, "CanEquip", 30, equipCorner, equipOffset).Into(slot.iconEquip),
            Tag("NEW").Over(Anchor::TopRight, {-14, -4}).Hidden().Into(slot.iconNewLb),
            RankBadge().Hidden().Into(slot.iconRank).Into(slot.rankLevel, "Digit")};
}

void BuildBasicSlotItem(BasicSlotItem& slot) {
    LoadRankSprites(slot);
    Compose(slot, View("BasicSlotItem")
                      .Size(104)
                      .Add(SlotGround(slot),
                           Inset(Tinted(shapes::kCircle, Color::Hex(0x23182e, 0.5f)), 0.16f, 0.84f)
                               .Named("MergeGround")
                               .Hidden()
                               .Into(slot.imgMergeMaterialBG),
                           Art("MergeToken", 0.24f).Hidden().Into(slot.imgMergeMaterial),
                           Art("Gear").Into(slot.imgGear), Art("Weapon").Hidden().Into(slot.imgWeapon), KindBadge(slot),
                           Mark("Images/UI/Marks/mark_s", "MarkS", 36, Anchor::TopRight, {-10, -10}).Into(slot.iconS),
                           SlotMarks(slot, Anchor::BottomRight, {-10, 10}),
                           View("LevelHolder").Cover().Add(Level().Into(slot.txtLevel)).Into(slot.levelHolder)));
}
GV_TEMPLATE("Prefabs/UI/Items/BasicSlotItem", BuildBasicSlotItem);

void BuildAlchemySlotItem(AlchemySlotItem& slot) {
    LoadRankSprites(slot);
    Compose(slot, View("AlchemySlotItem")
                      .Size(104)
                      .Add(SlotGround(slot), Art("Stone", 0.16f).Into(slot.imgStone), KindBadge(slot),
                           Tinted(shapes::kCircle, Color::White())
                               .Named("PerkBadge")
                               .Size(40)
                               .Over(Anchor::BottomRight, {-12, 12})
                               .Add(Inset(View("Perk"), 0.12f, 0.88f).Into(slot.m_PerkContainer))
                               .Into(slot.bgPerk),
                           SlotMarks(slot, Anchor::TopRight, {-10, -10})));
}
GV_TEMPLATE("Prefabs/UI/Items/AlchemySlotItem", BuildAlchemySlotItem);

}  // namespace
