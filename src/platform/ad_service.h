#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the service says about an ad that was shown.
struct AdInfo {
    std::string adUnitId, placement, networkName, adFormat, creativeId, revenuePrecision;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

// Stands in for an ad-mediation service: Services::Get<AdService>(). It fetches nothing and pays nothing. A load is
// answered after `m_Script.loadSeconds` of real time, filled or not as the script says; a full-screen ad is handed to
// the presenter, which says at the end whether it was watched through. Like a real service it raises its handlers on a
// thread of its own, so callers must move them to the main thread.
class AdService {
public:
    struct Handlers {
        Action<const std::string&> loaded;  // With the unit id.
        Action<const std::string&, const AdError&> loadFailed;
        Action<const AdInfo&> displayed, clicked, hidden, revenuePaid, rewardReceived;
        Action<const AdInfo&, const AdError&> displayFailed;
    };
    // How the pretend network behaves. Tests change it.
    struct Script {
        bool fill = true;
        // A load fails with an error rather than with no fill.
        bool loadError = false;
        float loadSeconds = 0.5f;
        double revenue = 0.002;
        std::string network = "placeholder";
    };
    // Puts a placeholder for a full-screen ad on screen; `finished` says whether it was watched to the end.
    using Presenter = std::function<void(AdFormat, const std::string& placement, Action<bool> finished)>;

    AdService();

    // `onReady` is raised like the other handlers.
    void Initialize(Action<> onReady);
    void SetHandlers(AdFormat format, Handlers handlers);
    void SetLocalExtra(const std::string& unitId, const std::string& key, const std::string& value);
    std::string GetLocalExtra(const std::string& unitId, const std::string& key) const;

    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    // Spends the loaded ad.
    void Show(AdFormat format, const std::string& unitId, const std::string& placement);

    // The pre-bidding partner: asks for a bid on `slotId`; exactly one of `onResponse` and `onError` is raised.
    void RequestBid(AdFormat format, const std::string& slotId, Action<const std::string&> onResponse,
                    Action<const std::string&> onError);

    // The account that the service files its ads under.
    void SetUserId(std::string userId) { m_UserId = std::move(userId); }

    // The service's own screen of its networks and ad units, for testers. The stand-in counts its openings.
    void ShowMediationDebugger() { ++m_DebuggerOpened; }

    void CreateBanner(const std::string& unitId, bool atBottom);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerShown() const { return m_BannerShown; }

    Script m_Script;
    Presenter m_Presenter;
    // Every load asked for, in order, as "<unit id>".
    std::vector<std::string> m_Loads;
    int m_DebuggerOpened = 0;
    std::string m_UserId;

private:
    // Settles the service's own state on the main thread when due, and answers the handler call to raise.
    using Settle = std::function<Action<>()>;
    struct Pending {
        double due;
        Settle settle;
    };

    void RaiseLater(float seconds, Settle settle);
    void Raise(Action<> raise) {
        RaiseLater(0, [raise] { return raise; });
    }
    void RaiseDue();
    const Handlers& HandlersOf(AdFormat format) const { return m_Handlers.at(format); }
    void Finish(AdFormat format, AdInfo info, bool watched);

    std::map<AdFormat, Handlers> m_Handlers{
        {AdFormat::Banner, {}}, {AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}}};
    std::map<std::string, std::map<std::string, std::string>> m_Extras;
    std::map<std::string, bool> m_Ready;
    std::vector<Pending> m_Pending;
    std::string m_BannerUnit;
    bool m_BannerShown = false;
    bool m_Showing = false;
};
