// The built assets hold every picture and sound the game asks for, in the formats the engine reads.
#include "engine/Format.h"
#include "engine/render/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace
{

const std::string kRes = ORLUMET_RES_DIR;

struct Entry
{
    std::string kind, name, atlas, usedBy;
    int line = 0;
};

std::vector<Entry> ReadManifest()
{
    std::ifstream in(std::string(ORLUMET_SOURCE_DIR) + "/assets/manifest.txt");
    std::vector<Entry> entries;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
    {
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream words(text);
        Entry e;
        e.line = number;
        words >> e.kind >> e.name >> e.atlas;
        std::getline(words, e.usedBy);
        entries.push_back(e);
    }
    return entries;
}

const engine::AtlasSet& Atlases()
{
    static engine::AtlasSet set;
    static bool loaded = false;
    if (!loaded)
    {
        std::string error;
        EXPECT_TRUE(set.LoadFolder(kRes + "/atlas", &error)) << error;
        loaded = true;
    }
    return set;
}

struct Wav
{
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

// Reads the fmt and data chunks of a PCM WAV; false when it is not one.
bool ReadWav(const std::string& path, Wav* wav)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](size_t at)
    {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]))
            | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8
            | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16
            | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const std::string id = bytes.substr(at, 4);
        const size_t size = u32(at + 4);
        if (at + 8 + size > bytes.size())
            return false;
        if (id == "fmt " && size >= 16)
        {
            format = (u32(at + 8) & 0xffff) == 1; // PCM
            wav->channels = static_cast<int>(u32(at + 10) & 0xffff);
            wav->rate = static_cast<int>(u32(at + 12));
            wav->bits = static_cast<int>(u32(at + 22) & 0xffff);
        }
        if (id == "data")
        {
            wav->samples.resize(size / 2);
            std::memcpy(wav->samples.data(), bytes.data() + at + 8, wav->samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return format;
}

// Width and height from a PNG's header.
bool PngSize(const std::string& path, int* w, int* h)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return false;
    *w = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
    *h = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
    return true;
}

// The names the code and the data ask for, as patterns filled with their ranges.
struct Family
{
    const char* pattern;
    int from, to;
};
const Family kFamilies[] = {
    { "Background{0:00}", 1, 6 },
    { "Work0{0}", 1, 5 },
    { "Character_01_{0:00}_1", 1, 9 },
    { "Character_01_{0:00}_2", 1, 9 },
    { "Character_02_{0:00}_1", 1, 7 },
    { "Character_02_{0:00}_2", 1, 7 },
    { "Character_03_{0:00}_1", 1, 8 },
    { "Character_03_{0:00}_2", 1, 8 },
    { "Character_04_{0:00}_1", 1, 3 },
    { "Character_04_{0:00}_2", 1, 3 },
    { "Character_walk_01_09_{0}", 1, 2 },
    { "BtnCount{0:00}", 0, 12 },
    { "GoldIcon_{0}", 1, 3 },
    { "PartTimeJobIcon_{0}", 1, 4 },
    { "{0}", 1, 48 }, // ending pictures by retirement index
    { "{0}-1", 41, 48 }, // adventure pictures by retirement index
    { "CompanyWeatherRainEffect{0:00}", 1, 3 },
    { "CompanyWeatherSnowEffect{0:00}", 1, 3 },
    { "CompanyWeatherFallFoliageEffect{0:00}", 1, 3 },
    { "CompanyWeatherBlossomEffect{0:00}", 1, 3 },
    { "CompanyWeatherYellowDustEffect{0:00}", 1, 3 },
    { "TitleText{0:00}_ko", 1, 2 },
    { "TitleText{0:00}_en", 1, 2 },
    { "EndText01_{0}_ko", 1, 4 },
    { "EndText01_{0}_en", 1, 4 },
};
const char* const kFixedSprites[] = { "CompanyWeatherSnowBG", "CompanyWeatherRain", "CarIcon", "MarryIcon", "HouseIcon",
    "GoodIcon", "HelpIcon", "SleepIcon", "EventIcon", "FireEffect", "ExpIcon", "Alert", "BtnStart_ko", "BtnStart_en",
    "FeverTimeText_ko", "FeverTimeText_en", "UpgradeBack01", "UpgradeBack02", "UpgradeBack03", "UpgradeBack04",
    "Btn_Pink", "Btn_Cancel", "Btn_Ok", "Btn_Confirm", "Btn_PinkPress", "Btn_CancelPress", "Btn_OkPress",
    "Btn_ConfirmPress", "LockedRowBack" };
