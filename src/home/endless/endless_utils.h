#pragma once

// The endless party's extra slots beyond the first three, kept in the player's progress.
namespace EndlessUtils {

int GetAdditionalSlot();
// A stored value below 0 is replaced by `increase`; otherwise `increase` is added to it.
void SetAdditionalSlot(int increase);

}  // namespace EndlessUtils
