// The built assets hold every picture and sound the game asks for, in the formats the engine reads.
#include "engine/Format.h"
#include "engine/audio/ClipIndex.h"
#include "engine/audio/Loudness.h"
#include "engine/render/Atlas.h"
#include "engine/render/IRenderer.h"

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

// One manifest line: three words, then the rest of the line as usedBy. The line number serves the
// failure messages.
struct Entry
{
    std::string kind, name, atlas, usedBy;
    int line = 0;
};

// A file that cannot be opened gives an empty list, over which the loops of the tests would pass
// without checking anything.
std::vector<Entry> ReadManifest()
{
    std::ifstream in(std::string(ORLUMET_SOURCE_DIR) + "/assets/manifest.txt");
    std::vector<Entry> entries;
    std::string text;
    // The number also counts the blank and comment lines skipped below, so it matches what an
    // editor shows.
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

// Loaded at the first call and shared by the tests after it. A failed load is reported once and
// not tried again; later calls return the set as it stands.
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

// Width and height from a PNG's header.
bool PngSize(const std::string& path, int* w, int* h)
{
    // A PNG opens with 8 bytes of signature, then 4 of length and 4 of type for its first chunk;
    // width and height follow at 16 and 20, highest byte first. Bytes 0, 0, 8, 0 thus read as
    // 2048. On failure the outputs stay untouched.
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return false;
    *w = head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19];
    *h = head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23];
    return true;
}

