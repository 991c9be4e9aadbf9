/*
 * Passes shares to the virtual Open and OpenText, and records a path or text only after they
 * report success.
 */
#include "platform/share_sheet.h"

#include <filesystem>

#include "engine/core/log.h"

bool ShareSheet::ShareFile(const std::string& path, const std::string& text) {
    std::error_code error;
    // With an error code, a failed lookup counts as no such file instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Warning("Not sharing \"{}\": there is no such file", path);
        return false;
    }
    if (!Open(path, text)) return false;
    m_Shared.push_back(path);
    return true;
}

bool ShareSheet::ShareText(const std::string& title, const std::string& text) {
    if (!OpenText(title, text)) return false;
    m_SharedTexts.push_back(text);
    return true;
}
