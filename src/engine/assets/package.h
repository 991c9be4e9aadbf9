#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Somewhere that resources come from: the shipped folder, a downloaded bundle, a test's fixture. The names that it is
// asked for have been checked already; it matches them with case ignored.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(std::string_view name) = 0;
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    // The names of all files below `folder`, at any depth. An empty folder name lists everything.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    // Where the resource lies on disk, if it is a file of its own.
    virtual std::optional<std::filesystem::path> Locate(std::string_view) { return std::nullopt; }
};

// What the game reads at run time: share/ beside the program's bin/ in a build tree, share/games/gorvask where it is
// installed. A resource is named by its path below
// share/assets/, extension included ("text/en/shop.json"), with case ignored. A name that is absolute or holds ".."
// names nothing.
namespace Package {

// The package's folder itself, where the build puts what it compiles (the database, the fonts).
std::filesystem::path Folder();

bool Has(std::string_view name);
// The resource's bytes. Find is quiet about a missing one; Load logs it as an error.
std::optional<std::string> Find(std::string_view name);
std::optional<std::string> Load(std::string_view name);
// For libraries that want to open the file themselves.
std::optional<std::filesystem::path> Locate(std::string_view name);

// The full names of the files below `folder`, at any depth, that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

// Adds a source, which is searched before all earlier ones.
void Mount(std::unique_ptr<AssetSource> source);
void MountFolder(const std::filesystem::path& folder);

// The form in which names are compared: the key for a cache of loaded resources.
std::string Key(std::string_view name);

}  // namespace Package
