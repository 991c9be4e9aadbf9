/*
 * Searches the shipped templates, rows and files for names that lead to no picture, text or other
 * asset. Template checks build a prototype, gather the errors this raised and then look through
 * its labels for untranslated codes. Row checks send the names in each table through the GameUtils
 * loaders or Sprite::Find and collect those that yield no sprite. The file name check walks the
 * assets folder directly and uses no fixture.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/packaged_rows.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skinable_item.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/worlds/db_map_design.h"
#include "data/store/tables.h"
#include "engine/assets/package.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/localize_text.h"
#include "support/data_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pictures, rigs and sounds are looked up by name, and one that is not there shows or plays nothing.
class ShippedAssets : public ShippedDataTest {
protected:
    // What the template names and cannot find: each picture, rig or sound that its builder asks for, and each text
    // that it would show as a bare name code, having no translation and no words of its own.
    std::vector<std::string> LacksOf(const Template& source) {
        // Prototype() has to come before TakeErrors(): what the builder asks for in vain is
        // reported as errors, and these form the start of the list.
        Node& root = source.Prototype();
        std::vector<std::string> lacks = TakeErrors();
        BareTerms<UiLabel>(root, lacks);
        BareTerms<TextRenderer>(root, lacks);
        return lacks;
    }

private:
    // The two label types name their getters differently; these overloads let BareTerms read both.
    static const std::string& Words(const UiLabel& label) { return label.Text(); }
    static const std::string& Words(const TextRenderer& text) { return text.GetText(); }

    template <class Label>
    static void BareTerms(Node& root, std::vector<std::string>& lacks) {
        // Inactive nodes are included, because a label hidden in the prototype may be shown later.
        for (const Ref<LocalizeLabel<Label>>& text : root.GetAllInChildren<LocalizeLabel<Label>>(Inactive::Include)) {
            const std::string& own = Words(text->GetNode().template Require<Label>());
            // Text that differs from the name code is the label's own and can be shown without a
            // translation, as with "Its own words" below. Empty text, or text equal to the code,
            // still needs one.
            if (!own.empty() && own != text->m_NameCode) continue;
            // The empty default makes an absent translation come back as an empty string, which
            // can be told from a found one.
            if (LanguageUtils::GetLocalizeString(text->m_NameCode, "", text->m_Category).empty())
                lacks.push_back(fmt::format("no text {} in {}", text->m_NameCode, EnumName(text->m_Category)));
        }
    }
};

TEST_F(ShippedAssets, EveryTemplateFindsWhatItDrawsPlaysAndSays) {
    // A template with known gaps proves that the search can find something. Its picture and its
    // empty label must be reported; the titled label has no translation either, but has words of
    // its own and must not be.
    Templates::Register("Checks/Lacking", [](Node& root) {
        root.Add<SpriteRenderer>("Nowhere/Drawn", 0);
        Node& label = root.AddChild("Label");
        label.Add<UiLabel>();
        label.Add<LocalizeText>("never_written", LanguageCategory::Common);
        Node& titled = root.AddChild("Titled");
        titled.Add<UiLabel>().SetText("Its own words");
        titled.Add<LocalizeText>("never_written_either", LanguageCategory::Common);
    });
    EXPECT_THAT(LacksOf(*Templates::Find("Checks/Lacking")),
                ElementsAre(HasSubstr("picture Nowhere/Drawn"), "no text never_written in Common"));

    const std::vector<const Template*> all = Templates::All();
    // Guards against a pass that means nothing: with few or no templates registered, the loop
    // below would find no fault.
    ASSERT_GT(all.size(), 300u);
    for (const Template* source : all) {
        // The template registered above lacks things on purpose and is still in the list, so it is
        // passed over.
        if (source->Path().starts_with("Checks/")) continue;
        for (const std::string& lack : LacksOf(*source)) ADD_FAILURE() << source->Path() << ": " << lack;
    }
}

// Rows name their pictures by their name codes, and a map's details are drawn while it grows, long after its templates
// were built.
TEST_F(ShippedAssets, EveryPictureThatARowNamesIsDrawn) {
    std::vector<std::string> missing;
    // Notes the description of a sprite that was not found instead of failing at once, so one run
    // lists all the gaps together. The view may point at a temporary string, which lives until the
    // call ends; emplace_back makes a copy of it.
    const auto expect = [&](Sprite sprite, std::string_view what) {
        if (!sprite) missing.emplace_back(what);
    };
    for (const auto& row : DBHelper::GetListEquipment()) {
        expect(row->type == "weapon" ? GameUtils::LoadWeaponSprite(row->name_code, false, false, false)
                                     : GameUtils::LoadEquipmentImage(row->name_code, false, false),
               "gear " + row->name_code);
    }
    for (const auto& row : DBHelper::GetListHeroConfigs())
        expect(GameUtils::LoadHeroAva(row->hero_name_code), "hero " + row->hero_name_code);
    for (const auto& row : DBHelper::GetList<DBSkin>()) {
        expect(row->type == static_cast<int>(SkinItemType::Weapon)
                   ? GameUtils::LoadWeaponImageWithSkin(row->item_code, row->skin_name)
                   : GameUtils::LoadHeroSkinAva(*row),
               "skin " + row->name_code);
    }
    for (const auto& row : DBHelper::GetListAlchemyStones())
        expect(GameUtils::LoadAlchemyStoneImage(row->name_code, ItemRarity::Common), "stone " + row->name_code);

    // Map designs are read straight from the packaged table, not through DBHelper like the rows
    // above.
    const std::vector<DBMapDesign> designs = ReadPackagedRows<DBMapDesign>("tables/DBMapDesign");
    ASSERT_GE(designs.size(), 3u);
    for (const DBMapDesign& design : designs) {
        EXPECT_FALSE(design.ground.empty()) << design.name_code;
        // A copy, since the other pictures of the design are appended to it. An empty outside or
        // border is left out, while an empty ground has already failed the check above.
        std::vector<std::string> pictures = design.scenery;
        for (const std::string* picture : {&design.ground, &design.outside, &design.border})
            if (!picture->empty()) pictures.push_back(*picture);
        for (const std::string& picture : pictures) expect(Sprite::Find(picture), design.name_code + " " + picture);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace

namespace {

// Names are looked up with case ignored, so two files whose names differ only in case would be one picture, and which
// one shows would be chance.
TEST(ShippedAssetNames, NoTwoFilesDifferOnlyInCase) {
    std::map<std::string, std::string> seen;
    const std::filesystem::path assets = Package::Folder() / "assets";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        // The folder stays in the name but the extension goes, so "a/Icon.png" and "a/icon.jpg"
        // clash, while "a/icon" and "b/icon" do not.
        const std::string name = std::filesystem::relative(entry.path(), assets).replace_extension().string();
        std::string key = name;
        // std::tolower is undefined for negative values other than EOF, which bytes beyond ASCII
        // can be as plain char; hence the unsigned parameter.
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        // emplace leaves an existing entry alone, so on a clash `fresh` is false and `first` still
        // holds the earlier file's name for the message.
        const auto [first, fresh] = seen.emplace(key, name);
        EXPECT_TRUE(fresh) << name << " and " << first->second;
    }
}

}  // namespace
