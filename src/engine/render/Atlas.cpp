/*
 * Reads atlas descriptions in JSON into one table of sprites, looked up by sprite name alone.
 * LoadFolder passes its .json files to LoadJson one by one; LoadJson checks a whole file before it
 * adds anything. Image paths are built on demand from the folder last given to LoadFolder. Loading
 * adds to what is there, so reading the same sprites again needs Clear first.
 */
#include "engine/render/Atlas.h"

#include "engine/SortedKeys.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine
{

bool AtlasSet::LoadFolder(const std::string& folder, std::string* error)
{
    namespace fs = std::filesystem;
    m_folder = folder;
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    if (ec)
    {
        if (error)
            *error = "cannot read atlas folder " + folder + ": " + ec.message();
        return false;
    }
    // A directory lists its files in no set order; sorting makes the load order, and so the first
    // error reported, the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The file name without its extension names the atlas: "ui.json" gives "ui". Files loaded
        // before a failing one stay in the set.
        if (!LoadJson(file.stem().string(), text.str(), error))
        {
            if (error)
                *error = file.string() + ": " + *error;
            return false;
        }
    }
    return true;
}

bool AtlasSet::LoadJson(std::string_view atlasName, std::string_view json, std::string* error)
{
    // With exceptions turned off, a syntax error gives a discarded value, tested below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    auto fail = [&](const std::string& why)
    {
        if (error)
            *error = why;
        return false;
    };
    if (doc.is_discarded() || !doc.is_object())
        return fail("not a JSON object");
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object())
        return fail("no \"sprites\" object");
    const std::string name(atlasName);
    // A file with a fault adds none of its sprites, so no sprite points to a page never loaded.
    std::unordered_map<std::string, SpriteFrame> frames;
    for (const auto& [spriteName, value] : sprites->items())
    {
        SpriteFrame frame;
        frame.atlas = name;
        try
        {
            // at() throws when a key is missing and get() when the value is no number; the catch
            // below turns both into an error text.
            frame.rect = { value.at("x").get<int>(), value.at("y").get<int>(), value.at("w").get<int>(),
                value.at("h").get<int>() };
            if (const auto border = value.find("border"); border != value.end())
            {
                if (!border->is_array() || border->size() != 4)
                    return fail("sprite " + spriteName + ": border must be four numbers");
                frame.border = { (*border)[0].get<int>(), (*border)[1].get<int>(), (*border)[2].get<int>(),
                    (*border)[3].get<int>() };
            }
        }
        catch (const nlohmann::json::exception&)
        {
            return fail("sprite " + spriteName + ": needs whole numbers x, y, w, h");
        }
        // Names must be unique across the atlases, because Find is not told which atlas is meant.
        if (m_frames.contains(spriteName) || frames.contains(spriteName))
            return fail("sprite " + spriteName + " is defined twice");
        frames.emplace(spriteName, std::move(frame));
    }
    // Moves the entries over; the check above has ruled out clashes, so none is left behind.
    m_frames.merge(frames);
    m_atlasNames.push_back(name);
    // Without an "image" entry, the atlas "ui" uses "ui.png".
    m_images[name] = doc.value("image", name + ".png");
    return true;
}

// The pointer stays valid through later loads, as the map does not move its entries when it grows;
// Clear ends it.
const SpriteFrame* AtlasSet::Find(std::string_view spriteName) const
{
    const auto it = m_frames.find(std::string(spriteName));
    return it == m_frames.end() ? nullptr : &it->second;
}

std::string AtlasSet::ImagePath(std::string_view atlasName) const
{
    const auto it = m_images.find(std::string(atlasName));
    // An unknown atlas gives an empty path, not the bare folder.
    if (it == m_images.end())
        return {};
    return (std::filesystem::path(m_folder) / it->second).string();
}

std::vector<std::string> AtlasSet::SpriteNames() const
{
    return SortedKeys(m_frames);
}

// m_folder is kept, and the next LoadFolder replaces it.
void AtlasSet::Clear()
{
    m_atlasNames.clear();
    m_images.clear();
    m_frames.clear();
}

} // namespace engine
