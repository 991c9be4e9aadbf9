/*
 * Opens a loot table by picking rows and resolving each into a bundle of rewards. OpenGachaBox
 * chooses between weight, chance and everything, the picked rows get their counts, and DoGetOne
 * turns each into rewards. A row that is no reward word is opened as a table in turn, so the calls
 * recurse with a growing depth. Null means that no row was picked, while an empty bundle means
 * that a row was picked but gave nothing.
 */
#include "rules/loot/gacha_manager.h"

#include <algorithm>

#include "data/catalogue/loot/loot_tables.h"
#include "data/rewards/item_reward_data_config.h"
#include "engine/core/random.h"
#include "foundation/util/simple_log.h"
#include "rules/loot/reward_words.h"

namespace GachaManager {
namespace {

constexpr int kChanceScale = 10'000;
constexpr int kPercent = 100;
// Depths 0 to 6 are opened, which ends the recursion when tables name each other in a circle.
constexpr int kDeepestTable = 6;

using LootTable = std::vector<Shared<DBGachaBox>>;

// What bends the odds of one roll. The rows themselves are never changed.
struct Luck {
    float bonusSChance = 1;
    int materialBonus = 0;

    int Weight(const DBGachaBox& row) const { return Scaled(row, row.weight); }
    // The material bonus is added in points out of 10,000 and only to chances, so it has no effect
    // on a table that rolls by weight.
    int Chance(const DBGachaBox& row) const {
        return Scaled(row, row.chance) + (row.tag == "Material" ? materialBonus : 0);
    }
    // The scaled odds are cut to a whole number: 3 at a bonus of 1.5 becomes 4.
    int Scaled(const DBGachaBox& row, int odds) const {
        return row.item == "SpecialChestEquipment" ? TruncateToInt(static_cast<float>(odds) * bonusSChance) : odds;
    }
};

// A picked row and the count drawn for it.
struct GachaBoxWrapper {
    // The count is drawn once, when the row is picked. A `max` below `min` is treated as equal to
    // `min`.
    explicit GachaBoxWrapper(const Shared<DBGachaBox>& row)
        : gachaBox(row), count(Random::Range(row->min, std::max(row->min, row->max))) {}

