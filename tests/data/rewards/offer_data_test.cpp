/*
 * Checks how reward bundles are stored, merged, scaled, listed and named. Most tests build an
 * OfferData from JSON text, run one operation and compare the text form of the result, so a
 * difference in any written field shows up. Configured rows take the path from RewardList to a
 * bundle, while ItemRewardData entries are what a bundle is broken into for display. The last test
 * does the same for BaseRewardData, the receipt of what was granted.
 */
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/json.h"
#include "foundation/util/string_utils.h"
#include "support/data_test.h"

namespace {

using OfferDataTest = DataTest;

// "type name xcount" for each entry.
std::string Describe(const std::vector<ItemRewardData>& entries) {
    std::vector<std::string> words;
    words.reserve(entries.size());
    // An entry without a display name leaves nothing between its colons, as in "equipment::2".
    for (const ItemRewardData& entry : entries)
        words.push_back(fmt::format("{}:{}:{}", EnumName(entry.type), entry.display_name_code, entry.count));
    return StringUtils::Join(words, " ");
}

TEST_F(OfferDataTest, TextFormIsFixedAndSurvivesARoundTrip) {
    OfferData offer;
    offer.gold = 7;
    offer.bp_boost = {{"atk", 2.0f}, {"hp", 1.5f}};
    // Number keys become text in JSON, so this is written as "1000" and must be read back as a
    // number.
    offer.element[1000] = 3;
    offer.equipments.push_back({.e_name_code = "Crossbow", .level = 1});
    const std::string text = offer.ToString();

    // Compares text rather than values, which also pins the order of the fields. Moving a member
    // of the struct would fail here.
    EXPECT_THAT(text, testing::StartsWith(R"({"exp":0,"gold":7,"ruby":0,"revive":0,)"));
    EXPECT_THAT(
        text,
        testing::EndsWith(
            R"("keys":{},"skins":{},"bp_boost":{"atk":2.0,"hp":1.5},"shards":{},"equipments":[{"e_name_code":"Crossbow",)"
            R"("special":0,"level":1,"rarity":-1,"key":null,"flevel":null,"select_item":false,"slot_type":null,)"
            R"("is_merge_material":false}],"material":{},"element":{"1000":3},"heroes":{},"alchemy_stones":[],)"
            R"("EnableRandom":false})"));
    // Unset members are written too, as zero, null or empty, so the number of keys does not depend
    // on the content.
    EXPECT_EQ(Json::Parse(text).Size(), 34u);
    EXPECT_EQ(*OfferData::FromString(text), offer);
    // A null map reads as an empty one and the "chests" entry leaves no trace. Only text that is
    // not valid JSON throws.
    EXPECT_EQ(*OfferData::FromString(R"({"keys":null,"chests":[1]})"), OfferData());
    EXPECT_THROW(OfferData::FromString("{"), JsonError);
}

TEST_F(OfferDataTest, MergesAndScales) {
    const auto offer =
        OfferData::FromString(R"({"gold":4,"bp_token":2,"remove_ads":1,"keys":{"gold":1},"EnableRandom":true,
        "equipments":[{"e_name_code":"A"}]})");
    offer->AddOffer(nullptr);
    offer->AddOffer(OfferData::FromString(R"({"gold":6,"bp_token":5,"keys":{"silver":2,"gold":1},"bp_boost":{"atk":0.5},
        "equipments":[{"e_name_code":"B"}]})"));
    // A negative factor changes nothing, so only the factor 3 below shows in the result.
    offer->Multiple(-2);
    offer->Multiple(3);

    // Gold is (4 + 6) * 3 = 30. The merge leaves bp_token alone, so it is 2 * 3 = 6, and
    // remove_ads stays 1 because it is not scaled. Equipment has no count, so scaling repeats the
    // merged list A, B three times. EnableRandom does not survive.
    EXPECT_EQ(offer->ToString(),
              OfferData::FromString(R"({"gold":30,"bp_token":6,"remove_ads":1,"keys":{"gold":6,"silver":6},
        "bp_boost":{"atk":1.5},"equipments":[{"e_name_code":"A"},{"e_name_code":"B"},{"e_name_code":"A"},
        {"e_name_code":"B"},{"e_name_code":"A"},{"e_name_code":"B"}]})")
                  ->ToString());

    offer->gold = 2'000'000'000;
    offer->Multiple(2);
    // Twice 2,000,000,000 does not fit an int, so the amount stops at the top instead of wrapping
    // to a negative one.
    EXPECT_EQ(offer->gold, INT_MAX);
}

