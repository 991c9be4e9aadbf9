// The kinds of a grant that are maps: materials, elements, keys, battle-pass boosts and skins.

#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/db_user_property.h"
#include "data/save/user_properties.h"
#include "rules/grant/grant_steps.h"

namespace OfflineLogic {

namespace {

// `saved` refers to the entry in the progress map, so adding to it changes the progress itself.
// The result is added to rather than set, so a material that is both named and drawn at random
// shows its full sum.
void AddMaterial(Grant& grant, const std::string& name, int count) {
    int& saved = grant.progress.material[name];
    const int before = saved;
    saved += count;
    grant.result.material[name] += count;
    grant.Report("materials_" + name, count, saved, before);
}

// Whole-number shares, with nothing for a division by 0.
int Share(int64_t shards, int price, int need) {
    // Multiplies in 64 bits before dividing, so that small amounts are not lost: 7 shards at price
    // 10 and need 20 give 70 / 20 = 3, where dividing first would give 0.
    return need == 0 ? 0 : static_cast<int>(shards * price / need);
}

// The skin buttons that the surplus shards of one skin make.
int GrantSkin(Grant& grant, const std::string& skin, int shards) {
    // Shards held from earlier grants count together with the new ones.
    const int total = DBHelper::GetSkinShard(skin) + shards;
    const auto row = DBHelper::GetSkinByNameCode(skin);
    // A skin without a row is priced as rarity 0.
    const int rarity = row ? row->rarity : 0;
    const int price = DBHelper::GetSkinPrice(rarity);
    const int need = DBHelper::SkinShardRequire(rarity);
    int converted = 0;
    // An owned skin has no use for shards, so everything held is converted and the stored count is
    // cleared.
    if (DBHelper::IsSkinUnlocked(skin)) {
        grant.result.skins_result[skin] = 0;
        converted = Share(total, price, need);
        DBHelper::SetSkinShard(skin, 0);
    } else if (total < need) {
        DBHelper::SetSkinShard(skin, total);
        grant.result.skins_result[skin] = total;
    } else {
        // Only what is left after the unlock is converted. With need 50, price 10 and a total of
        // 80, the skin is unlocked and the other 30 shards make 30 * 10 / 50 = 6 buttons.
        converted = Share(static_cast<int64_t>(total) - need, price, need);
        DBHelper::SetSkinShard(skin, 0);
        DBHelper::SetSkinUnlocked(skin);
        grant.result.skins_result[skin] = need;
    }
    // Set after every branch, so shards that unlock nothing yet also mark the property, and it is
    // written only while it is below 1.
    if (DBHelper::GetUserPropertyInt("got_reward_skin") < 1) DBHelper::SetUserProperty("got_reward_skin", "1");
    return converted;
}

}  // namespace

void GrantMaterials(Grant& grant) {
    for (const auto& [name, count] : grant.offer.material) {
        if (count < 1) continue;
        if (name != "random") {
            AddMaterial(grant, name, count);
            continue;
        }
        // "random" is not a material itself: its count is handed to the draw, and each material
        // drawn is added and reported under its own name.
        for (const auto& [drawn, drawnCount] : DBHelper::GetRandomMaterialEquipment(count))
            AddMaterial(grant, drawn, drawnCount);
    }
}

void GrantElements(Grant& grant) {
    for (const auto& [element, count] : grant.offer.element) {
        // The progress map is keyed by text, so element 2 is kept under "element_2".
        if (count > 0) grant.progress.element["element_" + std::to_string(element)] += count;
    }
}

void GrantKeys(Grant& grant) {
    for (const auto& [kind, count] : grant.offer.keys) {
        if (count >= 1) grant.progress.keys[kind] += count;
    }
}

void GrantBPBoosts(Grant& grant) {
    for (const auto& [stat, boost] : grant.offer.bp_boost) {
        if (boost > 0) grant.progress.bp_boost[stat] += boost;
    }
}

void GrantSkins(Grant& grant) {
    int converted = 0;
    for (const auto& [skin, shards] : grant.offer.skins) {
        if (shards >= 1) converted += GrantSkin(grant, skin, shards);
    }
    // The result shows only the buttons made from shards; those offered directly join them in the
    // sum below, which is stored in one write.
    grant.result.skin_button_converted = converted;
    const int64_t buttons = static_cast<int64_t>(converted) + grant.offer.skin_button;
    if (buttons > 0) DBHelper::SetSkinButton(DBHelper::GetSkinButton() + static_cast<int>(buttons));
}

}  // namespace OfflineLogic
