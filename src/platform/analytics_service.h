#pragma once

#include "engine/reflect/json_value.h"
#include "platform/line_file.h"

// Stands in for an analytics service: Services::Get<AnalyticsService>(). It sends nothing anywhere; each call becomes
// a line of JSON in "analytics.jsonl" of the data folder.
class AnalyticsService {
public:
    AnalyticsService();

    void LogEvent(std::string_view name, const Json& parameters);
    void SetUserProperty(std::string_view key, std::string_view value);
    void SetUserId(std::string_view id);

    LineFile m_File;
};
