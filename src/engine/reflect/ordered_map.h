#pragma once

#include <deque>
#include <initializer_list>
#include <utility>

#include <tsl/ordered_map.h>

// A hash map that lists its entries in the order in which their keys first came. It reads like a standard map, and
// unlike the one it wraps, lets a loop change the values. Adding keeps references valid; erasing does not, and is O(n).
template <class Key, class Value>
class OrderedMap {
    using Entries = std::deque<std::pair<Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : m_Map(entries) {}

    iterator begin() { return const_cast<Entries&>(m_Map.values_container()).begin(); }
    iterator end() { return const_cast<Entries&>(m_Map.values_container()).end(); }
    const_iterator begin() const { return m_Map.values_container().begin(); }
    const_iterator end() const { return m_Map.values_container().end(); }
    size_t size() const { return m_Map.size(); }
    bool empty() const { return m_Map.empty(); }

    Value& operator[](const Key& key) { return m_Map[key]; }
    Value& at(const Key& key) { return m_Map.at(key); }
    const Value& at(const Key& key) const { return m_Map.at(key); }
    bool contains(const Key& key) const { return m_Map.count(key) != 0; }
    iterator find(const Key& key) { return begin() + (m_Map.find(key) - m_Map.begin()); }
    const_iterator find(const Key& key) const { return begin() + (m_Map.find(key) - m_Map.begin()); }

    // The value under `key`, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = m_Map.find(key);
        return found == m_Map.end() ? nullptr : &found->second;
    }
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    // Leaves a key that is already there as it is.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        const auto [entry, added] = m_Map.try_emplace(key, std::forward<Args>(args)...);
        return {begin() + (entry - m_Map.begin()), added};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    void insert_or_assign(const Key& key, Value value) { m_Map.insert_or_assign(key, std::move(value)); }

    size_t erase(const Key& key) { return m_Map.erase(key); }
    iterator erase(const_iterator entry) {
        const auto index = entry - std::as_const(*this).begin();
        m_Map.erase(m_Map.begin() + index);
        return begin() + index;
    }
    void clear() { m_Map.clear(); }

    bool operator==(const OrderedMap& other) const { return m_Map == other.m_Map; }

private:
    tsl::ordered_map<Key, Value> m_Map;
};
