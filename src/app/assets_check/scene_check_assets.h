#pragma once

#include <string>

#include "foundation/bundles/asset_bundle_manager.h"

class UiImage;
class UiLabel;

// Stands between the start-up and the game while bundles are the game's content: checks what must be downloaded,
// fetches it behind a progress bar, retries on a fixed schedule, then runs the step that its caller left. In the
// additional mode the player may put the download off, and is never sent back to the splash.
class SceneCheckAssets : public Component {
public:
    static Action<>& ActionNext();
    static bool IS_ADDITIONAL_ASSETS;

    // Loads the scene, which then runs `next` once the bundles are in.
    static void DownloadAsset(bool additional, Action<> next);

    void OnCreate() override { m_CountRetry = 0; }
    void OnStart() override;
    void OnDestroy() override;

    void CheckToDownloadAssets();
    void RetryDownload();
    void GoToSplash();
    void GoToHome();
    void DoActionNext();

    void OnPrepareFail(const AssetBundleManager::Failure& failure);
    void OnPrepareSuccess();
    void OnDownloadFail(const AssetBundleManager::Failure& failure);
    void OnDownloadStart();
    void OnDownloadSuccess();
    // The bar follows the manager's byte counts rather than this bundle's share.
    void OnDownloadProgress(float progress);

    Ref<UiLabel> txtTip;
    Ref<Node> m_PrgBar;
    Ref<UiImage> m_PrgFill;
    float m_TotalDownloadSize = 0;  // megabytes
    std::string msgCheckRes = "Checking resources";
    int m_CountRetry = 0;

private:
    void DoDownloadAsset();
    void LastRetry(const std::string& message);
    void TrackDownloadFail(bool offline, const std::string& url);
    std::string FailureMessage(const AssetBundleManager::Failure& failure) const;
    void SetBar(float value);
};
