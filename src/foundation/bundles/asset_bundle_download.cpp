/*
 * Checks the sizes of queued bundles, then loads them one after another or all together, from the
 * device's cache or over HTTP. The steps are routines on the manager that wait frame by frame and
 * share its queue, index and byte counters. Each request lives in a Transfer, whose response ends
 * the wait. LoadAssetBundle reports through the model: a null m_AssetBundle afterwards means the
 * load failed, and DownloadInTurn decides from it whether to try an older version, stop or go on.
 * The queue has to be filled before any of these routines starts.
 */
#include "engine/core/log.h"
#include "engine/ui/ui_label.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/constants.h"
#include "platform/files.h"

// One request that a routine watches. Stopping the routine drops it, which cancels the request.
struct AssetBundleManager::Transfer {
    // The callbacks given to Send capture this object, so the request must be withdrawn before the
    // object goes.
    ~Transfer() { Cancel(); }

    void Send(HttpRequest request) {
        request.onProgress = [this](int64_t now, int64_t length) {
            received = now;
            total = length;
            lastBytesAt = Time::Now();
        };
        lastBytesAt = Time::Now();
        id = Services::Get<HttpClient>().Send(std::move(request),
                                              [this](const HttpResponse& answer) { response = answer; });
    }

    void Cancel() const {
        if (HttpClient* http = Services::Find<HttpClient>()) http->Cancel(id);
    }

    HttpClient::RequestId id = 0;
    int64_t received = 0;
    int64_t total = 0;
    float lastBytesAt = 0;
    bool stalled = false;
    std::optional<HttpResponse> response;
};

void AssetBundleManager::DownloadCommonAssets() {
    // A routine still running would go on indexing the queue that the next call empties and
    // refills.
    StopAllRoutines();
    InitListAssets(false);
    PrepareAndReport();
}

void AssetBundleManager::DownloadAdditionalAssets() {
    InitListAssets(true);
    PrepareAndReport();
}

void AssetBundleManager::PrepareAndReport() {
    // A foreground run: a bundle that fails then ends the download with a failure, and Install
    // takes the scene bundle without conditions.
    m_IsDownloadAsync = false;
    PrepareDownloadAssetsMultiThread([this](bool success) {
        success ? CallIfSet(m_OnPrepareSuccess) : ReportFailure(m_OnPrepareFail, std::nullopt);
    });
}

void AssetBundleManager::PrepareDownloadAssets(Action<bool> onComplete) {
    m_OnPrepareDownloadComplete = std::move(onComplete);
    StartRoutine(CheckSizes(false));
}

void AssetBundleManager::PrepareDownloadAssetsMultiThread(Action<bool> onComplete) {
    m_OnPrepareDownloadComplete = std::move(onComplete);
    StartRoutine(CheckSizes(true));
}

Routine AssetBundleManager::CheckSizes(bool allAtOnce) {
    m_CurIndex = -1;
    m_CurDownloadedBytes = m_TotalDownloadBytes = 0;
    m_TimeStartDownload = Time::Now();

    // A copy, because the queue may be rebuilt while this routine is suspended; the shared models
    // stay alive with it.
    const auto models = m_ListABDownload;
    // Sized once and never grown, since each request's callbacks keep the address of their
    // element.
    std::vector<Transfer> heads(models.size());
    const auto ask = [&](size_t i) {
        heads[i].Send({.method = "HEAD", .url = models[i]->m_URL, .timeoutSeconds = 10});
    };
    for (size_t i = 0; allAtOnce && i < models.size(); ++i) ask(i);

    bool success = true;
    // Answers are read in queue order even when all were asked at once. The first failure ends the
    // loop, and the remaining requests are cancelled when `heads` is destroyed.
    for (size_t i = 0; success && i < models.size(); ++i) {
        if (!allAtOnce) ask(i);
        while (!heads[i].response) co_await NextFrame();
        const HttpResponse head = heads[i].response.value_or(HttpResponse{});
        success = head.IsSuccess();
        models[i]->m_FileSize = success ? std::atoll(head.Header("Content-Length").c_str()) : 0;
        // Cached bundles cost no traffic. Sizes of 100, 250 and 50 with the second one cached give
        // a total of 150.
        if (!models[i]->IsCached()) m_TotalDownloadBytes += models[i]->m_FileSize;
    }
    CallIfSet(m_OnPrepareDownloadComplete, success);
}

