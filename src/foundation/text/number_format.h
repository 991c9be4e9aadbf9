#pragma once

#include <string>
#include <string_view>

// Numbers that change every frame of a run: each text is put together from cached digits and fixed pieces in one
// reused builder, so that the returned string is all that a call allocates. Main thread only.
namespace NumberHelper {

inline constexpr std::string_view twoDotsString = ":";
inline constexpr std::string_view periodString = ".";
inline constexpr std::string_view whiteSpaceString = " ";
inline constexpr std::string_view dashString = "-";
inline constexpr std::string_view zeroString = "0";
inline constexpr std::string_view slashString = "/";
inline constexpr std::string_view crossString = "+";
inline constexpr std::string_view enemiesString = "Enemies";

// Builds the texts of 0 to 999, once.
void InitializeToString();
// Empty outside 0 to 999.
std::string GetNumberOptimized(int number);
// "987", "1.23 K", "2.50 M" (with the language's decimal mark): the decimals are cut, and a number below 1,000 shows
// no sign.
std::string FormatNumber(float number, bool roundNumber);
// "01:15", and never more than "60:00".
std::string FormatNumberToTime(float seconds);
// "Enemies: 12", and never more than "Enemies: 990+".
std::string FormatEnemiesNumber(int count);
// "58/60".
std::string FormatFPSNumber(int current, int target);

inline std::string ToStringScientific(float number, bool roundNumber) {
    return FormatNumber(number, roundNumber);
}
inline std::string NumberToStringScientific(float seconds) {
    return FormatNumberToTime(seconds);
}
inline std::string EnemiesNumberToStringScientific(int count) {
    return FormatEnemiesNumber(count);
}
inline std::string FPSToStringScientific(int current, int target) {
    return FormatFPSNumber(current, target);
}

}  // namespace NumberHelper

namespace AbbrevationUtils {

// An amount in a menu: "99999", "150K", "2M", "1B".
std::string AbbreviateNumber(double number);

}  // namespace AbbrevationUtils
