/*
 * Answers requests for resources from a list of sources kept newest first. A name is checked by
 * StaysInside before a source sees it, and the first source that has it is the one asked for its
 * bytes or path; if that read fails, older ones are not tried. List instead merges all sources.
 * The folder source made with the list stays last, since Mount inserts at the front.
 */
#include "engine/assets/package.h"

#include <map>

#include "engine/assets/folder_source.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace fs = std::filesystem;

namespace {

struct MountedSources {
    MountedSources() { newestFirst.push_back(std::make_unique<FolderSource>(Package::Folder() / "assets")); }

    std::vector<std::unique_ptr<AssetSource>> newestFirst;
};

std::vector<std::unique_ptr<AssetSource>>& Sources() {
    return Services::Get<MountedSources>().newestFirst;
}

// Names arrive from tables and from the server; none may lead out of its source.
bool StaysInside(std::string_view name) {
    // The dots are sought in the text, not in path pieces, so a harmless "a..b.png" is refused as
    // well.
    return !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
}

AssetSource* SourceOf(std::string_view name) {
    if (!StaysInside(name)) return nullptr;
    for (const auto& source : Sources()) {
        if (source->Has(name)) return source.get();
    }
    return nullptr;
}

}  // namespace

namespace Package {

fs::path Folder() {
    std::error_code error;
    // A failed read gives an empty path, so the error must be looked at before `programs` is used.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) throw FatalError("Cannot tell where the game is installed: " + error.message());
    // A program of a build tree reads that tree's package, even where the game is also installed.
    if (fs::exists(programs.parent_path() / "CMakeCache.txt")) return programs.parent_path() / "share";
    return (programs / INSTALLED_PACKAGE).lexically_normal();
}

bool Has(std::string_view name) {
    return SourceOf(name) != nullptr;
}

std::optional<std::string> Find(std::string_view name) {
    AssetSource* source = SourceOf(name);
    return source ? source->Read(name) : std::nullopt;
}

std::optional<std::string> Load(std::string_view name) {
    std::optional<std::string> bytes = Find(name);
    if (!bytes) Log::Error("Missing asset: {}", name);
    return bytes;
}

std::optional<fs::path> Locate(std::string_view name) {
    AssetSource* source = SourceOf(name);
    return source ? source->Locate(name) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    const std::string ending = Key(extension);
    std::map<std::string, std::string> byKey;
    for (const auto& source : Sources()) {
        for (std::string& name : source->List(folder)) {
            // emplace does not overwrite, so where several sources hold a name, the newest one's
            // spelling is kept. The map also does the sorting, by key.
            if (std::string key = Key(name); key.ends_with(ending)) byKey.emplace(std::move(key), std::move(name));
        }
    }
    std::vector<std::string> names;
    names.reserve(byKey.size());
    for (auto& [key, name] : byKey) names.push_back(std::move(name));
    return names;
}

void Mount(std::unique_ptr<AssetSource> source) {
    Sources().insert(Sources().begin(), std::move(source));
}

void MountFolder(const fs::path& folder) {
    Mount(std::make_unique<FolderSource>(folder));
}

std::string Key(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // Only ASCII letters change; the bytes of other characters stay as they are, whatever the
        // locale.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return key;
}

}  // namespace Package
