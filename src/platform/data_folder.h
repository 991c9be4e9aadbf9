#pragma once

#include <filesystem>

// The folder that holds everything the game stores: Services::Get<DataFolder>().Path(). It stays locked while the
// object lives, so that two copies of the game never share a save.
class DataFolder {
public:
    // A scratch folder that is removed with the object: what a test gets unless it provides its own.
    DataFolder();
    // Creates the folder if need be. Throws FatalError when it cannot be written or another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // "gorvask" in the user's XDG data folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return m_Path; }
    // The path of `name` inside the folder. Throws std::invalid_argument for a name that would lead out of it.
    std::filesystem::path Resolve(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_Path;
    int m_Lock = -1;
    bool m_IsScratch = false;
};