// The names the code and the data ask for, as patterns filled with their ranges (the endings'
// pictures walk the tables' rows, tests/core/EndingPictureAssetsTest.cpp).
struct Family
{
    // Both ends of the range count: "GoldIcon_{0}" from 1 to 3 stands for GoldIcon_1, GoldIcon_2
    // and GoldIcon_3.
    const char* pattern;
    int from, to;
};
// The ranges are kept by hand: a picture added to a numbered series is asked for by the test only
// once its range here is widened.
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
TEST(AssetManifest, EveryNameIsBuiltWhereTheManifestSays)
{
    const auto entries = ReadManifest();
    ASSERT_FALSE(entries.empty());
    std::set<std::string> seen;
    for (const auto& e : entries)
    {
        SCOPED_TRACE("manifest line " + std::to_string(e.line) + ": " + e.name);
        // One set holds sprites and sounds alike, so a name may not serve for both.
        EXPECT_TRUE(seen.insert(e.name).second) << "listed twice";
        EXPECT_FALSE(e.usedBy.empty()) << "says nothing of who uses it";
        if (e.kind == "sprite")
        {
            const auto* frame = Atlases().Find(e.name);
            // An ASSERT, because the next line dereferences the frame; the first missing sprite
            // therefore ends the whole test.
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
    // Page sizes are read first, once for each atlas, so that the many sprites need not open the
    // pictures again.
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
        // Strictly less, so that a middle is left between the borders: a sprite 12 wide may have
        // borders of 5 and 6, but not 6 and 6.
        EXPECT_LT(f->border.left + f->border.right, f->rect.w);
        EXPECT_LT(f->border.bottom + f->border.top, f->rect.h);
        // The reverse of the test before: there each listed name must be built, here each built
        // sprite must be listed.
        EXPECT_TRUE(listed.contains(name)) << "built but missing from the manifest";
    }
}

TEST(AssetManifest, CoversEveryNameTheGameAsksFor)
{
    // Only the names are compared here; that a listed name has its picture or sound is the first
    // test's part.
    std::set<std::string> listed;
    for (const auto& e : ReadManifest())
        listed.insert(e.name);
    for (const auto& family : kFamilies)
        for (int i = family.from; i <= family.to; ++i)
            EXPECT_TRUE(listed.contains(engine::Format(family.pattern, i))) << engine::Format(family.pattern, i);
    for (const char* name : kFixedSprites)
        EXPECT_TRUE(listed.contains(name)) << name;
    for (const char* music : { "Sound/BGM/StartMenu", "Sound/BGM/Opening", "Sound/BGM/GameMain" })
        EXPECT_TRUE(listed.contains(music)) << music;
}

// The loudness each clip was made to as the game plays it, from the sound descriptions:
// "kind NAME LUFS [played=V]" and the heads "effect NAME KIND [played=V]", "music PATH KIND ...".
struct Level
{
    double lufs = 0, played = 1;
};
// Works in two passes, since a sound may be read before the kind it refers to, even from another
// file. The first gathers kinds and heads, the second joins them. The kinds are handed back
// through the pointer, which must not be null.
std::map<std::string, Level> ReadLevels(std::map<std::string, Level>* kinds)
{
    std::map<std::string, std::pair<std::string, double>> heads; // path -> kind, own volume
    for (const auto& file :
        std::filesystem::recursive_directory_iterator(std::string(ORLUMET_SOURCE_DIR) + "/assets/sound"))
    {
        if (file.path().extension() != ".txt")
            continue;
        std::ifstream in(file.path());
        for (std::string text; std::getline(in, text);)
        {
            std::istringstream line(text);
            std::string word, name, kind, played;
            line >> word >> name >> kind >> played;
            // "played=0.5" gives 0.5, the text after its seven leading characters. Without the
            // word the volume is 0, which stands for "not given" from here on.
            const double volume = played.starts_with("played=") ? std::stod(played.substr(7)) : 0;
            // On a "kind" line the third word is the loudness, so the variable named kind holds a
            // number here; std::stod throws if it is not one.
            if (word == "kind")
                (*kinds)[name] = { std::stod(kind), volume > 0 ? volume : 1 };
            else if (word == "effect" || word == "music")
                heads[word == "effect" ? "Sound/Effect/" + name : name] = { kind, volume };
        }
    }
    std::map<std::string, Level> levels;
    for (const auto& [path, head] : heads)
    {
        // A head that names an undescribed kind throws here, which fails the test instead of
        // assuming a loudness.
        const Level& kind = kinds->at(head.first);
        // A sound's own volume wins over its kind's, and a kind that gives none counts as played
        // at 1.
        levels[path] = { kind.lufs, head.second > 0 ? head.second : kind.played };
    }
    return levels;
}

TEST(AssetManifest, SoundsSitAtTheirKindsLoudnessAndNeverClickOrClip)
{
    std::map<std::string, Level> kinds;
    const auto levels = ReadLevels(&kinds);
    // The music sits about 6 LU under the middle of the effects.
    std::vector<double> effectKinds;
    for (const auto& [name, kind] : kinds)
        if (name != "music")
            effectKinds.push_back(kind.lufs);
    std::sort(effectKinds.begin(), effectKinds.end());
    // The median after sorting: with five kinds it is index 2, with six index 3, the upper of the
    // middle two. The music has to lie 5 to 7 LU below it.
    EXPECT_NEAR(effectKinds[effectKinds.size() / 2] - kinds.at("music").lufs, 6.0, 1.0);

    for (const auto& e : ReadManifest())
    {
        if (e.kind != "sound")
            continue;
        SCOPED_TRACE(e.name);
        engine::WavSamples wav;
        ASSERT_TRUE(engine::ReadWav(kRes + "/" + e.name + ".wav", &wav));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        // Whatever lies outside the effects folder counts as music, which decides both how it is
        // measured and which limits apply below.
        const bool music = !e.name.starts_with("Sound/Effect/");
        std::vector<float> samples(wav.samples.begin(), wav.samples.end());
        // Brings 16-bit samples into the range from -1 to 1, so the limits below are fractions of
        // full scale.
        for (float& s : samples)
            s /= 32768.0f;
        const auto measure = engine::MeasureLoudness(samples, wav.rate, music);
        // Fails for a sound that the manifest lists but no description heads; at() below would
        // throw for it.
        ASSERT_TRUE(levels.contains(e.name));
        const Level& level = levels.at(e.name);
        // The file is measured at full volume, so the playing volume is added in decibels: played
        // at 0.5 means about -6, and a file at -14 LUFS counts as -20.
        EXPECT_NEAR(measure.lufs + 20 * std::log10(level.played), level.lufs, 1.5);
        EXPECT_LE(measure.truePeakDb, -0.95);
        EXPECT_LT(std::abs(measure.dc), 0.005);
        float step = 0; // the largest jump from one sample to the next
        for (std::size_t i = 1; i < samples.size(); ++i)
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        if (music)
        {
            EXPECT_GE(seconds, 30.0);
            EXPECT_LE(seconds, 180.0);
            // When the track loops, its first sample follows its last. That jump may be no larger
            // than the largest one already inside the track, so it does not stand out as a click.
            EXPECT_LE(std::abs(samples.front() - samples.back()), step) << "the seam jumps";
        }
        else
        {
            EXPECT_GE(seconds, 0.05);
            EXPECT_LE(seconds, 0.6);
            // An effect starts and ends within a hundredth of full scale of silence, as a sudden
            // step from or to silence would click.
            EXPECT_LT(std::abs(samples.front()), 0.01f);
            EXPECT_LT(std::abs(samples.back()), 0.01f);
        }
    }
}

// The bubbles over the coworkers sit on the office's white wall: only a closed outline shows their
// shape there. Each is drawn at ten screen pixels an art pixel, and every pixel of its rim is
// empty or the darkest tone of a ramp of the palette, never a fill cut off at the edge.
TEST(AssetManifest, TheBubblesOverThePeopleHaveClosedOutlines)
{
    std::set<std::uint32_t> darkest;
    std::ifstream palette(std::string(ORLUMET_SOURCE_DIR) + "/assets/palette.txt");
    // Holds the ramps already met: insert reports false for a known one, so only the first tone of
    // each ramp gets through.
    std::set<std::string> ramps;
    for (std::string line; std::getline(palette, line);)
    {
        std::istringstream words(line);
        std::string key, hex, ramp;
        // Within a ramp the darkest comes first.
        if (line.empty() || line[0] == '#' || !(words >> key >> hex >> ramp) || !ramps.insert(ramp).second)
            continue;
        // The palette's colour gets full alpha to compare equal to the pixels read back: 102030
        // becomes 0xFF102030.
        darkest.insert(0xFF000000u | static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
    }
    // Guards against a palette that is missing or was not understood, which would make each
    // coloured rim pixel look like a fill.
    ASSERT_GT(darkest.size(), 1u);
    // A pixel the sprite leaves uncovered reads as opaque black, so a black outline and an empty
    // pixel look the same to this test, and both pass.
    constexpr std::uint32_t kEmpty = 0xFF000000u;
    constexpr int kScale = 10;
    auto renderer = engine::CreateSoftwareRenderer();
    for (const char* name : { "HelpIcon", "SleepIcon", "EventIcon" })
    {
        SCOPED_TRACE(name);
        const engine::SpriteFrame* frame = Atlases().Find(name);
        ASSERT_NE(frame, nullptr);
        engine::SpriteCommand sprite;
        sprite.texture = renderer->LoadTexture(Atlases().ImagePath(frame->atlas));
        ASSERT_NE(sprite.texture, engine::kNoTexture);
        sprite.source = frame->rect;
        sprite.width = static_cast<float>(frame->rect.w * kScale);
        sprite.height = static_cast<float>(frame->rect.h * kScale);
        engine::DrawList list;
        list.Add(sprite);
        renderer->Draw(list);
        const auto pixels = renderer->ReadPixels();
        ASSERT_EQ(pixels.size(), 720u * 1280u);
        // The middle of art pixel (x, y), the sprite centred on the picture's middle (360, 640).
        const auto at = [&](int x, int y)
        {
            // For a sprite 16 wide the left edge lies at 360 - 80 = 280, so column 0 is read at
            // 285 and column 15 at 435. Reading five pixels inside each block keeps clear of its
            // edges.
            const int px = 360 - frame->rect.w * kScale / 2 + x * kScale + kScale / 2;
            const int py = 640 - frame->rect.h * kScale / 2 + y * kScale + kScale / 2;
            return pixels[static_cast<std::size_t>(py) * 720 + static_cast<std::size_t>(px)];
        };
        for (int y = 0; y < frame->rect.h; ++y)
            for (int x = 0; x < frame->rect.w; ++x)
            {
                // The rim is the outermost row or column of the sprite's rectangle. Pixels further
                // in are not judged, even where the shape ends before it reaches the rectangle's
                // edge.
                const bool rim = x == 0 || y == 0 || x == frame->rect.w - 1 || y == frame->rect.h - 1;
                const std::uint32_t colour = at(x, y);
                if (!rim || colour == kEmpty)
                    continue;
                EXPECT_TRUE(darkest.contains(colour))
                    << engine::Format("art pixel ({0}, {1}) on the rim is a fill", x, y);
            }
    }
}

} // namespace
