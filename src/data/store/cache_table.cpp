#include "data/store/cache_table.h"

#include <unordered_set>

namespace {

// Fewer ids than this are cheaper to erase one by one.
constexpr size_t kOnePassFrom = 16;

}  // namespace

AnyRow CacheTable::GetItem(std::string_view id) const {
    const auto found = m_Data.find(id);
    return found == m_Data.end() ? nullptr : found->second;
}

AnyRows CacheTable::GetListItems() const {
    AnyRows rows;
    rows.reserve(m_Data.size());
    for (const auto& [id, row] : m_Data) rows.push_back(row);
    return rows;
}

void CacheTable::SaveItem(const AnyRow& item) {
    if (!item) return;
    std::string id = m_Table->cacheKey(item.get());
    if (!id.empty()) m_Data.insert_or_assign(std::move(id), item);
}

void CacheTable::AddItems(const AnyRows& items) {
    for (const AnyRow& item : items) SaveItem(item);
}

void CacheTable::ReplaceItems(const AnyRows& items) {
    ClearItems();
    AddItems(items);
}

// An erase from the ordered map moves every row after it, so many ids are taken out in one pass over the rows.
void CacheTable::DeleteIds(const std::vector<std::string>& ids) {
    if (ids.size() < kOnePassFrom) {
        for (const std::string& id : ids) m_Data.erase(id);
        return;
    }
    const std::unordered_set<std::string_view> gone(ids.begin(), ids.end());
    decltype(m_Data) kept;
    kept.reserve(m_Data.size());
    for (const auto& [id, row] : m_Data) {
        if (!gone.contains(id)) kept.emplace(id, row);
    }
    m_Data = std::move(kept);
}
