// Every perk the game ships, on each card that shows its texts, in each language: its name, each level's description
// as the card shows it and the long description of its info panel all read whole, shrunk or wrapped but never cut
// short; and each card shows the perk's picture. The cards are drawn in canvas units, which are the same on every
// screen shape. A new card adds a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/catalogue/perks/perks.h"
#include "engine/render/backend/picture.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"
#include "platform/translations.h"
#include "run/perks/perk_rules.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A label that shows, and what it stands for.
struct CardText {
    std::string what;
    UiLabel& label;
};

// Makes a card in a holder of its own, and fills it with a perk at a level, giving the texts that show.
struct Card {
    const char* name;
    std::function<std::vector<CardText>(Node& holder, const Shared<PerkModel>& perk, int level)> show;
};

// The offer card reads the level that a pick reaches from the perks owned.
std::vector<CardText> ShowOfferCard(Node& holder, const Shared<PerkModel>& perk, int level) {
    GameDataManager& run = GameDataManager::getInstance();
    PerkList& owned = perk->m_Category == PerkCategory::PassiveSkill ? run.m_ListPassivePerks : run.m_ListPerks;
    owned.clear();
    if (level > 1) {
        const Shared<PerkModel> copy = perk->Clone();
        copy->currentStacking = level - 1;
        owned.push_back(copy);
    }
    auto& card = Prefab<ItemPerk>::Load(ItemPerk::kTemplate).Instantiate({.parent = &holder});
    card.SetPerk(perk, true, 0, 1);
    std::vector<CardText> shown{{"name", *card.m_LbPerkName}, {"description", *card.m_LbPerkInfo}};
    owned.clear();
    return shown;
}

std::vector<CardText> ShowInfoOfOfferCard(Node& holder, const Shared<PerkModel>& perk, int) {
    auto& card = Prefab<ItemPerk>::Load(ItemPerk::kTemplate).Instantiate({.parent = &holder});
    card.SetPerk(perk, true, 0, 1);
    card.ShowInfo(true);
    return {{"info", *card.m_LbPerkInfo}};
}

// The wheel's winnings read the level that the perk has come to.
std::vector<CardText> ShowWheelCard(Node& holder, const Shared<PerkModel>& perk, int level) {
    auto& card = Prefab<LuckyWheelResult>::Load(LuckyWheelResult::kTemplate).Instantiate({.parent = &holder});
    const Shared<PerkModel> won = perk->Clone();
    won->currentStacking = level;
    card.SetPerk(won, 1);
    return {{"name", *card.m_LbPerkName}, {"description", *card.m_LbPerkInfo}};
}

std::vector<CardText> ShowInfoOfWheelCard(Node& holder, const Shared<PerkModel>& perk, int) {
    auto& card = Prefab<LuckyWheelResult>::Load(LuckyWheelResult::kTemplate).Instantiate({.parent = &holder});
    const Shared<PerkModel> won = perk->Clone();
    won->currentStacking = 1;
    card.SetPerk(won, 1);
    card.ShowInfo(true);
    return {{"info", *card.m_LbPerkDesc}};
}

struct Row {
    Card card;
    bool levels;  // whether a levelled perk shows each level's own text
    const char* language;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.card.name << " " << row.language;
}

const Row kRows[] = {
    {{"offer card", ShowOfferCard}, true, "en"},
    {{"offer card", ShowOfferCard}, true, "pt"},
    {{"offer card's info", ShowInfoOfOfferCard}, false, "en"},
    {{"offer card's info", ShowInfoOfOfferCard}, false, "pt"},
    {{"wheel's winnings", ShowWheelCard}, true, "en"},
    {{"wheel's winnings", ShowWheelCard}, true, "pt"},
    {{"wheel's winnings' info", ShowInfoOfWheelCard}, false, "en"},
    {{"wheel's winnings' info", ShowInfoOfWheelCard}, false, "pt"},
};

class PerkTextsTest : public WithUi<ShippedDataTest>, public ::testing::WithParamInterface<Row> {
protected:
    ~PerkTextsTest() override { Services::Get<Translations>().SetLanguage("en"); }
};

// A perk that the card shows level by level: a weapon, an active skill or a passive skill, but not an evolution.
bool HasLevels(const PerkModel& perk) {
    return (PerkRules::IsActive(perk) && !PerkRules::IsEvolution(perk)) ||
           perk.m_Category == PerkCategory::PassiveSkill;
}