TEST_F(OfferDataTest, EveryMapMergesAndScales) {
    const char* maps = R"("keys":{"gold":1},"skins":{"Ninja":1},"bp_boost":{"atk":0.5},"shards":{"Knight":1},)"
                       R"("material":{"boots":1},"element":{"2":1},"heroes":{"Mage":1})";
    // In the format string the doubled braces are literal, which puts the maps inside one JSON
    // object.
    const auto offer = OfferData::FromString(fmt::format("{{{}}}", maps));
    offer->AddOffer(OfferData::FromString(fmt::format("{{{}}}", maps)));
    offer->Multiple(2);

    // Each amount is doubled by the merge and again by the factor: 1 becomes 4, and 0.5 becomes
    // 2.0. A map left out of either operation would show a smaller number.
    EXPECT_EQ(offer->ToString(),
              OfferData::FromString(R"({"keys":{"gold":4},"skins":{"Ninja":4},"bp_boost":{"atk":2.0},)"
                                    R"("shards":{"Knight":4},"material":{"boots":4},"element":{"2":4},)"
                                    R"("heroes":{"Mage":4}})")
                  ->ToString());
}

TEST_F(OfferDataTest, CountsWhatThereIsToShow) {
    // Counts entries, not amounts: five shards of one hero count once, and a shard or material
    // held at 0 still counts. Heroes and bp_token add nothing. The last case is Knight, gold and
    // boots, so 3.
    const std::pair<const char*, int> cases[] = {{"{}", 0},
                                                 {R"({"heroes":{"Knight":1},"bp_token":5})", 0},
                                                 {R"({"shards":{"Knight":0}})", 1},
                                                 {R"({"shards":{"Knight":5},"gold":1,"material":{"boots":0}})", 3}};
    for (const auto& [text, count] : cases) EXPECT_EQ(OfferData::FromString(text)->CountItems(), count) << text;
}

TEST_F(OfferDataTest, ListsEntriesInOrderAndGroupsUnnamedItems) {
    // Gives the Knight shard its rarity, which the bundle itself does not hold.
    AddRows<DBHeroConfig>(R"({"hero_name_code":"Knight","rarity":3})");
    const auto entries = OfferData::FromString(R"({"ruby":1,"gold":2,"spin":3,"skin_button":4,"keys":{"gold":5},
        "heroes":{"Mage":0},"shards":{"Mage":0,"Knight":6},"material":{"boots":7},
        "equipments":[{"rarity":3},{"e_name_code":"A"},{"rarity":4},{"rarity":3},{"e_name_code":"A"},{"rarity":3,"special":1}],
        "alchemy_stones":[{"rarity":3},{"rarity":3}]})")
                             ->GetListItems();

    // Unnamed equipment is grouped by rarity and special, and each group stands where its first
    // member stood. The two plain pieces of rarity 3 become one entry of 2, while the special one
    // stays apart. Named pieces are never joined, so "A" appears twice. The shard at 0 is dropped,
    // but the hero at 0 is listed.
    EXPECT_EQ(
        Describe(entries),
        "shard:shard_Knight:6 equipment::2 equipment:A:1 equipment::1 equipment:A:1 equipment::1 alchemy_stone::2 "
        "material:m_boots:7 hero:hero_Mage:0 gold:gold:2 spin::3 ruby:ruby:1 key::5 skin_button:skin_button:4");
    EXPECT_EQ(entries.front().rarity, 3);
}

TEST_F(OfferDataTest, ConfiguredRowsBecomeBundles) {
    // The row below that names this item says nothing about special; the flag in the bundle comes
    // from this table.
    AddRows<DBEquipment>(R"({"name_code":"Starblade","special":1})");
    // Equal bounds make the random draw certain, so the test can expect exactly 9 gold.
    AddRows<DBGachaBox>(R"({"boxId":"Purse","item":"Gold","min":9,"max":9})");
    // A type can be a name or a number: "ruby" and "2" add up to 6. Names are case-sensitive, and
    // "Ruby" ends up as gold. A hero without a name or a key without a tokenName gives nothing,
    // while a shard without a name becomes "random", as does a material even when it has one.
    // Special equipment is raised from rarity 2 to 3, but an alchemy stone keeps its 2.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"item_type":"ruby","amount":5},{"item_type":"2","amount":1})", R"({"ruby":6})"},
        {R"({"item_type":"Ruby","amount":5})", R"({"gold":5})"},
        {R"({"item_type":"medal","amount":5},{"item_type":"hero","amount":1},{"item_type":"key","amount":1})", "{}"},
        {R"({"item_type":"shard","amount":10})", R"({"shards":{"random":10}})"},
        {R"({"item_type":"material","name_code":"boots","amount":3})", R"({"material":{"random":3}})"},
        {R"({"item_type":"key","tokenName":"gold","amount":2})", R"({"keys":{"gold":2}})"},
        {R"({"item_type":"gacha_box","name_code":"Purse"},{"item_type":"gacha_box","name_code":"None"})",
         R"({"gold":9})"},
        {R"({"item_type":"equipment","amount":2,"rarity":2,"special":1})",
         R"({"equipments":[{"special":1,"level":1,"rarity":3},{"special":1,"level":1,"rarity":3}]})"},
        {R"({"item_type":"equipment","name_code":"Starblade","amount":1,"e_slot_type":"weapon"})",
         R"({"equipments":[{"e_name_code":"Starblade","special":1,"level":1,"rarity":3,"slot_type":"weapon"}]})"},
        {R"({"item_type":"alchemy_stone","amount":1,"rarity":2,"select_item":true},{"item_type":"equipment","amount":-1})",
         R"({"alchemy_stones":[{"rarity":2,"select_item":true}]})"},
    };
    for (const auto& [rows, bundle] : cases) {
        const auto list = FromJson<RewardList>(fmt::format("[{}]", rows));
        // Both sides go through the text form, so fields that the expected bundle leaves out must
        // hold their defaults.
        EXPECT_EQ(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(list)->ToString(),
                  OfferData::FromString(bundle)->ToString())
            << rows;
    }
    // Unlike a configured row, a single entry without a name does not turn into a random shard.
    EXPECT_EQ(ItemRewardData(RewardType::shard, 10).ConvertToOfferData()->CountItems(), 0);
}

