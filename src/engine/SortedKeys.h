#pragma once

#include <algorithm>
#include <vector>

namespace engine
{

// The keys of a map, in order (for maps that keep none).
template <typename Map> std::vector<typename Map::key_type> SortedKeys(const Map& map)
{
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace engine
