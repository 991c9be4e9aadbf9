#pragma once

#include <filesystem>

// The database as files on disk. A database and its write-ahead log only make sense together, so they move together.
// Failures throw std::system_error.
namespace DatabaseFile {

// Gives a first start the shipped tables. A copy that is cut short leaves nothing, so the next start tries again.
// With no shipped file it does nothing.
void CopyFromPackage(const std::filesystem::path& shipped, const std::filesystem::path& path);

// Returns the new file, "<name>.damaged" with a number if that is taken.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// A free name beside the file for a copy kept on `stamp` (a date and time): "<stem>.kept-<stamp><extension>", with a
// number if that is taken.
std::filesystem::path DatedNameBeside(const std::filesystem::path& path, std::string_view stamp);

}  // namespace DatabaseFile
