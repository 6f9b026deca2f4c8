/*
 * Covers sharing from the desktop: encoding text into addresses, building each network's share
 * page, the system opener's checks, and the service that writes a JPEG and then opens a page or a
 * folder. Pictures are written into a temporary folder and FakeUrlOpener records what would have
 * been opened, so no browser starts. The system opener is tested apart, by putting a recording
 * function into Application and resetting it afterwards. Story answers come through the queue and
 * need a Pump.
 */
#include "ServicesTestSupport.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/IReviewPrompt.h"
#include "engine/services/IShareService.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Url.h"

#include <SDL2/SDL_image.h>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine::services;

namespace
{

TEST(ServicesShare, TextsAreEncodedIntoOneQueryValue)
{
    // Letters, digits and "-_.~" pass unchanged; any other byte becomes "%" and two capital hex
    // digits. Encoding goes byte by byte, so the one syllable of three UTF-8 bytes gives three
    // escapes.
    const std::pair<const char*, const char*> cases[] = {
        { "plain-text_1.0~", "plain-text_1.0~" },
        { "a b", "a%20b" },
        { "a&b=c?d#e/f+g", "a%26b%3Dc%3Fd%23e%2Ff%2Bg" },
        { "100%", "100%25" },
        { "\xea\xb0\x80", "%EA%B0%80" }, // a Korean syllable, as UTF-8
        { "line\nbreak", "line%0Abreak" },
        { "", "" },
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(UrlEncode(text), encoded) << text;
}

TEST(ServicesShare, EachNetworkGetsItsWebSharePage)
{
    // The "&" and "%" here, and the "?" and "=" in the link, would cut the query short or add
    // parameters if they were not encoded.
    const std::string text = "I made it & more: 100%";
    const std::string link = "https://zorvane.example/games/x?a=1";
    EXPECT_EQ(WebShareUrl(ShareNetwork::Twitter, text, link),
        "https://twitter.com/intent/tweet?text=I%20made%20it%20%26%20more%3A%20100%25"
        "&url=https%3A%2F%2Fzorvane.example%2Fgames%2Fx%3Fa%3D1");
    EXPECT_EQ(WebShareUrl(ShareNetwork::Facebook, text, link),
        "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fzorvane.example%2Fgames%2Fx%3Fa%3D1"
        "&quote=I%20made%20it%20%26%20more%3A%20100%25");
    // This page takes a single text value, so the link follows the text after an encoded space
    // instead of having a parameter of its own.
    EXPECT_EQ(WebShareUrl(ShareNetwork::WhatsApp, text, link),
        "https://wa.me/"
        "?text=I%20made%20it%20%26%20more%3A%20100%25%20https%3A%2F%2Fzorvane.example%2Fgames%2Fx%3Fa%3D1");
    // An empty link leaves its parameter out altogether.
    EXPECT_EQ(WebShareUrl(ShareNetwork::Twitter, "hi", ""), "https://twitter.com/intent/tweet?text=hi");
}

// The desktop opener goes through the engine's one gate for addresses.
TEST(ServicesShare, TheSystemOpenerOpensOnlyWebAndMailAddressesAndRealFolders)
{
    std::vector<std::string> opened;
    // This opener accepts whatever it is given, so each false below comes from the checks ahead of
    // it. The list of opened addresses shows that refused ones did not get this far.
    engine::Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    auto opener = CreateSystemUrlOpener();
    engine::LogCapture log;
    EXPECT_TRUE(opener->OpenUrl("https://zorvane.example/games"));
    EXPECT_TRUE(opener->OpenUrl("mailto:support@zorvane.example"));
    EXPECT_FALSE(opener->OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(opener->OpenUrl("https://a.example/ --option"));
    EXPECT_FALSE(opener->OpenFolder("/no/such/folder"));
    EXPECT_EQ(opened, (std::vector<std::string> { "https://zorvane.example/games", "mailto:support@zorvane.example" }));
    // The opener set above refers to the local list, so it has to be removed before the test
    // returns.
    engine::Application::Reset();

    // A path keeps its slashes, unlike a value passed to UrlEncode, while the space and "%" are
    // still encoded.
    EXPECT_EQ(FileUrl("/home/a b/%x"), "file:///home/a%20b/%25x");
}

class ServicesShareDesktop : public ::testing::Test
{
protected:
    // TempDir makes only its own folder, so "data" does not exist until the service writes its
    // first picture there.
    std::unique_ptr<IShareService> Service()
    {
        return CreateDesktopShareService(m_queue, m_opener, m_dir.Sub("data"), "picture.jpg");
    }

    // Four bytes a pixel with no padding between rows: 8 by 6 needs 192 bytes. A buffer of another
    // length is refused as a bad picture.
    static SharePicture Pixels(int w, int h)
    {
        SharePicture picture;
        picture.width = w;
        picture.height = h;
        picture.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
        return picture;
    }

    // Only the size is compared. The tests use different sizes to tell one picture from another.
    bool IsJpegOf(const std::string& path, int w, int h)
    {
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (!surface)
            return false;
        const bool ok = surface->w == w && surface->h == h;
        SDL_FreeSurface(surface);
        return ok;
    }

    TempDir m_dir;
    ServiceQueue m_queue;
    FakeUrlOpener m_opener;
};

TEST_F(ServicesShareDesktop, AComposerWritesThePictureThenOpensTheSharePage)
{
    auto share = Service();
    EXPECT_TRUE(share->IsComposerAvailable(ShareNetwork::WhatsApp));
    // No path is given out until a picture has really been written.
    EXPECT_EQ(share->PicturePath(), "");
    ASSERT_TRUE(share->ShareToNetwork(ShareNetwork::WhatsApp, Pixels(8, 6), "hello there", ""));
    EXPECT_TRUE(IsJpegOf(m_dir.Sub("data/picture.jpg"), 8, 6));
    EXPECT_EQ(share->PicturePath(), m_dir.Sub("data/picture.jpg"));
    ASSERT_EQ(m_opener.OpenedUrls().size(), 1u);
    // With an empty link the text stands alone, without the joining space.
    EXPECT_EQ(m_opener.OpenedUrls()[0], "https://wa.me/?text=hello%20there");
}

TEST_F(ServicesShareDesktop, TheShareSheetWritesThePictureAndOpensItsFolder)
{
    auto share = Service();
    ASSERT_TRUE(share->ShowShareSheet(Pixels(4, 4)));
    ASSERT_EQ(m_opener.OpenedFolders().size(), 1u);
    EXPECT_EQ(m_opener.OpenedFolders()[0], m_dir.Sub("data"));

    // A screenshot already written as JPEG is copied as it is.
    ASSERT_TRUE(share->ShareToNetwork(ShareNetwork::WhatsApp, Pixels(3, 2), "", ""));
    SharePicture file;
    // With jpegPath set and no pixels, WriteJpeg has only the file to work from.
    file.jpegPath = m_dir.Sub("data/picture.jpg");
    const std::string copy = m_dir.Sub("copy.jpg");
    ASSERT_TRUE(WriteJpeg(file, copy));
    EXPECT_TRUE(IsJpegOf(copy, 3, 2));
}

TEST_F(ServicesShareDesktop, ABadPictureWritesNothingAndTheSheetStaysShut)
{
    auto share = Service();
    engine::LogCapture log;
    SharePicture wrongSize = Pixels(4, 4);
    // 63 bytes where 4 by 4 pixels need 64.
    wrongSize.rgba.pop_back();
    EXPECT_FALSE(share->ShowShareSheet(wrongSize));
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is used.
    std::ofstream(m_dir.Sub("fake.jpg")) << "not a picture";
    SharePicture notJpeg;
    notJpeg.jpegPath = m_dir.Sub("fake.jpg");
    EXPECT_FALSE(share->ShowShareSheet(notJpeg));
    EXPECT_TRUE(m_opener.OpenedFolders().empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir.Sub("data/picture.jpg")));
    // The text still goes to a network without its picture, and no picture is named.
    EXPECT_TRUE(share->ShareToNetwork(ShareNetwork::Twitter, notJpeg, "text", ""));
    EXPECT_EQ(share->PicturePath(), "");
}

TEST_F(ServicesShareDesktop, StoriesAreNotAvailableOnTheDesktop)
{
    auto share = Service();
    EXPECT_FALSE(share->IsStoryShareAvailable());
    bool answered = false;
    share->ShareStory(m_dir.Sub("story.jpg"), "https://zorvane.example",
        [&](bool success, const std::string& error)
        {
            answered = true;
            EXPECT_FALSE(success);
            EXPECT_FALSE(error.empty());
        });
    // The refusal also waits for the pump, so a caller can treat it like any other answer.
    EXPECT_FALSE(answered);
    m_queue.Pump();
    EXPECT_TRUE(answered);
}

TEST_F(ServicesShareDesktop, TheReviewPromptOpensTheReviewPageWhenThereIsOne)
{
    auto prompt = CreateUrlReviewPrompt(m_opener, "https://zorvane.example/review");
    ASSERT_TRUE(prompt->IsAvailable());
    prompt->RequestReview();
    EXPECT_EQ(m_opener.OpenedUrls(), (std::vector<std::string> { "https://zorvane.example/review" }));
    // Without an address the prompt reports itself unavailable, which lets a caller hide the
    // offer.
    EXPECT_FALSE(CreateUrlReviewPrompt(m_opener, "")->IsAvailable());
}

} // namespace
