#pragma once

#include <string>
#include <string_view>
#include <vector>

// The remote configuration: switches and numbers that can change without an update.
class MyFirebase {
public:
    static constexpr const char* AUTO_CHECK_LANGUAGE = "auto_check_language";
    static constexpr const char* LANGUAGE_ENABLE = "language_enable";
    static constexpr const char* CHEST_FREE_FIRST = "chest_free_first";

    static int GetRemoteConfigInt(std::string_view key, int defaultValue);
    static float GetRemoteConfigFloat(std::string_view key, float defaultValue);
    static std::string GetRemoteConfigString(std::string_view key, std::string_view defaultValue);
    // Gives the default for an empty text too.
    static std::string GetRemoteConfigStringvalue(std::string_view key, std::string_view defaultValue);

    // The configuration set that the backend serves this build: a tester's override, else the remote choice.
    static std::string GetConfigSetName();

    // The codes of the languages that the player may choose: those configured that the game has texts for.
    static std::vector<std::string> GetEnableLanguages();
};