    Shared<DBGachaBox> gachaBox;
    int count;
};

bool AnyAboveZero(const LootTable& table, int DBGachaBox::* odds) {
    return std::ranges::any_of(table, [odds](const auto& row) { return (*row).*odds > 0; });
}

// Walks down the rows, taking each weight off the roll until it is used up. With weights 30, 50
// and 20, a roll of 45 leaves 15 and then -35, so the second row wins. Rolls must start at 1,
// since 0 would pick a first row of weight 0.
Shared<DBGachaBox> RowAtWeight(const LootTable& table, int roll, Luck luck) {
    for (const auto& row : table) {
        roll -= luck.Weight(*row);
        if (roll <= 0) return row;
    }
    return nullptr;
}

// The limit itself still hits, so even a chance of 0 comes up once in 10,000.
bool Hits(int chance) {
    return Random::Range(0, kChanceScale) <= chance;
}

// A nested table is rolled once, and that roll is multiplied by the row's count.
Shared<OfferData> OpenNested(const GachaBoxWrapper& pick, int depth) {
    if (depth < kDeepestTable) return OpenGachaBox(pick.gachaBox->item, pick.count, depth + 1);
    SimpleLog::Log("Gache depth too high", depth);
    return nullptr;
}

Shared<OfferData> DoGetOne(const GachaBoxWrapper& pick, int multiply, int depth) {
    const DBGachaBox& row = *pick.gachaBox;
    const bool randomEach = row.random_each > 0;
    SimpleLog::Log("Wrapper", pick.count, randomEach);
    SimpleLog::Log("Do get one", row.item, row.min, row.max, multiply, depth);

    // Reward words come before tables, so a table that shares a word's name is not reached from a
    // row. Only null leads on to a nested table; an empty bundle is a final answer.
    Shared<OfferData> bundle =
        GetByBoxItemByName(row.item, row.tag, pick.count, row.rarity, randomEach, false, row.data);
    if (!bundle) bundle = OpenNested(pick, depth);
    if (!bundle) return MakeShared<OfferData>();
    bundle->Multiple(multiply);
    return bundle;
}

Shared<OfferData> DoGetAll(const std::vector<GachaBoxWrapper>& picks, int multiply, int depth) {
    if (picks.empty()) return nullptr;
    Shared<OfferData> sum = MakeShared<OfferData>();
    for (const GachaBoxWrapper& pick : picks) sum->AddOffer(DoGetOne(pick, multiply, depth));
    return sum;
}

Shared<OfferData> DoRandomByWeight(const LootTable& table, int multiply, int depth, Luck luck) {
    SimpleLog::Log("Gacha random weight");
    int total = 0;
    for (const auto& row : table) total += luck.Weight(*row);
    // The total uses the same luck as the walk, and the cap keeps the roll within it, so that the
    // walk ends on a row.
    const Shared<DBGachaBox> row = RowAtWeight(table, std::min(Random::Range(1, total + 1), total), luck);
    return row ? DoGetOne(GachaBoxWrapper(row), multiply, depth) : MakeShared<OfferData>();
}

Shared<OfferData> DoRandomByChance(const LootTable& table, int multiply, int depth, Luck luck) {
    SimpleLog::Log("Gacha random chance");
    std::vector<GachaBoxWrapper> picks;
    for (const auto& row : table) {
        if (Hits(luck.Chance(*row))) picks.emplace_back(row);
    }
    return DoGetAll(picks, multiply, depth);
}

// The rows of a table's reward list roll through this.
Shared<OfferData> DrawBox(const std::string& boxId) {
    // A function pointer carries no default arguments, so this wrapper supplies them.
    return OpenGachaBox(boxId);
}

// The registration runs while the program's globals are initialised; the flag exists only to hold
// the call.
[[maybe_unused]] const bool kGachaDraw = (ItemRewardDataConfig::SetGachaDraw(&DrawBox), true);

}  // namespace

Shared<OfferData> OpenGachaBox(const std::string& boxId, int multiply, int depth, const DropData* data,
                               float bonusSChance) {
    const LootTable table = DBHelper::GetListGachaBox(boxId);
    // Luck belongs to this table alone: OpenNested passes on neither `data` nor the bonus, so
    // nested tables roll at plain odds.
    const Luck luck{bonusSChance, data ? TruncateToInt(data->materialChance) : 0};
    if (AnyAboveZero(table, &DBGachaBox::weight)) return DoRandomByWeight(table, multiply, depth, luck);
    if (AnyAboveZero(table, &DBGachaBox::chance)) return DoRandomByChance(table, multiply, depth, luck);

    SimpleLog::Log("Gacha all", boxId, table.size());
    // Building the wrappers from the rows draws a count for each of them.
    return DoGetAll(std::vector<GachaBoxWrapper>(table.begin(), table.end()), multiply, depth);
}

std::vector<Shared<DBGachaBox>> GetRandomGachaBoxes(const std::string& boxId) {
    LootTable table = DBHelper::GetListGachaBox(boxId);
    if (AnyAboveZero(table, &DBGachaBox::weight)) {
        // With weights 30 and 50, a roll of 85 still has 5 left after both rows, so nothing is
        // picked.
        const Shared<DBGachaBox> row = RowAtWeight(table, Random::Range(1, kPercent + 1), {});
        return row ? LootTable{row} : LootTable{};
    }
    if (AnyAboveZero(table, &DBGachaBox::chance)) {
        std::erase_if(table, [](const auto& row) { return !Hits(row->chance); });
    }
    return table;
}

// This makes a real roll, so for a random table the answer holds for that roll only.
bool HasRemoveAds(const std::string& boxId) {
    const Shared<OfferData> roll = OpenGachaBox(boxId);
    return roll && roll->remove_ads > 0;
}

bool hasValue(const std::vector<int>& values) {
    return std::ranges::any_of(values, [](int value) { return value > 0; });
}

}  // namespace GachaManager
