/*
 * Pins the exact text, colours and bytes that the shared helpers return, with tests grouped by
 * family: numbers, strings, collections, colours, labels and encodings. Most tests walk a table of
 * inputs and expected results, so a new edge case is usually one more row. No fixture is used, and
 * no test relies on what another left behind. The encodings test also feeds one helper's output
 * into the next, which checks that they agree with each other.
 */
#include <gmock/gmock.h>

#include "data/enums/equipment_type.h"
#include "data/enums/mission_difficulty.h"
#include "foundation/text/number_format.h"
#include "foundation/util/collections.h"
#include "foundation/util/colors.h"
#include "foundation/util/encodings.h"
#include "foundation/util/materials.h"
#include "foundation/util/string_utils.h"
#include "platform/crypto.h"

using testing::ElementsAre;

TEST(NumberFormat, ShortensAndCutsNumbers) {
    // The flag chooses between rounding and cutting below a thousand: 999.6 is cut to 999 without
    // it. Rounding sends halves to the even neighbour (2.5 to 2, 3.5 to 4) and comes before the
    // suffix is chosen, so 999.6 turns into 1.00 K. With a suffix the two decimals are cut in
    // either mode: 12345 gives 12.34, and 1050000 gives 1.04 because 1.05 in single precision lies
    // just below 1.05.
    const std::tuple<float, bool, const char*> cases[] = {
        {0, true, "0"},           {2.5f, true, "2"},          {3.5f, true, "4"},         {999.6f, false, "999"},
        {999.6f, true, "1.00 K"}, {-500, true, "500"},        {-1500, true, "-1.50 K"},  {1009, true, "1.00 K"},
        {12345, true, "12.34 K"}, {987654, true, "987.65 K"}, {1050000, true, "1.04 M"}, {2.5e15f, true, "2.50 AA"},
        {-2.5f, true, "2"},       {1000, false, "1.00 K"},    {2.5e6f, false, "2.50 M"},
    };
    for (const auto& [number, round, expected] : cases) EXPECT_EQ(NumberHelper::FormatNumber(number, round), expected);

    // Seconds are cut, not rounded, so 599.9 stays at 09:59. 5000 seconds would be 83:20 but reads
    // 60:00.
    const std::pair<float, const char*> times[] = {{5, "00:05"}, {75, "01:15"}, {599.9f, "09:59"}, {5000, "60:00"}};
    for (const auto& [seconds, expected] : times) EXPECT_EQ(NumberHelper::FormatNumberToTime(seconds), expected);
    EXPECT_EQ(NumberHelper::FormatEnemiesNumber(989), "Enemies: 989");
    // 989 is the last count written exactly; from 990 the text stays at the cap with a plus.
    EXPECT_EQ(NumberHelper::FormatEnemiesNumber(990), "Enemies: 990+");
    EXPECT_EQ(NumberHelper::FormatFPSNumber(58, 60), "58/60");
    EXPECT_EQ(NumberHelper::FormatFPSNumber(1000, 60), "/60");
}

TEST(NumberFormat, AbbreviatesAmountsFromAHundredThousand) {
    // Below 100000 the amount keeps its decimals and gets no suffix. Above that it is cut to whole
    // units, so 999999999 gives 999M and does not round up to 1000M.
    const std::pair<double, const char*> cases[] = {{1234.5, "1234.5"}, {99999, "99999"},    {100000, "100K"},
                                                    {-250000, "-250K"}, {999999999, "999M"}, {1e9, "1B"}};
    for (const auto& [amount, expected] : cases) EXPECT_EQ(AbbrevationUtils::AbbreviateNumber(amount), expected);
}

