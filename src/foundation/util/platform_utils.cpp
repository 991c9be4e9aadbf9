/*
 * Answers questions about the device: its language, app version, connection and screen size, along
 * with the store address and unit conversions. Nearly all of it is read from the Device service at
 * the time of the call. The language code is the one answer with real logic, mapping a locale to
 * the codes the game uses.
 */
#include "foundation/util/platform_utils.h"

#include "engine/core/services.h"
#include "engine/render/screen.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/clipboard.h"
#include "platform/device.h"

namespace {

constexpr std::string_view kStorePage = "https://store.gorvask.example/details?id=[PACKAGE_NAME]";

// The languages that go by their ISO code, and those for which the game has a code of its own.
constexpr std::string_view kIsoLanguages[] = {"af", "ar", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu",
                                              "fi", "fo", "fr", "hu", "is", "it", "ja", "ko", "lt", "lv", "nl", "no",
                                              "pl", "pt", "ro", "ru", "sh", "sk", "sl", "sv", "th", "tr", "uk"};
constexpr std::pair<std::string_view, std::string_view> kOwnCodes[] = {
    {"be", "by"}, {"he", "iw"}, {"hr", "sh"}, {"id", "in"}, {"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"vi", "vn"}};

// Cuts the locale at its first separator: "pt_BR" gives "pt", and "nb-NO" gives "nb", which maps
// to "no". An empty or unlisted language gives "en".
std::string_view LanguageCodeOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    // With a country or a script it is simplified or traditional Chinese, neither of which has a code.
    if (language == "zh") return locale.find_first_of("_-") == language.size() ? "en" : "cn";
    for (const auto& [iso, own] : kOwnCodes) {
        if (language == iso) return own;
    }
    return std::ranges::count(kIsoLanguages, language) ? language : "en";
}

}  // namespace

namespace MyUtils {

std::string GetCurrentRuntimePlatform() {
    return "android";
}

int GetAndroidVersionCode() {
    const int code = Services::Get<Device>().m_AppVersionCode;
    SimpleLog::Log(fmt::format("versionCode:{}", code));
    return code;
}

std::string GetLanguageCode() {
    const std::string_view code = LanguageCodeOf(Services::Get<Device>().m_Locale);
    SimpleLog::Log("Lang: " + StringUtils::ToUpper(code));
    // Copied into a string because the view may point into the device's locale text.
    return std::string(code);
}

std::string GetAppstoreURL() {
    return StringUtils::Replace(kStorePage, "[PACKAGE_NAME]", Services::Get<Device>().m_AppIdentifier);
}

bool CheckInternet() {
    return Services::Get<Device>().IsOnline();
}

void CopyToClipboard(const std::string& text) {
    Services::Get<Clipboard>().SetText(text);
}

float GetScreenSizeInInches() {
    // Dividing by the dots per inch gives both sides in inches, and the length is the diagonal:
    // 1080 by 1920 at 480 dpi is 2.25 by 4, about 4.6 inches.
    return Length(Screen::Size() / Services::Get<Device>().m_Dpi);
}

double ConvertBytesToMb(int64_t bytes) {
    // The cast comes before the divisions so that the fraction survives: 1572864 bytes give 1.5.
    return static_cast<float>(bytes) / 1024 / 1024;
}

double ConvertKbToMb(int64_t kilobytes) {
    return static_cast<float>(kilobytes) / 1024;
}

}  // namespace MyUtils
