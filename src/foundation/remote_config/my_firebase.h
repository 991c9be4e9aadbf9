#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "foundation/singletons/singleton_object.h"

class RemoteConfig;

// The remote configuration: switches and numbers that can change without an update. Every key the game knows has its
// default registered with the service the first time any is read, so that the getters answer at any time; the start-up
// then fetches what the service holds, and hands the backend client its time-outs. Nothing else talks to the service.
class MyFirebase : public SingletonObject<MyFirebase> {
public:
    static constexpr const char* AUTO_CHECK_LANGUAGE = "auto_check_language";
    static constexpr const char* LANGUAGE_ENABLE = "language_enable";
    static constexpr const char* CHEST_FREE_FIRST = "chest_free_first";
    static constexpr const char* CHOOSE_REWARD = "choose_reward";
    static constexpr const char* REQUEST_TIME_OUT = "request_time_out";
    static constexpr const char* UPDATE_TIME_OUT = "update_time_out";
    static constexpr const char* LOG_LAST_EVENT = "log_last_event";
    static constexpr const char* PREDICTION_TYPE = "prediction_type";
    static constexpr const char* CLIENT_NAME = "client_name";

    static MyFirebase& getInstance() { return SingletonObject::getInstance("MyFirebase"); }

    // "test_" in builds with the test switch on: some keys are read under that prefix, so testers get values of their
    // own.
    static std::string GetTestPrefix();
    // The keys made from the platform and the configuration version.
    static std::string KEY_ADS_CONFIG();
    static std::string KEY_CONFIG_SET_OVERRIDE();
    static std::string KEY_STORE_URL();
    static std::string KEY_APP_VERSION();
    static std::string KEY_APP_VERSION_CODE();

    // Each gives the default when the value is missing or does not parse, and logs that.
    static int GetRemoteConfigInt(std::string_view key, int defaultValue);
    static float GetRemoteConfigFloat(std::string_view key, float defaultValue);
    // A key without any value gives an empty text: the default only stands in for a service that cannot be read.
    static std::string GetRemoteConfigString(std::string_view key, std::string_view defaultValue);
    // Gives the default for an empty text too.
    static std::string GetRemoteConfigStringvalue(std::string_view key, std::string_view defaultValue);

    // The configuration set that the backend serves this build: a tester's override, else the remote choice.
    static std::string GetConfigSetName();
    // The codes of the languages that the player may choose: those configured that the game has texts for.
    static std::vector<std::string> GetEnableLanguages();
    static bool IsChooseReward();

    // The service behind the getters, with every default registered the first time it is asked for.
    static RemoteConfig& Service();

    // True once the service is ready. A call while another is under way waits for it.
    Task<bool> InitAsync();
    bool IsConnected() const { return connected; }

    // Writes the save at once when the app is sent away.
    void OnApplicationPause(bool paused) override;

private:
    void OnFirebaseInitComplete();

    bool connecting = false;
    bool connected = false;
};
