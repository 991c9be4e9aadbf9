#pragma once

#include <string>

// Numbers that change every frame of a run. The results are short enough for a string to hold without allocating.
namespace NumberHelper {

// Empty outside 0 to 999.
std::string GetNumberOptimized(int number);
// "987", "1.23 K", "2.50 M": the decimals are cut, and a number below 1,000 shows no sign.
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