TEST(StringUtils, ComparesNameCodes) {
    // The last argument makes the comparison ignore case. It also makes a space equal to a dash,
    // since both fold to a dash in the table below, while accented letters must match byte for
    // byte.
    EXPECT_FALSE(StringUtils::CompareStringAlphabet("Crossbow", "crossbow", false));
    EXPECT_TRUE(StringUtils::CompareStringAlphabet("Crossbow a", "crossbow-A", true));
    EXPECT_FALSE(StringUtils::CompareStringAlphabet("é", "è", true));
    EXPECT_TRUE(StringUtils::CompareStringAlphabet("", "", true));
    EXPECT_FALSE(StringUtils::CompareStringAlphabet("ab", "abc", true));

    // Each row holds the input, its lower form and its upper form. Spaces, quotes, the backslash
    // and control characters become a dash; the underscore and bytes outside ASCII pass through
    // unchanged.
    const std::tuple<char, char, char> mappings[] = {
        {'Q', 'q', 'Q'},  {'q', 'q', 'Q'},    {' ', '-', '-'},  {'"', '-', '-'}, {'\'', '-', '-'},
        {'\\', '-', '-'}, {'\x7f', '-', '-'}, {'\t', '-', '-'}, {'_', '_', '_'}, {'\xe9', '\xe9', '\xe9'}};
    for (const auto& [c, lower, upper] : mappings) {
        // The code is printed as a number because a tab or a control character would be unreadable
        // in a failure message.
        EXPECT_EQ(StringUtils::ToLowerFastAlphabet(c), lower) << int(c);
        EXPECT_EQ(StringUtils::ToUpperFastAlphabet(c), upper) << int(c);
    }
}