const char* const kEffects[] = { "AddWork", "Burning", "ButtonCancel", "ButtonOk", "CameraClick", "CarHorn1",
    "CarHorn2", "CarHorn3", "CarPassing1", "CarPassing2", "Chair1", "Chair2", "Chair3", "Coin1", "Coin2", "Coin3",
    "EmergencyIcon", "EmployerAppear", "EventIcon", "FeverTime", "GameEndText", "HelpIcon", "MenuClick", "MorningBird",
    "PaperTurn1", "PaperTurn2", "PaperTurn3", "PenWriting", "PopupClose", "PopupOpen", "PromotionFail",
    "PromotionSuccess", "SleepIcon", "TitleEffect01", "TitleEffect02", "TopButtonClick", "Typing" };

TEST(AssetManifest, EveryNameIsBuiltWhereTheManifestSays)
{
    const auto entries = ReadManifest();
    ASSERT_FALSE(entries.empty());
    std::set<std::string> seen;
    for (const auto& e : entries)
    {
        SCOPED_TRACE("manifest line " + std::to_string(e.line) + ": " + e.name);
        EXPECT_TRUE(seen.insert(e.name).second) << "listed twice";
        EXPECT_FALSE(e.usedBy.empty()) << "says nothing of who uses it";
        if (e.kind == "sprite")
        {
            const auto* frame = Atlases().Find(e.name);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->atlas, e.atlas);
        }
        else
        {
            EXPECT_EQ(e.kind, "sound");
            EXPECT_TRUE(std::filesystem::exists(kRes + "/" + e.name + ".wav"));
        }
    }
}

TEST(AssetManifest, EveryAtlasLoadsAndEverySpriteLiesOnItsPage)
{
    std::set<std::string> listed;
    for (const auto& e : ReadManifest())
        listed.insert(e.name);
    const auto& set = Atlases();
    ASSERT_FALSE(set.AtlasNames().empty());
    std::map<std::string, std::pair<int, int>> pages;
    for (const auto& atlas : set.AtlasNames())
    {
        int w = 0, h = 0;
        ASSERT_TRUE(PngSize(set.ImagePath(atlas), &w, &h)) << atlas;
        EXPECT_LE(w, 2048);
        EXPECT_LE(h, 2048);
        pages[atlas] = { w, h };
    }
    for (const auto& name : set.SpriteNames())
    {
        SCOPED_TRACE(name);
        const auto* f = set.Find(name);
        const auto [w, h] = pages[f->atlas];
        EXPECT_GT(f->rect.w, 0);
        EXPECT_GT(f->rect.h, 0);
        EXPECT_GE(f->rect.x, 0);
        EXPECT_GE(f->rect.y, 0);
        EXPECT_LE(f->rect.x + f->rect.w, w);
        EXPECT_LE(f->rect.y + f->rect.h, h);
        EXPECT_LT(f->border.left + f->border.right, f->rect.w);
        EXPECT_LT(f->border.bottom + f->border.top, f->rect.h);
        EXPECT_TRUE(listed.contains(name)) << "built but missing from the manifest";
    }
}

TEST(AssetManifest, CoversEveryNameTheGameAsksFor)
{
    std::set<std::string> listed;
    for (const auto& e : ReadManifest())
        listed.insert(e.name);
    for (const auto& family : kFamilies)
        for (int i = family.from; i <= family.to; ++i)
            EXPECT_TRUE(listed.contains(engine::Format(family.pattern, i))) << engine::Format(family.pattern, i);
    for (const char* name : kFixedSprites)
        EXPECT_TRUE(listed.contains(name)) << name;
    for (const char* effect : kEffects)
        EXPECT_TRUE(listed.contains(engine::Format("Sound/Effect/{0}", effect))) << effect;
    for (const char* music : { "Sound/BGM/StartMenu", "Sound/BGM/Opening", "Sound/BGM/GameMain" })
        EXPECT_TRUE(listed.contains(music)) << music;
}

TEST(AssetManifest, SoundsAreShortUnclippedEffectsAndLoopingMusic)
{
    const float limit = 32767.0f * std::pow(10.0f, -1.0f / 20.0f); // -1 dBFS
    for (const auto& e : ReadManifest())
    {
        if (e.kind != "sound")
            continue;
        SCOPED_TRACE(e.name);
        Wav wav;
        ASSERT_TRUE(ReadWav(kRes + "/" + e.name + ".wav", &wav));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        int peak = 0;
        for (auto s : wav.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 0) << "silent";
        if (e.name.starts_with("Sound/Effect/"))
        {
            EXPECT_LT(peak, limit);
            EXPECT_GE(wav.Seconds(), 0.05);
            EXPECT_LE(wav.Seconds(), 0.6);
        }
        else
        {
            EXPECT_GE(wav.Seconds(), 30.0);
            EXPECT_LE(wav.Seconds(), 90.0);
        }
    }
}

} // namespace
