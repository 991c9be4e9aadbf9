#pragma once

#include <string>
#include <string_view>

// The remote configuration: switches and numbers that can change without an update.
class MyFirebase {
public:
    static constexpr const char* CHEST_FREE_FIRST = "chest_free_first";

    static int GetRemoteConfigInt(std::string_view key, int defaultValue);
    static float GetRemoteConfigFloat(std::string_view key, float defaultValue);
    static std::string GetRemoteConfigString(std::string_view key, std::string_view defaultValue);
    // Gives the default for an empty text too.
    static std::string GetRemoteConfigStringvalue(std::string_view key, std::string_view defaultValue);
};
