#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/enums/boss_name_code.h"
#include "engine/assets/package.h"

// Every boss row of the shipped look tables, read where the game reads them, so that a new boss is fought with no
// list to keep.
inline std::vector<std::string> BossRows() {
    const std::filesystem::path tables = Package::Folder() / "assets" / "tables";
    std::vector<std::filesystem::path> files{tables / "DBEnemyLook.json"};
    if (std::filesystem::is_directory(tables / "DBEnemyLook"))
        for (const auto& entry : std::filesystem::directory_iterator(tables / "DBEnemyLook")) files.push_back(entry);
    std::vector<std::string> codes;
    for (const std::filesystem::path& file : files) {
        std::ifstream text(file);
        if (!text) continue;
        for (const nlohmann::json& row : nlohmann::json::parse(text)) {
            const std::string code = row.value("name_code", "");
            if (ParseEnum<BossNameCode>(code)) codes.push_back(code);
        }
    }
    std::ranges::sort(codes);
    return codes;
}
