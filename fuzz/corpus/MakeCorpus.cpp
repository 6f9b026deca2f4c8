// Writes the seed corpora of the fuzz targets: the shipped tables, and the saves of careers
// the bot plays. Run at build time: orlumet_fuzz_corpus RES_DIR OUT_DIR.
#include "../XmlTableLoaders.h"
#include "BuildSettings.h"
#include "core/EncryptString.h"
#include "core/GameManager.h"
#include "devtools/AutoPlayer.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/scene/World.h"
#include "engine/services/CloudEntryFormat.h"
#include "office/GameMain.h"
#include "platform/LocalizationFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

class Corpus
{
public:
    explicit Corpus(fs::path root)
        : m_root(std::move(root))
    {
    }

    // One seed of a target; an existing corpus is replaced as a whole.
    bool Add(const std::string& target, const std::string& name, const std::string& text)
    {
        const fs::path folder = m_root / target;
        std::error_code ec;
        if (m_cleared.insert(target).second)
            fs::remove_all(folder, ec);
        fs::create_directories(folder, ec);
        std::ofstream out(folder / name, std::ios::binary);
        out << text;
        if (out.flush())
            return true;
        std::fprintf(stderr, "Cannot write %s\n", (folder / name).string().c_str());
        return false;
    }

private:
    fs::path m_root;
    std::set<std::string> m_cleared;
};

// Every text value of a table, as the list parsers meet them.
void CollectValues(const pugi::xml_node node, std::set<std::string>& values)
{
    for (const pugi::xml_node child : node.children())
    {
        if (child.type() == pugi::node_pcdata && !std::string_view(child.value()).empty())
            values.insert(child.value());
        CollectValues(child, values);
    }
}

// The document cut into small ones of a few rows each: the whole text is slow to run, the
// pieces let the fuzzer try many more changes in the same time.
std::vector<std::string> Pieces(const std::string& text, int rows)
{
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    const pugi::xml_node root = document.document_element();
    std::vector<std::string> pieces;
    pugi::xml_node row = root.first_child();
    while (row)
    {
        pugi::xml_document piece;
        pugi::xml_node pieceRoot = piece.append_child(root.name());
        for (int i = 0; i < rows && row; ++i, row = row.next_sibling())
            pieceRoot.append_copy(row);
        std::ostringstream out;
        piece.save(out, "  ");
        pieces.push_back(out.str());
    }
    return pieces;
}

// Each table behind the byte that picks its loader, every value of the tables for the list
// grammar, and the localisation file whole and in pieces.
bool AddTables(Corpus& corpus)
{
    XMLManager& xml = XMLManager::Instance();
    std::set<std::string> values;
    bool ok = true;
    for (std::size_t i = 0; i < std::size(kXmlTableLoaders); ++i)
    {
        std::string asked;
        xml.SetResourceReader(
            [&asked](std::string_view path)
            {
                asked = path;
                return engine::Resources::ReadText(path);
            });
        const TableLoad load = (xml.*kXmlTableLoaders[i])();
        const auto text = engine::Resources::ReadText(asked);
        if (load.error || !text)
        {
            std::fprintf(stderr, "The table %s does not load.\n", load.file.c_str());
            return false;
        }
        ok &= corpus.Add(
            "XmlTables", fs::path(load.file).filename().string(), std::string(1, static_cast<char>(i)) + *text);
        pugi::xml_document document;
        document.load_buffer(text->data(), text->size());
        CollectValues(document, values);
    }
    XMLManager::ResetInstance();
    int n = 0;
    for (const std::string& value : values)
        ok &= corpus.Add("RewardList", "value-" + std::to_string(++n), value);
    const auto texts = engine::Resources::ReadText(LocalizationFile::kPath);
    if (!texts)
        return false;
    ok &= corpus.Add("LocalizationTexts", "Localization.xml", *texts);
    n = 0;
    for (const std::string& piece : Pieces(*texts, 8))
        ok &= corpus.Add("LocalizationTexts", "piece-" + std::to_string(++n), piece);
    return ok;
}

// What the game saves when its window loses focus: the cloud document, and the piles on the
// desks, which only the local save keeps.
struct Save
{
    std::string sealed;
    std::string piles;
};

Save PauseAndSave()
{
    if (GameMain* office = engine::World::Instance().FindComponent<GameMain>())
        office->OnApplicationPause(true);
    GameManager& g = GameManager::Instance();
    return { g.GetSaveData(), g.workListStr() };
}

// Saves of the bot's careers: one at the end of a career, one in the middle of the next.
std::vector<Save> PlaySaves(const std::string& resourceDir)
{
    std::vector<Save> saves;
    AutoPlayer::Options options;
    options.careers = 1;
    options.resourceDir = resourceDir;
    options.onCareer = [&saves](const CareerRecord&) { saves.push_back(PauseAndSave()); };
    {
        AutoPlayer player(options);
        if (!player.Run())
        {
            std::fprintf(stderr, "The bot did not finish a career: %s\n", player.error().c_str());
            return {};
        }
    }
    // A career cut short after 18 game minutes leaves the bot in the office, piles on the desks.
    options.careers = 2;
    options.maxCareerHours = 0.3;
    options.onCareer = nullptr;
    AutoPlayer player(options);
    player.Run();
    saves.push_back(PauseAndSave());
    return saves;
}

// Each save as the cloud document, sealed and plain, and as its cloud entry; its piles, and
// each value of the document for the text forms it holds.
bool AddSaves(Corpus& corpus, const std::string& resourceDir)
{
    const std::vector<Save> saves = PlaySaves(resourceDir);
    bool ok = !saves.empty();
    for (std::size_t i = 0; i < saves.size(); ++i)
    {
        const std::string n = std::to_string(i + 1);
        const std::string plain = EncryptString::Decrypt(saves[i].sealed, BuildSettings::kSavePassword);
        const auto document = nlohmann::json::parse(plain, nullptr, false);
        if (saves[i].sealed.empty() || !document.is_object())
        {
            std::fprintf(stderr, "The bot's save %s is not a JSON object.\n", n.c_str());
            return false;
        }
        ok &= corpus.Add("SaveDocument", "sealed-" + n, saves[i].sealed)
            && corpus.Add("SaveDocument", "plain-" + n, plain)
            && corpus.Add("CloudEntry", "save-" + n, engine::services::EncodeCloudEntry(saves[i].sealed));
        if (!saves[i].piles.empty())
            ok &= corpus.Add("WorkListText", "piles-" + n, saves[i].piles);
        for (const auto& [key, value] : document.items())
            if (value.is_string() && !value.get<std::string>().empty())
                ok &= corpus.Add("RecordTextForms", key + "-" + n, value.get<std::string>())
                    && corpus.Add("WorkListText", key + "-" + n, value.get<std::string>());
    }
    return ok;
}

// A minute of the bot's play as a replay.
bool AddReplay(Corpus& corpus, const std::string& resourceDir)
{
    AutoPlayer::Options options;
    options.resourceDir = resourceDir;
    options.stopAfterMinutes = 1.0;
    options.replayStart = [] { return engine::Replay {}; };
    options.replayState = [] { return std::to_string(engine::Random::Instance().State()); };
    AutoPlayer player(options);
    player.Run();
    const auto replay = player.Recording();
    return replay && corpus.Add("ReplayFile", "bot-1", engine::WriteReplay(*replay));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s RES_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Paths::SetResourceDir(argv[1]);
    Corpus corpus(argv[2]);
    return AddTables(corpus) && AddSaves(corpus, argv[1]) && AddReplay(corpus, argv[1]) ? 0 : 1;
}
