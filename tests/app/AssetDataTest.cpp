// The pictures that the game's tables and texts name exist in the built atlases.
#include "engine/Format.h"
#include "engine/render/Atlas.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <pugixml.hpp>

namespace
{

const std::string kXml = std::string(ORLUMET_RES_DIR) + "/XML/";

// Which sprites a table field names.
enum class Names
{
    Picture, // a picture format, "01" put in, frames _1 and _2
    Ending, // a retirement index: the picture "12"
    Adventure, // an adventure's retirement index: the picture "12-1"
    TextPattern, // a localisation key whose text is a sprite-name pattern for 1 to 4
};

struct Field
{
    const char* file;
    const char* rows;
    const char* element;
    Names names;
};

const Field kFields[] = {
    { "Grades.xml", "grades/grade", "imgpath", Names::Picture },
    { "SubGrades.xml", "subgrades/subgrade", "imgpath", Names::Picture },
    { "Retirements.xml", "retirements/retirement", "index", Names::Ending },
    { "Retirements.xml", "retirements/retirement", "gameendtextimgpath", Names::TextPattern },
    { "Adventures.xml", "adventures/adventure", "retirementindex", Names::Adventure },
};

// Every language column of every "Img_" entry, by key.
std::map<std::string, std::vector<std::string>> ImageTexts()
{
    std::map<std::string, std::vector<std::string>> texts;
    pugi::xml_document doc;
    if (!doc.load_file((kXml + "Localization.xml").c_str()))
        return texts;
    for (const auto& node : doc.select_nodes("Localizations/Localization"))
    {
        const std::string key = node.node().child_value("Key");
        if (key.rfind("Img_", 0) != 0)
            continue;
        for (const auto& column : node.node().children())
            if (std::string(column.name()) != "Key")
                texts[key].push_back(column.child_value());
    }
    return texts;
}

// A sprite name, or a pattern of one filled with 1 to 4 (the four pieces of a lettering).
std::vector<std::string> Fill(const std::string& text)
{
    if (text.find("{0") == std::string::npos)
        return { text };
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i)
        names.push_back(engine::Format(text, i));
    return names;
}

std::vector<std::string> Expected(
    Names names, const std::string& value, const std::map<std::string, std::vector<std::string>>& images)
{
    std::vector<std::string> sprites;
    switch (names)
    {
    case Names::Picture:
        sprites = { engine::Format(value, "01") + "_1", engine::Format(value, "01") + "_2" };
        break;
    case Names::Ending:
        sprites = { value };
        break;
    case Names::Adventure:
        sprites = { value, value + "-1" };
        break;
    case Names::TextPattern:
        if (const auto found = images.find(value); found != images.end())
            for (const auto& text : found->second)
                for (auto& name : Fill(text))
                    sprites.push_back(std::move(name));
        else
            sprites = { "(no localisation entry " + value + ")" };
        break;
    }
    return sprites;
}

TEST(AssetData, EveryPictureTheTablesAndTextsNameIsBuilt)
{
    engine::AtlasSet atlases;
    std::string error;
    ASSERT_TRUE(atlases.LoadFolder(std::string(ORLUMET_RES_DIR) + "/atlas", &error)) << error;
    const auto images = ImageTexts();
    int checked = 0;
    for (const auto& field : kFields)
    {
        pugi::xml_document doc;
        if (!doc.load_file((kXml + field.file).c_str()))
            continue; // that table is not in this build yet
        for (const auto& row : doc.select_nodes(field.rows))
            for (const auto& sprite : Expected(field.names, row.node().child_value(field.element), images))
            {
                EXPECT_NE(atlases.Find(sprite), nullptr) << field.file << " " << field.element << ": " << sprite;
                ++checked;
            }
    }
    for (const auto& [key, texts] : images)
        for (const auto& text : texts)
            for (const auto& sprite : Fill(text))
            {
                EXPECT_NE(atlases.Find(sprite), nullptr) << "Localization " << key << ": " << sprite;
                ++checked;
            }
    if (checked == 0)
        GTEST_SKIP() << "no game tables in " << kXml;
}

} // namespace