void AssetBundleManager::StartDownloadAssets(float delay) {
    // DownloadInTurn increments before it reads, so -1 makes it begin at entry 0.
    m_CurIndex = -1;
    m_CurDownloadedBytes = 0;
    CallIfSet(m_OnDownloadStart);
    StartRoutine(DownloadInTurn(delay));
}

void AssetBundleManager::StartDownloadSingleBundle(const std::string& name, Action<const Failure&> onFail,
                                                   Action<> onSuccess) {
    // An unknown name is answered at once, before the stored callbacks or the queue are touched.
    if (!m_ListAB.contains(name)) return CallIfSet(onFail, std::nullopt);
    m_OnDownloadFail = std::move(onFail);
    m_OnDownloadComplete = std::move(onSuccess);
    m_ListABDownload = {m_ListAB[name]};
    StartDownloadAssets(0);
}

void AssetBundleManager::StartDownloadAsync() {
    if (!Constants::Get().USE_ASSET_BUNDLE && !m_CanUpdateByAssetBundle) return;
    if (Constants::Get().TEST_ASSETBUNDLE_LOCAL || !DOWNLOAD_ASYNC_FIRST_TIME) return;
    InitListAssets(false);
    m_IsDownloadAsync = true;
    // No size check runs here, so the clock that FinishDownload reads is started by hand.
    m_TimeStartDownload = Time::Now();
    if (!DOWNLOAD_MULTI_TASK) return StartDownloadAssets(0);
    StartRoutine(DownloadAllAtOnce());
}

Routine AssetBundleManager::DownloadInTurn(float delay) {
    co_await Seconds(delay);
    while (++m_CurIndex < std::ssize(m_ListABDownload)) {
        const Shared<AssetBundleModel> model = m_ListABDownload[m_CurIndex];
        auto transfer = MakeShared<Transfer>();
        co_await LoadAssetBundle(model, transfer);
        Failure failure = transfer->stalled ? transfer->response : std::nullopt;

        const int lastVersion = model->GetLastAvailableVersionCode();
        // Falls back on the version that last loaded: if 5 fails and 4 is on record, the address
        // is rebuilt for 4. A stalled connection or a forced update rules this out, and -1 means
        // there is nothing to fall back on.
        if (!model->m_AssetBundle && !transfer->stalled && !IS_FORCE_UPDATE && lastVersion != -1) {
            model->m_VersionCode = lastVersion;
            model->m_URL = GetAssetBundleURL(model->m_Name, model->m_Group, lastVersion);
            // A fresh transfer, because the old one may still hold its response, which would end
            // Fetch's loop at once.
            transfer = MakeShared<Transfer>();
            co_await LoadAssetBundle(model, transfer);
            failure = transfer->response;
        }
        // In the foreground one missing bundle fails the whole set; in the background the loop
        // moves on to the next.
        if (!model->m_AssetBundle && !m_IsDownloadAsync) {
            StopAllRoutines();
            ReportFailure(m_OnDownloadFail, failure);
            co_return;
        }
    }
    FinishDownload();
}

Routine AssetBundleManager::DownloadAllAtOnce() {
    std::vector<RoutineHandle> loads;
    loads.reserve(m_ListABDownload.size());
    // All loads are started before the first is awaited, so they overlap. A load that fails here
    // is not retried with an older version.
    for (const auto& model : m_ListABDownload)
        loads.push_back(StartRoutine(LoadAssetBundle(model, MakeShared<Transfer>())));
    for (const RoutineHandle load : loads) co_await load;
    FinishDownload();
}

