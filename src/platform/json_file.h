#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// The one way in for JSON that the game reads with the library itself. The library parses, copies, writes and frees a
// tree by recursion, so text that nests deeper than Json::Parse takes never becomes one.
namespace JsonFile {

// The text's value; discarded for text that is no JSON or nests too deeply.
nlohmann::json Parse(std::string_view text);

// The JSON object that the file holds; none when there is no file. A file that holds anything else, nests too deeply or
// is a folder is set aside (Files::SetAside), so that the game goes on without it and the player is told, and is none
// too. Throws std::system_error when it can be neither read nor set aside.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path);

}  // namespace JsonFile
