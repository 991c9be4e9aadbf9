#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. Failures throw std::system_error, naming the file.
namespace Files {

// None when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash leaves the old content or the new and never a mix; it returns once
// both the file and its folder are on the disk. Missing folders are created, and only the owner can read the file.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that cannot be understood to a free "<name>.damaged" name, so that nothing overwrites it.
void SetAside(const std::filesystem::path& path);

}  // namespace Files
