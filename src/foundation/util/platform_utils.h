#pragma once

#include <cstdint>
#include <string>

namespace MyUtils {

// The tag by which the backend, the notices and the ad settings know this build: "android".
std::string GetCurrentRuntimePlatform();
int GetAndroidVersionCode();
// The game's own two-letter code for the device's language ("vn" for Vietnamese); "en" for one that it does not know.
std::string GetLanguageCode();
std::string GetAppstoreURL();

// Whether the device reports a connection. Sends nothing.
bool CheckInternet();
void CopyToClipboard(const std::string& text);
// The diagonal.
float GetScreenSizeInInches();

double ConvertBytesToMb(int64_t bytes);
double ConvertKbToMb(int64_t kilobytes);

}  // namespace MyUtils
