#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small text files in the data folder, under "Data/" unless another folder is named. Failures throw, as does a name
// that would lead out of the data folder.
namespace MyUtils {

void SaveStringToFile(std::string_view data, const std::string& fileName);
// This one never throws: it warns and answers false.
bool SaveStringToFile(std::string_view data, const std::string& directoryPath, const std::string& fileName);

// None when the file does not exist.
std::optional<std::string> ReadStringFromFile(const std::string& fileName);
std::optional<std::string> ReadStringFromFile(const std::string& directoryPath, const std::string& fileName);

bool IsFileExist(const std::string& fileName);
// The folder of these files, ending in "/Data/".
std::string GetFilePath();

}  // namespace MyUtils
