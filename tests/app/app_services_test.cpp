/*
 * Drives the app's contact with the device: deep links, battery and memory checks, the country
 * look-up, low-memory warnings and a failing start. Each test sets a value on a platform service
 * or a local file host, calls the manager that reads it, and checks the state, the listeners or
 * the log.
 */
#include "data/config/build_configs.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "foundation/constants.h"
#include "foundation/device/application_manager.h"
#include "home/deeplinks/my_deeplink_manager.h"
#include "platform/deep_links.h"
#include "platform/device.h"
#include "support/data_test.h"
#include "support/file_host.h"

namespace {

class AppServicesTest : public DataTest {
protected:
    Device& Phone() { return Services::Get<Device>(); }
};

TEST_F(AppServicesTest, TheTextBetweenTheFirstTwoQuestionMarksNamesTheFeature) {
    Services::Get<DeepLinks>().SetLaunchLink("gorvask://open?Shop");
    MyDeeplinkManager& links = MyDeeplinkManager::getInstance();
    EXPECT_EQ(links.GetActiveFeatureFromDeeplink(), GameFeature::Shop) << "the launch link";

    std::vector<GameFeature> told;
    links.m_OnActiveDeeplink.emplace_back([&](GameFeature feature) { told.push_back(feature); });
    // Names and numbers both work: "2" gives Shop, while 999 fits no feature. In
    // "open?x?InviteFriend" only the "x" is looked at, so the valid name after the second mark is
    // ignored.
    for (const auto& [link, feature] : std::vector<std::pair<std::string, GameFeature>>{
             {"gorvask://open?seasonevent", GameFeature::SeasonEvent},
             {"gorvask://open?SeasonEvent?from=mail", GameFeature::SeasonEvent},
             {"gorvask://open?x?InviteFriend", GameFeature::None},
             {"gorvask://open?InviteFriend", GameFeature::InviteFriend},
             {"gorvask://open?shop", GameFeature::None},
             {"gorvask://open?2", GameFeature::Shop},
             {"gorvask://open?999", GameFeature::None},
             {"gorvask://open", GameFeature::None},
         }) {
        told.clear();
        // Listeners are told of every link, with None when it names no feature, so exactly one
        // entry is expected each time.
        Services::Get<DeepLinks>().Inject(link);
        EXPECT_EQ(told, std::vector{feature}) << link;
    }
    EXPECT_EQ(links.m_DeeplinkURL, "gorvask://open");
}

TEST_F(AppServicesTest, DeviceChecksMeetTheirThresholds) {
    // 0.1 itself is low, but 0 and -1 are not taken as a low battery.
    for (const auto& [level, low] :
         std::vector<std::pair<float, bool>>{{0.1f, true}, {0.05f, true}, {0.11f, false}, {0, false}, {-1, false}}) {
        Phone().m_BatteryLevel = level;
        EXPECT_EQ(ApplicationManager::CheckIsLowBattery(), low) << level;
    }
    Phone().m_TotalMemoryMb = 4096;
    EXPECT_FALSE(ApplicationManager::CheckIsLowDevice());
    Phone().m_TotalMemoryMb = 4095;
    EXPECT_TRUE(ApplicationManager::CheckIsLowDevice());

    // A full battery, so that the short memory alone causes the longer steps below.
    Phone().m_BatteryLevel = 1;
    Phone().m_FreeMemoryMb = 250;
    EXPECT_TRUE(ApplicationManager::CheckIsLowMem()) << "at the threshold";
    ApplicationManager::CheckBatteryStatusChange();
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.04f);
    EXPECT_FLOAT_EQ(ParticleSystem::MaxStep(), 0.04f);
    Phone().m_FreeMemoryMb = 251;
    // The same call also undoes the change: the fixed step returns from 0.04 to 0.02 seconds once
    // memory is above the threshold.
    ApplicationManager::CheckBatteryStatusChange();
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.02f);
    EXPECT_FLOAT_EQ(ParticleSystem::MaxStep(), 0.03f);
}

TEST_F(AppServicesTest, TheCountryIsKeptInLowerCaseAndAFailedLookupIsTriedAgain) {
    FileHost host;
    BuildConfigs::NullableInstance()->API_GET_COUNTRY = host.Url("/country");
    ApplicationManager::UpdateCountry();
    // A failed look-up leaves nothing to wait for, so the test gives it a fixed number of frames.
    RunFrames(30);
    EXPECT_EQ(ApplicationManager::GetCountryCode(), "");

    host.Put("/country", R"({"countryCode": "VN"})");
    ApplicationManager::UpdateCountry();
    ASSERT_TRUE(RunUntil([] { return !ApplicationManager::GetCountryCode().empty(); }));
    EXPECT_EQ(ApplicationManager::GetCountryCode(), "vn");
    // The host is a local that goes before the fixture does, so the world that talks to it is
    // ended first.
    EndWorld();
}

TEST_F(AppServicesTest, ALowMemoryWarningLetsGoOfTheSoundsThatNothingHolds) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    Services::Get<DeepLinks>().SetLaunchLink("");
    ApplicationManager::InitApp();
    const Shared<AudioClip> held = AudioClip::Find("Audio/UI/click");
    ASSERT_TRUE(held);
    // The Shared from Find is gone after this statement; the weak pointer stays valid only while
    // the game itself holds the clip.
    const std::weak_ptr<AudioClip> dropped = AudioClip::Find("Audio/UI/btn_buy").Pointer();
    ASSERT_FALSE(dropped.expired()) << "the clips stay loaded until memory runs short";

    Phone().WarnLowMemory();
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("System info: On Low Memory")));
    EXPECT_TRUE(dropped.expired());
    // The clip held by the test survives, and a new search finds the same object instead of
    // loading a second one.
    EXPECT_EQ(AudioClip::Find("Audio/UI/click"), held);
}

TEST_F(AppServicesTest, AStartThatFailsSaysWhereItFailed) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    // A formula that breaks off after its plus sign makes the start fail. It has to be set before
    // InitApp, and the error must quote it.
    SetConfig("player_level_up_func", "500+");
    ApplicationManager::InitApp();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::MatchesRegex("Init App Error: - Msg: .*500\\+.* - StackTrace: .+"));
}

}  // namespace
