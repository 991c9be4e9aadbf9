/*
 * Checks which picture or prefab the loaders pick when the preferred one is missing. A test first
 * draws or registers just the assets it wants to exist, then compares the loader's answer with a
 * direct lookup by path. What is left out matters as much as what is drawn, because the gaps are
 * what force the fallbacks.
 */
#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/equipment_type.h"
#include "data/enums/game_mode.h"
#include "data/enums/item_rarity.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/loaders/templates.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/data_test.h"

using namespace GameUtils;

namespace {

class Loaders : public DataTest {
protected:
    // Writes a tiny SVG for each path under the folder's art directory and mounts the folder
    // afterwards, so it has to run before any lookup in the test.
    void Draw(std::initializer_list<const char*> pictures) {
        for (const char* path : pictures) {
            Files::WriteAtomically(m_Art.Path() / "art" / (std::string(path) + ".svg"),
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" )"
                                   R"(height="4"/></svg>)");
        }
        Package::MountFolder(m_Art.Path());
    }

    static WeaponModel Weapon(const char* nameCode, ItemRarity rarity) {
        WeaponModel weapon;
        weapon.m_NameCode = nameCode;
        weapon.m_Rarity = rarity;
        return weapon;
    }

    // Holds the drawn files and belongs to the fixture, so they stay on disk for as long as the
    // test reads them.
    DataFolder m_Art;
};

TEST_F(Loaders, PicturesOfRaritiesShareTheirStepsPicture) {
    Draw({"Images/Frame/img_materialbox_bg_4", "Images/Frame/img_materialbox_bg_3", "Images/Frame/bg_slot_item",
          "Images/Alchemy/Gem/ruby_epic", "Images/Alchemy/Gem/ruby_legendary"});
    const auto frame = [](const char* name) { return Sprite::Find(std::string("Images/Frame/") + name); };
    // The picture's number does not equal the rarity: 1 takes the picture ending in 4 and 2 the
    // one ending in 3. Values outside the range, such as 0, 11 and -1, get the plain slot.
    EXPECT_EQ(LoadImageItemByRarity(1), frame("img_materialbox_bg_4"));
    EXPECT_EQ(LoadImageItemByRarity(2), frame("img_materialbox_bg_3"));
    for (const int other : {0, 11, -1}) EXPECT_EQ(LoadImageItemByRarity(other), frame("bg_slot_item")) << other;

    // Epic_2 has no file of its own and takes the picture of Epic.
    EXPECT_EQ(LoadAlchemyStoneImage("ruby", ItemRarity::Epic_2), Sprite::Find("Images/Alchemy/Gem/ruby_epic"));
    EXPECT_EQ(LoadAlchemyStoneImage("ruby", ItemRarity::Legendary_2),
              Sprite::Find("Images/Alchemy/Gem/ruby_legendary"));
    // No mythical ruby was drawn, and the result is empty instead of a lower rarity's stone.
    EXPECT_FALSE(LoadAlchemyStoneImage("ruby", ItemRarity::Mythical));
}

TEST_F(Loaders, AWeaponTriesItsGrandPictureThenItsOwnThenTheDefault) {
    Draw({"Images/Equipment/Weapon/Bow_2", "Images/Equipment/Weapon/Bow", "Images/Equipment/Weapon/Sword",
          "Images/Equipment/Weapon/CrossbowIg", "Images/Equipment/Gear/Crossbow"});
    const auto weapon = [](const char* name) { return Sprite::Find(std::string("Images/Equipment/Weapon/") + name); };
    // Epic asks for the grand picture, Bow_2, while Rare goes straight to Bow. Sword has no
    // Sword_2, so its Epic falls back to Sword.
    EXPECT_EQ(LoadWeaponSprite(Weapon("Bow", ItemRarity::Epic), false), weapon("Bow_2"));
    EXPECT_EQ(LoadWeaponSprite(Weapon("Bow", ItemRarity::Rare), false), weapon("Bow"));
    EXPECT_EQ(LoadWeaponSprite(Weapon("Sword", ItemRarity::Epic), false), weapon("Sword"));
    // The lower-case name code is matched to a picture with a different name, CrossbowIg.
    EXPECT_EQ(LoadWeaponSprite(Weapon("crossbow", ItemRarity::Common), false), weapon("CrossbowIg"));
    // No Axe was drawn at all, so the last argument decides: true yields the default picture from
    // the Gear folder, false yields nothing.
    EXPECT_EQ(LoadWeaponSprite(Weapon("Axe", ItemRarity::Epic), true), Sprite::Find("Images/Equipment/Gear/Crossbow"));
    EXPECT_FALSE(LoadWeaponSprite(Weapon("Axe", ItemRarity::Epic), false));
    EXPECT_EQ(LoadWeaponSprite("Bow", false, true, true), weapon("Bow")) << "a special weapon has no grand picture";
}

TEST_F(Loaders, TheDefaultGearIsOnlyMissedWhenTheGearsOwnPictureIs) {
    Draw({"Images/Gears/Helm"});
    UiImage& found = Node::Create("Found").Add<UiImage>();
    LoadGearImage(found.GetNode(), "Helm", GearType::Helmet);
    EXPECT_EQ(found.GetSprite(), Sprite::Find("Images/Gears/Helm"));
    // The default gear was not drawn either, so looking it up before it is needed would already
    // have recorded an error here.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    UiImage& missing = Node::Create("Missing").Add<UiImage>();
    LoadGearImage(missing.GetNode(), "Visor", GearType::Helmet);
    // With both the Visor and the default absent, one error is recorded, and it names the gear
    // type and not the missing picture.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Default Gear missing - Helmet")));
}

TEST_F(Loaders, SkinsAndDefenseMapsFallBackOnThePlainTemplates) {
    for (const char* path :
         {"Prefabs/GamePlay/Characters/Boss/Dragon", "Prefabs/GamePlay/Characters/Boss/Dragon_Ice",
          "LevelDesign/Level/Event/EventSpin/Harvest/Map1", "LevelDesign/Level/Event/EventSpin/Harvest/Map2"}) {
        Templates::Register(path, [](Node&) {});
    }
    const auto find = [](const char* path) { return Prefab<>::Find(path); };
    // A skin is joined to the boss's name with an underscore. Dragon_Ice is registered and found;
    // Dragon_Fire is not, so the plain Dragon is used.
    EXPECT_EQ(LoadPrefabBoss("Dragon", "Ice"), find("Prefabs/GamePlay/Characters/Boss/Dragon_Ice"));
    EXPECT_EQ(LoadPrefabBoss("Dragon", "Fire"), find("Prefabs/GamePlay/Characters/Boss/Dragon"));
    EXPECT_EQ(LoadPrefabBoss("Dragon"), find("Prefabs/GamePlay/Characters/Boss/Dragon"));

    // Only the plain Map1 and Map2 are registered, so asking in Defense mode has to end at these
    // same templates, for one map as for the whole list.
    EXPECT_EQ(LoadMapEventSpin("Harvest", 2, PlayType::Defense),
              find("LevelDesign/Level/Event/EventSpin/Harvest/Map2"));
    EXPECT_EQ(LoadMapsEventSpin("Harvest", PlayType::Defense).size(), 2u);
    EXPECT_TRUE(LoadMapsEventSpin("", PlayType::Standard).empty());
    EXPECT_FALSE(LoadMapEventSpin("", 1, PlayType::Standard));
}

}  // namespace
