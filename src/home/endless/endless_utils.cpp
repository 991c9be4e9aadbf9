/*
 * Keeps one integer in the player's user data, which reads as 0 until something is stored.
 */
#include "home/endless/endless_utils.h"

#include "data/save/user_data.h"

namespace EndlessUtils {
namespace {

constexpr char kKey[] = "additional_endless_slots";

}  // namespace

int GetAdditionalSlot() {
    return UserData::GetDataInt(kKey, 0);
}

void SetAdditionalSlot(int increase) {
    const int stored = GetAdditionalSlot();
    // With 2 stored, an increase of 1 stores 3; with -1 stored, it stores 1.
    UserData::SetDataInt(kKey, stored < 0 ? increase : stored + increase);
}

}  // namespace EndlessUtils
