#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"

class UiImage;
class UiLabel;

// The rank of the steps between main rarities (Epic 1 and 2, Legendary 1 to 3), which gear and stone slots mark with a
// border, a badge and a digit.
namespace RankMark {

// "1" to "3" for a ranked rarity, else empty.
std::string DigitOf(int rarity);
bool IsEpicRank(int rarity);
bool IsLegendaryRank(int rarity);

// Hides border and badge, then shows them for the five ranked rarities; a missing part is skipped. The digit is left
// as it was for any other rarity.
void Show(int rarity, const Ref<UiImage>& border, const Ref<UiImage>& badge, const Ref<UiLabel>& digit,
          const Sprite& epicBorder, const Sprite& epicBadge, const Sprite& legendaryBorder,
          const Sprite& legendaryBadge);

}  // namespace RankMark
