#pragma once

#include "engine/render/RenderTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

// Where a sprite lives: which atlas page, which pixels, and its 9-slice border.
struct SpriteFrame
{
    std::string atlas; // page name, e.g. "Office"
    IntRect rect;
    Border border;
};

// Every sprite of every atlas, by name. An atlas is <name>.png beside <name>.json:
//   {"image": "<name>.png", "sprites": {"Work01": {"x": 0, "y": 0, "w": 10, "h": 5,
//                                                   "border": [l, b, r, t]}, ...}}
// ("border" is optional). Sprite names are unique across all atlases.
class AtlasSet
{
public:
    // Reads every *.json in the folder; returns false and an error text on a malformed file.
    bool LoadFolder(const std::string& folder, std::string* error = nullptr);
    bool LoadJson(std::string_view atlasName, std::string_view json, std::string* error = nullptr);

    const SpriteFrame* Find(std::string_view spriteName) const;
    const std::vector<std::string>& AtlasNames() const { return m_atlasNames; }
    std::string ImagePath(std::string_view atlasName) const;
    // Every sprite name, sorted (the gallery and the asset test walk them).
    std::vector<std::string> SpriteNames() const;

    void Clear();

private:
    std::string m_folder;
    std::vector<std::string> m_atlasNames;
    std::unordered_map<std::string, std::string> m_images;
    std::unordered_map<std::string, SpriteFrame> m_frames;
};

} // namespace engine