// Both arguments are taken by value, so the routine keeps the model and the transfer alive while
// it is suspended.
Routine AssetBundleManager::LoadAssetBundle(Shared<AssetBundleModel> model, Shared<Transfer> transfer) {
    if (m_LbName) m_LbName->SetText("Package: " + model->m_Name);
    // Cleared first, so that a bundle left from an earlier load cannot pass for the result of this
    // one.
    model->m_AssetBundle = nullptr;
    if (model->IsCached()) {
        HideUIDownload();
        try {
            // An unreadable cache file becomes empty bytes, which do not open as a bundle, so
            // control falls through to the download.
            Install(*model, Files::Read(model->GetCacheFormat()).value_or(""));
        } catch (const std::system_error& error) {
            Log::Warning("{}", error.what());
        }
        if (model->m_AssetBundle) co_return;
    }

    ShowUIDownload();
    // A new version replaces the old ones on the device before it comes; the fall-back fetches its own again.
    if (model->m_VersionCode != model->GetLastAvailableVersionCode()) model->ClearCache();
    // Fetch moves the counter as bytes come in, and the lines after it settle the count. From 300,
    // a bundle measured at 200 ends at 500; if it breaks off after 120 bytes, the counter returns
    // to 300.
    const int64_t bytesBefore = m_CurDownloadedBytes;
    co_await Fetch(model, transfer);
    Invoke("HideUIDownload", 0.1f, [this] { HideUIDownload(); });
    const std::optional<HttpResponse>& answer = transfer->response;
    const bool arrived = answer.has_value() && answer->IsSuccess();
    m_CurDownloadedBytes = bytesBefore + (arrived ? model->m_FileSize : 0);
    ShowProgress(arrived ? 1 : 0, arrived ? "100%" : "0%");
    if (!arrived || !answer.has_value()) co_return;

    const std::string& body = answer->body;
    Install(*model, body);
    if (!model->m_AssetBundle) co_return;
    try {
        // Only bytes that opened as a bundle are stored, and the version is recorded after the
        // file. If writing throws, the version is not recorded, but the bundle stays usable for
        // this run.
        Files::WriteAtomically(model->GetCacheFormat(), body);
        model->SaveLastAvailableVersionCode();
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
    }
}

Routine AssetBundleManager::Fetch(Shared<AssetBundleModel> model, Shared<Transfer> transfer) {
    const int64_t bytesBefore = m_CurDownloadedBytes;
    transfer->Send({.url = model->m_URL, .timeoutSeconds = 0});
    while (!transfer->response) {
        // Until the first bytes come, the connection's own time-out watches the host.
        if (transfer->received > 0 && Time::Now() - transfer->lastBytesAt > m_TimeCheckOffline) {
            transfer->Cancel();
            transfer->stalled = true;
            // This made-up answer ends the loop, and the `stalled` flag lets DownloadInTurn pass
            // it on as the failure.
            transfer->response = {.error = "the download has stalled", .timedOut = true};
        } else if (transfer->received > 0) {
            // For example, 512 bytes of 2048 give 0.25, shown as "25.00%".
            const float progress =
                InverseLerp(0, static_cast<float>(transfer->total), static_cast<float>(transfer->received));
            m_CurDownloadedBytes = bytesBefore + transfer->received;
            if (SHOW_UI_DOWNLOAD) ShowProgress(progress, fmt::format("{:.2f}%", progress * 100));
            CallIfSet(m_OnProgress, progress);
        }
        co_await NextFrame();
    }
}

void AssetBundleManager::Install(AssetBundleModel& model, const std::string& zip) {
    // Scenes cannot be refreshed behind the game's back without what they show.
    const bool lacksScenery =
        !IsAssetLoaded(ASSET_DEPENDENCE) || !IsAssetLoaded(ASSET_IMAGES) || !IsAssetLoaded(ASSET_UI);
    // Skipping leaves the model's bundle null, which counts as a failed load. The common queue
    // puts the scene after the three bundles it needs, so a download in turn has already tried
    // them.
    if (model.m_Name == ASSET_SCENE && m_IsDownloadAsync && !Constants::Get().USE_ASSET_BUNDLE && lacksScenery) return;
    // The address serves as the id because it contains the version, which keeps pictures of two
    // versions apart.
    model.m_AssetBundle = AssetBundle::Open(model.m_URL, zip);
}

void AssetBundleManager::FinishDownload() {
    m_TotalTimeDownload = Time::Now() - m_TimeStartDownload;
    // A background run gets here even if some bundles failed, so the flag says that the run has
    // ended, not that everything loaded.
    IS_DOWNLOADED = true;
    CallIfSet(m_OnDownloadComplete);
}

void AssetBundleManager::ReportFailure(Action<const Failure&>& slot, const Failure& failure) {
    m_TotalTimeDownload = Time::Now() - m_TimeStartDownload;
    // The slot is emptied before the call, so a handler that sets a new callback for another try
    // does not lose it.
    CallIfSet(std::exchange(slot, {}), failure);
}
