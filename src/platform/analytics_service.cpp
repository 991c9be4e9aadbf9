/*
 * Three sorts of line share the file, told apart by their members: "event" with "parameters",
 * "property" with "value", or "user" alone.
 */
#include "platform/analytics_service.h"

#include "engine/core/services.h"
#include "platform/data_folder.h"

// The path is resolved once, so DataFolder must be provided before this service is made.
AnalyticsService::AnalyticsService() : m_File(Services::Get<DataFolder>().Resolve("analytics.jsonl")) {}

void AnalyticsService::LogEvent(std::string_view name, const Json& parameters) {
    m_File.Append(Json::Object({{"event", name}, {"parameters", parameters}}).Dump());
}

void AnalyticsService::SetUserProperty(std::string_view key, std::string_view value) {
    m_File.Append(Json::Object({{"property", key}, {"value", value}}).Dump());
}

void AnalyticsService::SetUserId(std::string_view id) {
    m_File.Append(Json::Object({{"user", id}}).Dump());
}
