#pragma once

#include <string>
#include <string_view>

#include "foundation/text/language_category.h"

// Every text that the player reads comes through here, by name code and category, from assets/text/. A lookup tries
// the term "Category/name_code", then the bare name code, then gives the default.
namespace LanguageUtils {

std::string GetLocalizeString(std::string_view nameCode, std::string_view defaultValue, std::string_view category);
std::string GetLocalizeString(std::string_view nameCode, std::string_view defaultValue,
                              LanguageCategory category = LanguageCategory::Default);
// The name code itself is the default.
std::string GetLocalizeShort(std::string_view nameCode, std::string_view category);
std::string GetLocalizeShort(std::string_view nameCode, LanguageCategory category = LanguageCategory::Default);
bool CheckExist(std::string_view nameCode);

std::string GetPurchaseSuccessMsg();
std::string GetPurchaseFailMsg();
std::string GetNoInternetTitle();
std::string GetNoInternetMsg();

// Stores the device's language as the player's choice, if the game offers it and the player has made none.
void CheckLanguage();
// Shows the player's stored language, as each start does, and lets every open screen re-read its texts.
void UseStoredLanguage();

}  // namespace LanguageUtils
