// The hero models that the hero screens share. An owned hero's is rebuilt whenever its row is written.

#include <algorithm>

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/heroes/heroes.h"

namespace {

struct HeroCache {
    OrderedMap<std::string, Shared<HeroModel>> owned;  // by row uid; empty for a hero that the catalogue lacks
    std::vector<Shared<HeroModel>> locked;             // one for every hero, owned or not
};

}  // namespace

void DBPlayerHero::OnWritten(const Rows<DBPlayerHero>& rows, bool replacedAll) {
    auto& owned = DBHelper::CachedState<HeroCache>().owned;
    if (replacedAll) owned.clear();
    for (const auto& row : rows)
        if (row) owned[row->uid] = DBHelper::GetHeroFromPlayerHero(row);
}

namespace DBHelper {

void ReloadHeroCache() {
    DBPlayerHero::OnWritten(GetListPlayerHeros(), true);
}

std::vector<Shared<HeroModel>> GetAllPlayersHeroModels() {
    HeroCache& cache = CachedState<HeroCache>();
    // One row may have been written before the others were ever read.
    if (std::ranges::any_of(GetListPlayerHeros(), [&](const auto& row) { return !cache.owned.contains(row->uid); }))
        ReloadHeroCache();
    if (cache.locked.empty()) cache.locked = Catalogue::BuildEach(GetListHeroConfigs(), GetHeroFromConfig);

    std::vector<Shared<HeroModel>> heroes;
    for (const auto& [uid, hero] : cache.owned)
        if (hero) heroes.push_back(hero);
    for (const auto& hero : cache.locked)
        if (std::ranges::find(heroes, hero->m_HeroConfigId, &HeroModel::m_HeroConfigId) == heroes.end())
            heroes.push_back(hero);
    return heroes;
}

}  // namespace DBHelper
