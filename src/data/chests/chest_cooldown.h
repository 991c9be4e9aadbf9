#pragma once

namespace DBHelper {

// The share of a shop chest's waiting time that this world takes off, from 0 to 1.
float GetChestAdsCooldownByPercent(int world);

}  // namespace DBHelper