TEST(StringUtils, ReadsAndWritesNumbersAndPatterns) {
    EXPECT_EQ(StringUtils::TryParseInt(" +12 "), 12);
    // The last text is a well-formed number, but it is beyond the 2147483647 that a 32-bit int can
    // hold.
    for (const char* text : {"", "12x", "1.5", "+-1", "3000000000"})
        EXPECT_FALSE(StringUtils::TryParseInt(text)) << text;
    EXPECT_EQ(StringUtils::TryParseFloat("1,234.5"), 1234.5f);
    EXPECT_FALSE(StringUtils::TryParseFloat("nan"));
    // An inserted argument is not scanned again, so the "{0}" put in for {1} survives.
    // Placeholders without an argument and a brace that is never closed are copied as they stand.
    EXPECT_EQ(StringUtils::Format("{1}: +{0}% {x} {2} {", 0.3f * 100, "{0}"), "{0}: +30% {x} {2} {");
    // Empty pieces are kept, including the one after the trailing comma, so the count is one more
    // than the number of separators.
    EXPECT_THAT(StringUtils::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(StringCase::FirstCharToUpper("élan vital"), "Élan vital");
    // The byte \xff cannot occur in UTF-8. It and the x after it come back unchanged, while the
    // accented letters before it are raised as whole characters.
    EXPECT_EQ(StringCase::ToCapitals("ação \xff x"), "AÇÃO \xff x");
    EXPECT_EQ(StringUtils::ToUpper("Sem conexão!"), "SEM CONEXÃO!");
    EXPECT_EQ(StringUtils::ToUpper("a-b_c9"), "A-B_C9");
}

TEST(Collections, MergeAndTakeLast) {
    std::map<std::string, int> stats{{"hp", 1}};
    // AddRangeNewOnly leaves hp at 1 and adds atk as 3; AddRange then overwrites atk with 4.
    MyUtils::AddRangeNewOnly(stats, {{"hp", 2}, {"atk", 3}});
    MyUtils::AddRange(stats, {{"atk", 4}});
    EXPECT_EQ(stats, (std::map<std::string, int>{{"hp", 1}, {"atk", 4}}));
    EXPECT_THAT(TakeLast(std::vector{1, 2, 3}, 2), ElementsAre(2, 3));
    // Asking for more items than there are gives all of them, without padding.
    EXPECT_THAT(TakeLast(std::vector{1}, 5), ElementsAre(1));
    EXPECT_THAT(TakeLast(std::vector{1, 2}, 0), testing::IsEmpty());
    EXPECT_EQ(GetOrDefault(stats, "dodge", 7), 7);
    EXPECT_EQ(GetOrDefault(stats, "atk", 7), 4);

    // An empty list and a single item must survive the shuffle too. The order of the longer list
    // is random, so only its contents are compared.
    std::vector<int> none, one{5}, many{1, 2, 3, 4, 5, 6};
    MyUtils::MixRandom(none);
    MyUtils::MixRandom(one);
    MyUtils::MixRandom(many);
    EXPECT_THAT(one, ElementsAre(5));
    EXPECT_THAT(many, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(Colors, ReadsEveryNotationAndFallsBackToWhite) {
    // The hash is optional and either case will do. In the short forms each digit is doubled, and
    // a fourth one is the alpha: F00F reads as FF0000FF, opaque red.
    for (const char* code : {"FF0000", "#ff0000", "#F00", "F00F"})
        EXPECT_EQ(MyUtils::ParseColor(code), Color::Hex(0xFF0000));
    // With eight digits the alpha comes last, so this is green with an alpha of 0, not a red.
    EXPECT_EQ(MyUtils::ParseColor("00FF0000"), Color::Hex(0x00FF00, 0));
    for (const char* code : {"", "12345", "GG0000"}) EXPECT_EQ(MyUtils::ParseColor(code), Color::White());
    EXPECT_EQ(GameUtils::GetHexColorQuality(12), "556a75");
    EXPECT_EQ(GameUtils::GetShortTextQuality(-1), "");
}

TEST(Labels, MaterialsDifficultiesAndPrices) {
    // The order of the slots is fixed and does not follow the map: gloves went in first and comes
    // out last. Slots that the map lacks are written as 0.
    EXPECT_EQ(MyUtils::GetMaterialString(OrderedMap<std::string, int>{{"gloves", 4}, {"weapon", 2}}),
              "{Weapon: 2, Helmet: 0, Armor: 0, Belt: 0, Boots: 0, Gloves: 4}");
    EXPECT_EQ(MyUtils::GetMaterialString(EquipmentType::gloves, 3), "{Gloves: 3}");
    // This type has no label here, so nothing stands before the colon.
    EXPECT_EQ(MyUtils::GetMaterialString(EquipmentType::atk_alchemy_stone, 3), "{: 3}");

    const std::pair<MissionDifficulty, uint32_t> difficulties[] = {{MissionDifficulty::Hard, 0xD62E26},
                                                                   {MissionDifficulty::Normal, 0xE9D038},
                                                                   {MissionDifficulty::Easy, 0x50AE3E}};
    for (const auto& [difficulty, rgb] : difficulties)
        EXPECT_EQ(MyUtils::GetDifficultColor(difficulty), Color::Hex(rgb));

    for (const bool isOk : {true, false}) {
        EXPECT_EQ(MyUtils::FormatPriceColor(250, isOk), "<color='#FFFFFF'>250</color>");
        EXPECT_EQ(MyUtils::GetPriceColor(isOk), Color::White());
    }
}

TEST(Encodings, MatchThePublishedVectorsAndRejectMalformedText) {
    EXPECT_EQ(MyUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // SHA1Sum puts colons between the bytes, unlike the other two digests.
    EXPECT_EQ(MyUtils::SHA1Sum("abc"), "a9:99:3e:36:47:06:81:6a:ba:3e:25:71:78:50:c2:6c:9c:d0:d8:9d");
    EXPECT_EQ(MyUtils::SHA256Sum("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Lengths of zero to three bytes cover each padding: none, two signs, one sign, and none again
    // for a full group.
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(MyUtils::Base64Encode(plain), encoded);
        EXPECT_EQ(MyUtils::Base64Decode(encoded), plain);
    }
    // In turn: missing padding, too much of it, a letter after it, a second text after it, and
    // characters outside the standard alphabet, the last of them in a group of their own.
    for (const char* text : {"Zg", "Z===", "Zg=v", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
        EXPECT_THROW(MyUtils::Base64Decode(text), std::invalid_argument) << text;
    }
    std::string everyByte;
    // The counter is an int because a single byte could never reach 256 and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    EXPECT_EQ(MyUtils::Base64Decode(MyUtils::Base64Encode(everyByte)), everyByte);
    EXPECT_EQ(MyUtils::BytesFromHexString(StringUtils::ToUpper(Crypto::Hex(everyByte))), everyByte);
    EXPECT_EQ(MyUtils::HexStringToBase64(Crypto::Hex(everyByte, ":")), MyUtils::Base64Encode(everyByte));
    // Colons are skipped, the case may be mixed, and a lone last digit is dropped: 66 6F 6f is
    // "foo", and the 7 adds nothing.
    EXPECT_EQ(MyUtils::HexStringToBase64("66:6F:6f:7"), "Zm9v");
    EXPECT_THROW(MyUtils::BytesFromHexString("6g"), std::invalid_argument);
}
