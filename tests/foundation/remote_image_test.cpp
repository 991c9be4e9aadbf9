/*
 * Checks loading a picture from an address into a UiImage, against a local file host. The fixture
 * puts up two real pictures and one file that is not a picture, and records each answer the loader
 * gives. The tests cover a second load overtaking the first, reuse of the cache, and failures that
 * leave the old sprite in place.
 */
#include "foundation/images/remote_image.h"

#include "engine/ui/ui_image.h"
#include "foundation/images/image_cache_loader.h"
#include "support/engine_test.h"
#include "support/file_host.h"

namespace {

using testing::ElementsAre;

class RemoteImageTest : public EngineTest {
protected:
    RemoteImageTest() {
        m_Host.Put("/wide", Bitmap(64, 16).EncodePng());
        m_Host.Put("/small", Bitmap(40, 40).EncodePng());
        m_Host.Put("/junk", "<html>not a picture</html>");
        m_Image.SetSprite(Sprite::White());
        RunFrames();
    }

    void Load(const std::string& path, int minSize = 0) {
        m_Remote.LoadImageFromURL(m_Host.Url(path), minSize, [this](bool shown) { m_Answers.push_back(shown); });
    }

    FileHost m_Host;
    UiImage& m_Image = Node::Create("Picture").Add<UiImage>();
    // Declared after m_Image, whose node it is added to; members are initialised in declaration
    // order.
    RemoteImage& m_Remote = m_Image.GetNode().Add<RemoteImage>();
    std::vector<bool> m_Answers;
};

TEST_F(RemoteImageTest, OnlyTheLastAddressShowsThoughBothAreCached) {
    Load("/small");
    // Started before a frame runs, so it replaces the first load, whose callback stays silent. The
    // 64 by 16 picture passes a minimum of 50 although its height is only 16.
    Load("/wide", 50);
    RunFrames(3);
    EXPECT_EQ(m_Image.GetSprite().Size(), Vec2(64, 16));
    EXPECT_THAT(m_Answers, ElementsAre(true));

    // Empties the host's record, so the check below sees only requests made by the third load.
    // That one shows its picture within the call, without a frame.
    m_Host.TakeRequests();
    Load("/small");
    EXPECT_EQ(m_Image.GetSprite().Size(), Vec2(40, 40));
    EXPECT_THAT(m_Host.TakeRequests(), testing::IsEmpty());
}

TEST_F(RemoteImageTest, WhatIsMissingTooSmallOrNoPictureFailsAndIsNotCached) {
    for (const char* path : {"/missing", "/small", "/junk"}) {
        Load(path, 50);
        RunFrames(3);
        // The exchange also clears the answers, so each path is judged on its own single one.
        EXPECT_THAT(std::exchange(m_Answers, {}), ElementsAre(false)) << path;
        EXPECT_EQ(m_Image.GetSprite(), Sprite::White());
        EXPECT_FALSE(ImageCacheLoader::FindCached(m_Host.Url(path)));
    }
}

}  // namespace
