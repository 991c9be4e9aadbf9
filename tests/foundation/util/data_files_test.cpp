/*
 * Saves and reads texts under the data folder and caches pictures by address, checking the answers
 * for present, missing, misplaced and cleared entries.
 */
#include "foundation/util/data_files.h"

#include "foundation/util/image_cache.h"
#include "support/engine_test.h"

using DataFiles = EngineTest;

TEST_F(DataFiles, TextsComeBackAndStayInsideTheDataFolder) {
    EXPECT_FALSE(MyUtils::ReadStringFromFile("login_data"));
    MyUtils::SaveStringToFile("Zoë", "login_data");
    EXPECT_TRUE(MyUtils::IsFileExist("login_data"));
    // A name alone is taken from the Data folder, so naming that folder outright finds the same
    // file.
    EXPECT_EQ(MyUtils::ReadStringFromFile("Data", "login_data"), "Zoë");

    EXPECT_THAT(MyUtils::GetFilePath(), testing::EndsWith("/Data/"));

    // login_data is a file by now, so nothing can be saved beneath it.
    EXPECT_FALSE(MyUtils::SaveStringToFile("x", "Data/login_data", "below_a_file"));
    // Leaving the data folder through the folder argument gives false; a lone name that climbs
    // out, or an absolute path, throws.
    EXPECT_FALSE(MyUtils::SaveStringToFile("x", "..", "outside"));
    EXPECT_THROW(MyUtils::SaveStringToFile("x", "../../escape"), std::invalid_argument);
    EXPECT_THROW(MyUtils::ReadStringFromFile("/etc/passwd"), std::invalid_argument);
}

TEST_F(DataFiles, PicturesAreCachedByAddress) {
    const Bitmap picture(2, 3, {10, 20, 30, 255});
    MyUtils::CacheImage(picture, "https://a.example/1.png");
    EXPECT_EQ(MyUtils::LoadImageCache("https://a.example/1.png").value().pixels, picture.pixels);
    EXPECT_FALSE(MyUtils::LoadImageCache("https://a.example/2.png"));
    MyUtils::ClearAllCachedImages();
    EXPECT_FALSE(MyUtils::LoadImageCache("https://a.example/1.png"));
}
