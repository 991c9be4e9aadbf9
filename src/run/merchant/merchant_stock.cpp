/*
 * Turns a merchant's stock lines into priced goods, taking the lines in order. Draw looks up the
 * price, lets ItemOf choose an item and count, and adds the item to one taken set shared by all
 * kinds of goods. That set starts with the items put aside, so earlier lines choose first and
 * later ones work with what remains.
 */
#include "run/merchant/merchant_stock.h"

#include <algorithm>
#include <set>

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/enums/equipment_type.h"
#include "data/shop/merchant.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/state/game_data_manager.h"

namespace MerchantStock {

namespace {

constexpr int kChanceRange = 10000;

// The items that no new good may take.
using Taken = std::set<std::string>;

// One of the candidates not taken yet, or empty.
std::string PickFree(std::vector<std::string> candidates, const Taken& taken) {
    std::erase_if(candidates, [&](const std::string& item) { return taken.contains(item); });
    return candidates.empty() ? "" : Random::Pick(candidates);
}

std::vector<std::string> Materials() {
    std::vector<std::string> slots;
    // Walks the enum by number, so weapon to boots must stay an unbroken run in which each value
    // is a slot with its own material.
    for (int slot = static_cast<int>(EquipmentType::weapon); slot <= static_cast<int>(EquipmentType::boots); ++slot)
        slots.emplace_back(EnumName(static_cast<EquipmentType>(slot)));
    return slots;
}

// The card shows a piece in a weapon's slot, so only plain weapons are sold.
std::vector<std::string> Weapons() {
    std::vector<std::string> names;
    for (const Shared<DBEquipment>& piece : DBHelper::GetListEquipment())
        if (piece->type == EnumName(EquipmentType::weapon) && piece->special <= 0) names.push_back(piece->name_code);
    return names;
}

std::vector<std::string> Perks() {
    std::vector<std::string> names;
    for (const Shared<PerkModel>& perk : GameDataManager::GetAllPossiblePerk()) names.push_back(perk->m_NameCode);
    return names;
}

// The item of the line and how many of it, or an empty item when the line brings nothing.
std::pair<std::string, int> ItemOf(const DBMerchantShop& line, const Taken& taken) {
    // The upper bound is left out of the draw, hence the + 1: least 2 and most 5 give 2 to 5. A
    // most below the least counts as equal to it, and the outer max keeps the count from falling
    // below 1.
    const int count = std::max(1, Random::Range(line.min, std::max(line.min, line.max) + 1));
    if (line.type == "Material") return {PickFree(Materials(), taken), count};
    // The type itself serves as the item id, so one merchant brings rainbow components on one line
    // at most.
    if (line.type == "ComponentRainbow") return {taken.contains(line.type) ? "" : line.type, count};
    if (line.type == "Equipment") return {PickFree(Weapons(), taken), 1};
    if (line.type == "Perk") {
        // The roll runs from 0 to 9999 and passes when equal to the chance, so 3000 lets through
        // 3001 rolls in ten thousand, and 0 still lets through one.
        if (Random::Range(0, kChanceRange) > line.perk_chance) return {"", 0};
        return {PickFree(Perks(), taken), 1};
    }
    Log::Warning("The merchant's line {} sells an unknown kind of goods: {}", line.id, line.type);
    return {"", 0};
}

}  // namespace

std::vector<MerchantData> Draw(const std::string& merchantId, const std::vector<std::string>& asideItems) {
    std::vector<MerchantData> goods;
    Taken taken(asideItems.begin(), asideItems.end());
    for (const Shared<DBMerchantShop>& line : DBHelper::GetListMerchantShop(merchantId)) {
        // Looked up before the item is drawn, so that a line without a price does not use up an
        // item that a later line could sell.
        const Shared<DBMerchantPrice> price = DBHelper::GetMerchantPrice(line->type, line->rarity, line->price_unit);
        if (!price) {
            Log::Warning("The merchant's line {} has no price for {} of rarity {} in {}", line->id, line->type,
                         line->rarity, line->price_unit);
            continue;
        }
        const auto [item, count] = ItemOf(*line, taken);
        if (item.empty()) continue;
        taken.insert(item);
        // The price stored is for the whole lot: three at 50 each go in as 150 with a count of 3,
        // so it must not be multiplied again.
        goods.push_back({.item_type = line->type,
                         .item_id = item,
                         .price_unit = line->price_unit,
                         .price = price->price * count,
                         .rarity = line->rarity,
                         .count = count});
    }
    return goods;
}

}  // namespace MerchantStock
