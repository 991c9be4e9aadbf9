/*
 * Lists the growth fund's rungs and finds how far an account level has opened them.
 */
#include "data/offers/growth_fund.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "data/store/rows_by_field.h"

namespace DBHelper {

Rows<DBGrowthFund> GetListDBGrowthFund() {
    return GetList<DBGrowthFund>();
}

Rows<DBGrowthFund> GetListDBGrowthFundByPack(GrowthFundPack pack) {
    return GetListBy(&DBGrowthFund::pack, EnumName(pack));
}

int GetCurrentGrowthLevelByAccLevel(int accLevel) {
    const Rows<DBGrowthFund> rungs = GetListDBGrowthFund();
    // Needs the rungs in rising order of level. With levels 5, 10 and 15, account level 10 gives
    // 2; level 15 gives 3, one past the last position.
    return static_cast<int>(std::ranges::find_if(rungs, [&](const auto& rung) { return rung->level > accLevel; }) -
                            rungs.begin());
}

int GetCurrentGrowthLevel() {
    return GetCurrentGrowthLevelByAccLevel(GetGameData()->level);
}

}  // namespace DBHelper
