#pragma once

#include <filesystem>

// The folders that hold everything the game stores: Services::Get<DataFolder>().Resolve(name, place). The save's
// folder stays locked while the object lives, so that two copies of the game never share a save.
class DataFolder {
public:
    // What a file is, which says where it goes on the desktop.
    enum class Place {
        Save,      // the saved game and all else that is the player's: $XDG_DATA_HOME/gorvask
        Settings,  // the preferences: $XDG_CONFIG_HOME/gorvask
        Cache,     // what can be fetched or made again: $XDG_CACHE_HOME/gorvask
        Log,       // the log of warnings and errors: $XDG_STATE_HOME/gorvask
    };

    // Where each place lies.
    struct Layout {
        std::filesystem::path save, settings, cache, log;

        // The XDG base folders, each with "gorvask" added. Throws FatalError when there is no home folder either.
        static Layout Desktop();
        // All four in one folder, as a test, the playtest tool or --data-dir has it.
        static Layout Single(const std::filesystem::path& folder);
    };

    // A scratch folder that is removed with the object: what a test gets unless it provides its own.
    DataFolder();
    // Everything in one folder, which is made if need be. Throws FatalError when it cannot be written or another
    // copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    // The same, with the places apart. Files that an older game kept in the save's folder move to their own place
    // the first time.
    explicit DataFolder(const Layout& layout);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // The save's folder.
    const std::filesystem::path& Path() const { return m_Layout.save; }
    const std::filesystem::path& PathOf(Place place) const;
    // The path of `name` inside the place's folder. Throws std::invalid_argument for a name that would lead out of it.
    std::filesystem::path Resolve(const std::filesystem::path& name, Place place = Place::Save) const;

private:
    void MoveOlderLayout() const;

    Layout m_Layout;
    int m_Lock = -1;
    bool m_IsScratch = false;
};