TEST_F(OfferDataTest, EntriesAreNamedByKind) {
    AddRows<DBHeroConfig>(R"({"hero_name_code":"Knight","hero_name":"Sir Aldric"})");
    AddRows<DBSkin>(R"({"name_code":"Knight_Gold","name":"skin_knight_gold","item_code":"Knight"})");
    // A skin or hero takes its name from its table row, and a hero without a row gets a general
    // text. For selectable equipment the text code is built from the rarity and the special flag,
    // here with a rarity that has no text.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"skin","e_name_code":"Knight_Gold"})", "Golden Knight"},
        {R"({"type":"hero","e_name_code":"Knight"})", "Sir Aldric"},
        {R"({"type":"hero","e_name_code":"Nobody"})", "New hero"},
        {R"({"type":"equipment","select_item":true,"rarity":77,"special":1})", "equipment_select_77_S"},
        {R"({"type":"key","tokenName":"bone"})", "key_bone"},
        {R"({"type":"material","e_name_code":"boots"})", "Boots Scroll"},
        {R"({"type":"material"})", "Random Scroll"},
        {R"({"type":"alchemy_stone"})", "mystery stone"},
        {R"({"type":"skin_button"})", ""},
        {R"({"type":50})", ""}};
    for (const auto& [entry, name] : cases) EXPECT_EQ(FromJson<ItemRewardData>(entry).GetRewardName(), name) << entry;
    // The match is exact, so the two entries with an empty name must not log anything.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Missing text: Default/equipment_select_77_S", "Missing text: Currency/key_bone"))
        << "a name without a text is shown as its code, and logged";
}

TEST_F(OfferDataTest, ReceiptsAddUpAndShowSkinsEitherWay) {
    const auto levelUp = MakeShared<BaseRewardData>();
    levelUp->gold = 5;
    levelUp->level_up_rewards->ruby = 20;
    levelUp->chest_S_select_rarity["Epic"] = 1;
    levelUp->equipments.push_back(MakeShared<DBPlayerEquipmentItem>());
    levelUp->equipments[0]->e_name_code = "merge_material_boots";

    const auto total = MakeShared<BaseRewardData>();
    // The merge has to cope with a missing nested reward and still bring over the 20 rubies.
    total->level_up_rewards = nullptr;
    // Eight skin pieces were granted but none kept, and 16 buttons were paid instead. The two
    // result types below show one side of this each.
    total->skins["Ember"] = 8;
    total->skins_result["Ember"] = 0;
    total->skin_button_converted = 16;
    total->AddReward(levelUp);

    EXPECT_EQ(total->level_up_rewards->ruby, 20);
    const auto entries = BaseRewardData::GetListItemRewardData(total, RewardResultType::Original);
    // The level-up rubies are not in the list, although the merge kept them. The first entry is
    // the S chest, shown as special equipment of rarity 3.
    ASSERT_EQ(Describe(entries), "equipment::1 equipment:merge_material_boots:1 gold:gold:5 skin:Ember:8");
    EXPECT_TRUE(entries[0].IsConsumableItem() && entries[0].special == 1 && entries[0].rarity == 3);
    // The slot comes from the end of the item's name, since the test never sets it.
    EXPECT_EQ(entries[1].e_slot_type, "boots");
    EXPECT_THAT(Describe(BaseRewardData::GetListItemRewardData(total, RewardResultType::Converted)),
                testing::EndsWith("gold:gold:5 skin_button:skin_button:16"));
}

}  // namespace
