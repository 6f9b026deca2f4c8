#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order they were added. The game's reward
// lists and collection records are read and written in that order, and they hold a
// handful of entries, so a vector is all it takes.
template <typename K, typename V> class OrderedMap
{
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // False (and nothing changed) when the key is already there.
    bool Add(const K& key, const V& value)
    {
        if (Contains(key))
            return false;
        m_entries.emplace_back(key, value);
        return true;
    }
    // Sets the value, adding the entry at the end when the key is new.
    void Set(const K& key, const V& value)
    {
        if (V* found = Find(key))
            *found = value;
        else
            m_entries.emplace_back(key, value);
    }
    bool Remove(const K& key)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == m_entries.end())
            return false;
        m_entries.erase(it);
        return true;
    }
    V* Find(const K& key)
    {
        for (auto& e : m_entries)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const
    {
        for (const auto& e : m_entries)
            if (e.first == key)
                return &e.second;
        return nullptr;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    void Clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

using RewardList = OrderedMap<int, float>;
