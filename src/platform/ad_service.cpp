/*
 * Plays an ad network with a queue of timed answers. Requests do not call handlers directly: they
 * queue a settle step, RaiseDue runs the steps that are due at the start of a frame, and the
 * handler calls they return go to a worker as one batch. A full-screen ad goes from Load through
 * Show to the presenter, whose callback leads to Finish. One such ad can be up at a time.
 */
#include "platform/ad_service.h"

#include <fmt/core.h>

#include "engine/async/worker.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace {

constexpr int kNoFill = 204;
constexpr int kLoadError = -1;
constexpr int kNotReady = -24;

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    return "";
}

}  // namespace

AdService::AdService() {
    // The system keeps `this`, so the service must stay alive and in place for as long as the
    // world runs it.
    World::AddSystem(Phase::Begin, [this] { RaiseDue(); });
}

void AdService::Initialize(Action<> onReady) {
    Raise(std::move(onReady));
}

void AdService::SetHandlers(AdFormat format, Handlers handlers) {
    m_Handlers[format] = std::move(handlers);
}

void AdService::SetLocalExtra(const std::string& unitId, const std::string& key, const std::string& value) {
    m_Extras[unitId][key] = value;
}

std::string AdService::GetLocalExtra(const std::string& unitId, const std::string& key) const {
    const auto unit = m_Extras.find(unitId);
    if (unit == m_Extras.end()) return "";
    const auto extra = unit->second.find(key);
    return extra == unit->second.end() ? "" : extra->second;
}

void AdService::Load(AdFormat format, const std::string& unitId) {
    m_Loads.push_back(unitId);
    // The script is copied now, so changing it does not affect a load already waiting. The
    // handlers are looked up when the load is due, so ones set meanwhile are used.
    RaiseLater(m_Script.loadSeconds, [this, format, unitId, script = m_Script]() -> Action<> {
        const Handlers& handlers = HandlersOf(format);
        if (script.fill && !script.loadError) {
            m_Ready[unitId] = true;
            return [loaded = handlers.loaded, unitId] { CallIfSet(loaded, unitId); };
        }
        // An error wins over a missing fill. Neither touches m_Ready, so an ad loaded earlier for
        // the unit stays ready.
        const AdError error =
            script.loadError ? AdError{kLoadError, "The placeholder network failed"} : AdError{kNoFill, "No fill"};
        return [failed = handlers.loadFailed, unitId, error] { CallIfSet(failed, unitId, error); };
    });
}

bool AdService::IsReady(AdFormat /*format*/, const std::string& unitId) const {
    const auto ready = m_Ready.find(unitId);
    return ready != m_Ready.end() && ready->second;
}

void AdService::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    const AdInfo info{.adUnitId = unitId,
                      .placement = placement,
                      .networkName = m_Script.network,
                      .adFormat = FormatName(format),
                      .creativeId = "placeholder",
                      .revenuePrecision = "estimated",
                      .revenue = m_Script.revenue};
    const Handlers& handlers = HandlersOf(format);
    // An ad refused for want of a presenter, or because another is up, stays loaded for a later
    // try.
    if (!IsReady(format, unitId) || !m_Presenter || m_Showing) {
        Raise([failed = handlers.displayFailed, info] { CallIfSet(failed, info, AdError{kNotReady, "Not ready"}); });
        return;
    }
    // Both flags change before the presenter runs, since it may call back at once: Finish would
    // otherwise clear m_Showing first and it would then stay set.
    m_Ready[unitId] = false;
    m_Showing = true;
    Raise([displayed = handlers.displayed, info] { CallIfSet(displayed, info); });
    // Until this callback comes, each further Show ends in displayFailed.
    m_Presenter(format, placement, [this, format, info](bool watched) { Finish(format, info, watched); });
}

void AdService::Finish(AdFormat format, AdInfo info, bool watched) {
    m_Showing = false;
    const Handlers& handlers = HandlersOf(format);
    // An ad closed early still pays its revenue but gives no reward. The reward is queued ahead of
    // `hidden`.
    if (watched && format == AdFormat::Rewarded)
        Raise([reward = handlers.rewardReceived, info] { CallIfSet(reward, info); });
    Raise([paid = handlers.revenuePaid, info] { CallIfSet(paid, info); });
    Raise([hidden = handlers.hidden, info] { CallIfSet(hidden, info); });
}

void AdService::RequestBid(AdFormat format, const std::string& slotId, Action<const std::string&> onResponse,
                           Action<const std::string&> onError) {
    if (slotId.empty()) {
        Raise([onError] { CallIfSet(onError, "No slot"); });
        return;
    }
    // An interstitial bid for slot "s1" reads "placeholder-bid:INTER:s1".
    const std::string bid = fmt::format("placeholder-bid:{}:{}", FormatName(format), slotId);
    RaiseLater(m_Script.loadSeconds, [onResponse, bid] { return [onResponse, bid] { CallIfSet(onResponse, bid); }; });
}

void AdService::CreateBanner(const std::string& unitId, bool /*atBottom*/) {
    m_BannerUnit = unitId;
    Load(AdFormat::Banner, unitId);
}

void AdService::ShowBanner() {
    // A call before the banner is loaded is dropped, not remembered. Showing does not spend the
    // banner, so hiding it and showing it again pays again.
    if (m_BannerShown || !IsReady(AdFormat::Banner, m_BannerUnit)) return;
    m_BannerShown = true;
    // A banner earns a tenth of the script's revenue, 0.0002 with the default of 0.002.
    const AdInfo info{.adUnitId = m_BannerUnit,
                      .networkName = m_Script.network,
                      .adFormat = FormatName(AdFormat::Banner),
                      .revenuePrecision = "estimated",
                      .revenue = m_Script.revenue / 10};
    Raise([paid = HandlersOf(AdFormat::Banner).revenuePaid, info] { CallIfSet(paid, info); });
}

void AdService::HideBanner() {
    m_BannerShown = false;
}

void AdService::DestroyBanner() {
    m_BannerShown = false;
    // Must come before the clear, which loses the id to erase by.
    m_Ready.erase(m_BannerUnit);
    m_BannerUnit.clear();
}

void AdService::RaiseLater(float seconds, Settle settle) {
    m_Pending.push_back({Time::Now(Clock::Real) + seconds, std::move(settle)});
}

void AdService::RaiseDue() {
    std::vector<Action<>> due;
    for (auto pending = m_Pending.begin(); pending != m_Pending.end();) {
        if (!Time::HasReached(Clock::Real, pending->due)) {
            ++pending;
            continue;
        }
        // A settle step must not queue another answer, because growing m_Pending would invalidate
        // the iterator held here.
        const Settle settle = std::move(pending->settle);
        pending = m_Pending.erase(pending);
        due.push_back(settle());
    }
    if (due.empty()) return;
    // A real service answers on a thread of its own; so does this one.
    Workers::Run([due = std::move(due)] {
        for (const Action<>& raise : due) CallIfSet(raise);
    });
}
