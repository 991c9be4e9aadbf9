/*
 * Turns a rarity number into a rank mark: two predicates tell the Epic steps from the Legendary
 * ones, and Show picks the sprites by that answer and takes the number from DigitOf.
 */
#include "rewards/slots/rank_mark.h"

#include "data/enums/item_rarity.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"

namespace RankMark {

bool IsEpicRank(int rarity) {
    return rarity == static_cast<int>(ItemRarity::Epic_1) || rarity == static_cast<int>(ItemRarity::Epic_2);
}

bool IsLegendaryRank(int rarity) {
    // A range test, which relies on the three Legendary steps being consecutive in ItemRarity.
    return rarity >= static_cast<int>(ItemRarity::Legendary_1) && rarity <= static_cast<int>(ItemRarity::Legendary_3);
}

std::string DigitOf(int rarity) {
    // The digit is the distance from the main rarity, so the steps must follow it directly: were
    // Epic 3 and Epic_2 5, the result would be "2".
    if (IsEpicRank(rarity)) return std::to_string(rarity - static_cast<int>(ItemRarity::Epic));
    if (IsLegendaryRank(rarity)) return std::to_string(rarity - static_cast<int>(ItemRarity::Legendary));
    return {};
}

void Show(int rarity, const Ref<UiImage>& border, const Ref<UiImage>& badge, const Ref<UiLabel>& digit,
          const Sprite& epicBorder, const Sprite& epicBadge, const Sprite& legendaryBorder,
          const Sprite& legendaryBadge) {
    if (border) border->GetNode().SetActive(false);
    if (badge) badge->GetNode().SetActive(false);
    const bool epic = IsEpicRank(rarity);
    // The digit can keep its old text, since RankBadge puts it inside the badge just hidden.
    if (!epic && !IsLegendaryRank(rarity)) return;
    if (border) {
        border->SetSprite(epic ? epicBorder : legendaryBorder);
        border->GetNode().SetActive(true);
    }
    if (badge) {
        badge->SetSprite(epic ? epicBadge : legendaryBadge);
        badge->GetNode().SetActive(true);
    }
    if (digit) digit->SetText(DigitOf(rarity));
}

}  // namespace RankMark
