#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/json_value.h"

// The few texts that follow the device's language rather than the one chosen in the game. They come from the resource
// "Data/gorvask_language": an object from text key to an object from language code to text.
class LanguageConfig {
public:
    static LanguageConfig& getInstance();

    void LoadLanguage();
    // Empty for a missing key or language.
    std::string FindTextByLanguage(std::string_view key);

    // Null until loaded.
    Json jLanguage;
};
