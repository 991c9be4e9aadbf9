#pragma once

#include <unordered_map>

#include "engine/assets/package.h"

// Resources that are files below a folder. A folder is read only when a name that leads through it is spelt in
// another case than on disk.
class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : m_Root(std::move(root)) {}

    bool Has(std::string_view name) override { return Locate(name).has_value(); }
    std::optional<std::string> Read(std::string_view name) override;
    std::vector<std::string> List(std::string_view folder) override;
    std::optional<std::filesystem::path> Locate(std::string_view name) override;

private:
    // From a name's key to its spelling on disk.
    using Spellings = std::unordered_map<std::string, std::string>;

    std::optional<std::filesystem::path> Resolve(std::string_view name);
    const Spellings& SpellingsIn(const std::filesystem::path& folder);

    std::filesystem::path m_Root;
    std::unordered_map<std::string, Spellings> m_Folders;
};