TEST_P(PerkTextsTest, EveryPerkReadsWholeOnTheCard) {
    const Row& row = GetParam();
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage(row.language));
    Ref<Node> holder;
    kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600).Over(kit::Anchor::Center).Into(holder));
    std::string cut;
    int perks = 0;
    for (const Shared<DBPerk>& dbRow : DBHelper::GetListDBPerks()) {
        const Shared<PerkModel> perk = DBHelper::GetPerkModelFromDB(*dbRow);
        // Gear brings its own skill and a hero has its own: no card offers them.
        if (perk->m_IsFromEquipment || perk->m_IsHeroUnique) continue;
        ++perks;
        const int last = row.levels && HasLevels(*perk) ? ItemPerk::kStars : 1;
        for (int level = 1; level <= last; ++level) {
            for (Node* child : holder->Children()) child->Destroy();
            RunFrames();
            for (const CardText& shown : row.card.show(*holder, perk, level)) {
                UiRect::RebuildLayout();
                const TextLayout& lines = shown.label.Lines();
                if (lines.Fits() && !lines.Shortened()) continue;
                cut += fmt::format("\n  {} {} (level {}): \"{}\" reads \"{}\"", perk->m_NameCode, shown.what, level,
                                   shown.label.Text(), lines.SetText());
            }
        }
    }
    EXPECT_GT(perks, 40);
    EXPECT_TRUE(cut.empty()) << row.language << ", on the " << row.card.name << ", cut short:" << cut;
}

INSTANTIATE_TEST_SUITE_P(EveryCard, PerkTextsTest, ::testing::ValuesIn(kRows));

// Makes a card in a holder of its own, and fills it with a perk, giving the picture that shows.
struct PictureCard {
    const char* name;
    std::function<Sprite(Node& holder, const Shared<PerkModel>& perk)> show;
};

void PrintTo(const PictureCard& card, std::ostream* out) {
    *out << card.name;
}

const PictureCard kPictureCards[] = {
    {"offer card",
     [](Node& holder, const Shared<PerkModel>& perk) {
         auto& card = Prefab<ItemPerk>::Load(ItemPerk::kTemplate).Instantiate({.parent = &holder});
         card.SetPerk(perk, true, 0, 1);
         return card.m_ImgMask->GetSprite();
     }},
    {"wheel's winnings",
     [](Node& holder, const Shared<PerkModel>& perk) {
         auto& card = Prefab<LuckyWheelResult>::Load(LuckyWheelResult::kTemplate).Instantiate({.parent = &holder});
         const Shared<PerkModel> won = perk->Clone();
         won->currentStacking = 1;
         card.SetPerk(won, 1);
         return card.m_ImgPerk->GetSprite();
     }},
};

class PerkPicturesTest : public WithUi<ShippedDataTest>, public ::testing::WithParamInterface<PictureCard> {};

// Whether any pixel of the sprite is drawn.
bool Draws(Sprite sprite) {
    const Picture& picture = *sprite.GetPicture();
    const Bitmap pixels = picture.drawing ? picture.drawing->Rasterize(32, 32, picture.group) : picture.bitmap;
    return std::ranges::any_of(pixels.pixels, &Pixel::a);
}

// Those of the worlds not yet reached as well: a card never shows a blank picture.
TEST_P(PerkPicturesTest, EveryPerkShowsItsPictureOnTheCard) {
    Ref<Node> holder;
    kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600).Over(kit::Anchor::Center).Into(holder));
    std::string empty;
    int perks = 0;
    for (const Shared<DBPerk>& dbRow : DBHelper::GetListDBPerks()) {
        const Shared<PerkModel> perk = DBHelper::GetPerkModelFromDB(*dbRow);
        if (perk->m_IsFromEquipment || perk->m_IsHeroUnique) continue;
        ++perks;
        for (Node* child : holder->Children()) child->Destroy();
        RunFrames();
        const Sprite picture = GetParam().show(*holder, perk);
        if (!picture || !Draws(picture)) empty += " " + perk->m_NameCode;
    }
    EXPECT_GT(perks, 40);
    EXPECT_TRUE(empty.empty()) << "on the " << GetParam().name << ", no picture:" << empty;
}

INSTANTIATE_TEST_SUITE_P(EveryCard, PerkPicturesTest, ::testing::ValuesIn(kPictureCards));

}  // namespace
