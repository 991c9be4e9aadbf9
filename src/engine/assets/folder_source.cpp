/*
 * Finds files below m_Root by name, with case ignored. Resolve tries the name as spelt, and only
 * if that fails walks it piece by piece through the listings that SpellingsIn keeps in m_Folders.
 * A listing is read once and never refreshed, so a file added later may be found only by its exact
 * spelling.
 */
#include "engine/assets/folder_source.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> FolderSource::Read(std::string_view name) {
    const std::optional<fs::path> path = Locate(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> FolderSource::List(std::string_view folder) {
    std::vector<std::string> names;
    const std::optional<fs::path> path = Resolve(folder);
    if (!path) return names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*path, error)) {
        // Names are made relative to the root, not to `folder`, so they can be passed straight
        // back to Read.
        if (entry.is_regular_file(error)) names.push_back(entry.path().lexically_relative(m_Root).generic_string());
    }
    return names;
}

std::optional<fs::path> FolderSource::Locate(std::string_view name) {
    std::optional<fs::path> path = Resolve(name);
    std::error_code error;
    // Resolve also finds folders, which List needs; here they do not count.
    return path && fs::is_regular_file(*path, error) ? path : std::nullopt;
}

std::optional<fs::path> FolderSource::Resolve(std::string_view name) {
    std::error_code error;
    if (fs::path exact = m_Root / name; fs::exists(exact, error)) return exact;

    fs::path path = m_Root;
    for (const fs::path& piece : fs::path(name)) {
        // A trailing slash, as in "text/", yields an empty last piece.
        if (piece.empty()) continue;
        const Spellings& spellings = SpellingsIn(path);
        const auto found = spellings.find(Package::Key(piece.native()));
        if (found == spellings.end()) return std::nullopt;
        path /= found->second;
    }
    return path;
}

const FolderSource::Spellings& FolderSource::SpellingsIn(const fs::path& folder) {
    const auto [slot, isNew] = m_Folders.try_emplace(folder.native());
    if (isNew) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string spelling = entry.path().filename();
            // Of two names that differ only in case, emplace keeps the first one met.
            slot->second.emplace(Package::Key(spelling), spelling);
        }
    }
    return slot->second;
}
