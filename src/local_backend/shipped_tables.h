#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backend/records/config_answers.h"
#include "data/endless/endless_reward.h"

// The configuration tables that ship with the game, as the local backend serves them: read once from the packed
// database, with the version that the packer gave each.
class ShippedTables {
public:
    // Throws DatabaseError when the file cannot be read.
    explicit ShippedTables(const std::filesystem::path& database);

    // Every version, and the rows of each table whose version differs from the device's. A table that the device
    // did not name counts as one it lacks. An empty table is sent as an empty list, which empties the device's.
    Shared<UpdateData> ChangedSince(const std::map<std::string, int, std::less<>>& deviceVersions) const;
    // The bands of the endless league's season prizes, in table order.
    std::vector<DBEndlessReward> EndlessRewards() const;

private:
    std::vector<DBConfigVersion> m_Versions;
    std::map<std::string, AnyRows, std::less<>> m_Rows;
};
