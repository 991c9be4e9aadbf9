/*
 * Follows a picture from the screen capture into the share layout and on to the share sheet, whose
 * Shared list records the files handed over. The tests work the layout through its buttons, as a
 * player would, and run time before each tap.
 */
#include "foundation/widgets/layout_share_image.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_image.h"
#include "foundation/util/image_cache.h"
#include "foundation/widgets/screen_capture.h"
#include "platform/share_sheet.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using ShareImageTest = WithUi<DataTest>;

TEST_F(ShareImageTest, ACapturedScreenIsSharedAsOneFileThatEachShareWritesOver) {
    std::vector<Bitmap> pictures;
    // Both requests are made before a frame runs. The later callback replaces this one but
    // receives a picture for each request, hence two pictures.
    ScreenCapture::getInstance().CaptureScreen([](const Bitmap&) { FAIL() << "replaced by the later callback"; });
    ScreenCapture::getInstance().CaptureScreen([&](const Bitmap& picture) { pictures.push_back(picture); });
    RunFrames();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].width, Screen::Width());
    EXPECT_EQ(pictures[0].height, Screen::Height());
    EXPECT_EQ(pictures[0].pixels.front().a, 255);

    int shared = 0;
    for (int round = 0; round < 2; ++round) {
        // The widths differ, 8 and then 9, so the 9 read back from the file at the end shows that
        // the second share replaced the first.
        Bitmap picture(8 + round, 4, Pixel{200, 40, 60, 255});
        LayoutShareImage& layout = LayoutShareImage::showLayoutShare(picture, [&] { ++shared; }, [] {});
        EXPECT_EQ(layout.mImageShare->GetSprite().Size(), (Vec2{8.0f + round, 4}));
        RunSeconds(0.9f);
        Tap("BtnShare");
        EXPECT_FALSE(IsShown("BtnShare"));
    }
    EXPECT_EQ(shared, 2);
    const std::vector<std::string>& files = Services::Get<ShareSheet>().Shared();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], files[1]);
    EXPECT_TRUE(files[0].ends_with("ScreenShot.png"));
    EXPECT_EQ(MyUtils::GetTextureFromFile(LayoutShareImage::kFileName)->width, 9);
}

TEST_F(ShareImageTest, WithoutAPictureTheLayoutShowsItsOwnAndSharesNothing) {
    bool cancelled = false;
    LayoutShareImage& layout = LayoutShareImage::showLayoutShare(std::nullopt, {}, [&] { cancelled = true; });
    EXPECT_TRUE(layout.mImageShare->GetSprite());
    RunSeconds(0.9f);
    // A Ref turns false once its node is destroyed, so it can still be asked after the layout is
    // gone, which a plain reference could not.
    const Ref<Node> node = layout.GetNode();
    Tap("BtnShare");
    // The layout shows a picture of its own, yet the tap hands no file to the share sheet.
    EXPECT_TRUE(Services::Get<ShareSheet>().Shared().empty());

    LayoutShareImage::showLayoutShare(std::nullopt, {}, [&] { cancelled = true; });
    RunSeconds(0.9f);
    Tap("BtnCancel");
    EXPECT_TRUE(cancelled);
    RunSeconds(3.1f);
    EXPECT_FALSE(node) << "destroyed a little after it closed";
}

}  // namespace
