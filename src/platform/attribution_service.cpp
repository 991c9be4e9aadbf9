/*
 * Writes reports to a file once Start has given the settings, and drops them before that.
 * Announcements wait instead: Announce queues them under m_Mutex, and DeliverAnnouncements hands
 * them over at the start of a frame, once there are settings.
 */
#include "platform/attribution_service.h"

#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "platform/data_folder.h"
#include "platform/device.h"

AttributionService::AttributionService() : m_File(Services::Get<DataFolder>().Resolve("attribution.jsonl")) {
    World::AddSystem(Phase::Begin, [this] { DeliverAnnouncements(); });
}

void AttributionService::Start(Settings settings) {
    m_Settings = std::move(settings);
}

void AttributionService::TrackEvent(const Report& report) {
    if (!m_Settings) return;
    Json line = Json::Object({{"event", report.name}, {"parameters", report.parameters}});
    // Currency and transaction are written only along with a revenue.
    if (report.revenue)
        line.Set("revenue", *report.revenue).Set("currency", report.currency).Set("transaction", report.transactionId);
    m_File.Append(line.Dump());
}

void AttributionService::TrackAdRevenue(const Json& record) {
    if (m_Settings) m_File.Append(Json::Object({{"ad_revenue", record}}).Dump());
}

void AttributionService::GetAdvertisingId(const Action<const std::string&>& answer) const {
    answer(Services::Get<Device>().UniqueId());
}

void AttributionService::Announce(std::optional<Attribution> attribution) {
    const std::scoped_lock lock(m_Mutex);
    m_Announced.push_back(std::move(attribution));
}

void AttributionService::DeliverAnnouncements() {
    if (!m_Settings) return;
    std::unique_lock lock(m_Mutex);
    // The queue is emptied and the lock released before any handler runs, so a handler may call
    // Announce without a deadlock; what it adds waits for the next frame.
    const auto announced = std::exchange(m_Announced, {});
    lock.unlock();
    for (const auto& attribution : announced) CallIfSet(m_Settings->onAttributionChanged, attribution);
}
