/*
 * Finds translated texts and decides what to show when one is missing. The lookups end in the
 * string_view form of GetLocalizeString, which tries the category, then the bare code, then the
 * caller's default. GetLocalizeShort builds on it for callers that have no default text.
 */
#include "foundation/text/language_utils.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/translations.h"

namespace LanguageUtils {

std::string GetLocalizeString(std::string_view nameCode, std::string_view defaultValue, std::string_view category) {
    const Translations& translations = Services::Get<Translations>();
    // With category "Shop", the code "purchase_success_msg" is sought as
    // "Shop/purchase_success_msg".
    std::string_view text =
        category.empty() ? translations.Find(nameCode) : translations.Find(fmt::format("{}/{}", category, nameCode));
    // A term absent from its category may still exist under the bare code.
    if (text.empty()) text = translations.Find(nameCode);
    // The marker is what a spreadsheet leaves in a cell that it failed to translate.
    return std::string(text.empty() || text == "#ERROR!" ? defaultValue : text);
}

// The enum member's name serves as the category, so renaming a member changes the keys that are
// looked up.
std::string GetLocalizeString(std::string_view nameCode, std::string_view defaultValue, LanguageCategory category) {
    return GetLocalizeString(nameCode, defaultValue, EnumName(category));
}

std::string GetLocalizeShort(std::string_view nameCode, std::string_view category) {
    // The empty default makes a missing text recognisable; an empty code returns empty without an
    // error in the log.
    std::string text = GetLocalizeString(nameCode, "", category);
    if (!text.empty() || nameCode.empty()) return text;
    // The player would read the bare code: a text is missing from assets/text/.
    Log::Error("Missing text: {}{}{}", category, category.empty() ? "" : "/", nameCode);
    return std::string(nameCode);
}

std::string GetLocalizeShort(std::string_view nameCode, LanguageCategory category) {
    return GetLocalizeShort(nameCode, EnumName(category));
}

// A term whose text is empty or the failed-cell marker counts as absent, since both give way to
// the empty default.
bool CheckExist(std::string_view nameCode) {
    return !GetLocalizeString(nameCode, "").empty();
}

// The English text in the code is shown if the table has no usable term, so the purchase messages
// are not blank.
std::string GetPurchaseSuccessMsg() {
    return GetLocalizeString("purchase_success_msg", "Purchase Successfully!", LanguageCategory::Shop);
}

std::string GetPurchaseFailMsg() {
    return GetLocalizeString("purchase_fail_msg", "Purchase Failed. Please try again!", LanguageCategory::Shop);
}

std::string GetNoInternetTitle() {
    return GetLocalizeString("require_internet_title", "No internet connection!");
}

std::string GetNoInternetMsg() {
    return GetLocalizeString("require_internet", "Please connect your device to internet and try again.");
}

}  // namespace LanguageUtils
