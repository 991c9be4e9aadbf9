#pragma once

#include <string>

#include "engine/reflect/fields.h"

// How the runs of one mode and chapter went.
struct GamePlayCountModel {
    std::string m_GameMode;  // The name of a GameMode.
    int m_ChapterID = 0;
    int m_PlayCount = 0;
    int m_WinCount = 0;
    int m_LoseCount = 0;

    GV_FIELDS(m_GameMode, m_ChapterID, m_PlayCount, m_WinCount, m_LoseCount);
};
