#pragma once

#include <map>

#include "foundation/bundles/asset_bundle.h"
#include "foundation/bundles/asset_bundle_model.h"
#include "foundation/singletons/singleton_object.h"
#include "platform/http_client.h"

enum class GameMode;
class UiImage;
class UiLabel;

// Downloads the content bundles, keeps them from one start to the next, and hands out their assets by name. A download
// is: build the set, check the sizes, fetch one after another. Every loader gives none for what is missing, and its
// caller then uses the resource inside the app.
class AssetBundleManager : public SingletonObject<AssetBundleManager> {
public:
    static constexpr const char* ASSET_DEPENDENCE = "dependence";
    static constexpr const char* ASSET_LEVELDESIGN = "leveldesign";
    static constexpr const char* ASSET_ENEMY = "enemy";
    static constexpr const char* ASSET_WEAPON = "weapon";
    static constexpr const char* ASSET_UI = "ui";
    static constexpr const char* ASSET_IMAGES = "images";
    static constexpr const char* ASSET_AUDIO = "audio";
    static constexpr const char* ASSET_SCENE = "scene";
    static constexpr const char* ASSET_HERO_SHARE = "hero_share";

    // Why a download failed; none when there was no request to blame.
    using Failure = std::optional<HttpResponse>;

    static AssetBundleManager& getInstance();
    void OnStart() override { HideUIDownload(); }

    static bool CheckNeedDownloadAssets();
    bool CheckCanUpdateByAssetBundle() const;
    std::string GetAssetBundleURL(std::string_view name, std::string_view group, int version) const;

    // These build a set and check its sizes, then raise m_OnPrepareSuccess or m_OnPrepareFail.
    void DownloadCommonAssets();
    void DownloadAdditionalAssets();
    // The size check alone: one request after another, or all at once. Either answers once, through
    // m_OnPrepareDownloadComplete, which each check takes for its own.
    void PrepareDownloadAssets(Action<bool> onComplete);
    void PrepareDownloadAssetsMultiThread(Action<bool> onComplete);

    // Ends in m_OnDownloadComplete or m_OnDownloadFail.
    void StartDownloadAssets(float delay);
    void StartDownloadSingleBundle(const std::string& name, Action<const Failure&> onFail, Action<> onSuccess);
    // In the background: no size check, and a bundle that fails is passed over.
    void StartDownloadAsync();
    static void ClearCaches() { AssetBundleModel::ClearAllCaches(); }
    // Drops the scene bundle, so that its levels give way to the game's own again.
    void UnloadAllScenes();

    bool IsAssetLoaded(std::string_view name) const { return static_cast<bool>(GetLoadedBundle(name)); }
    Shared<AssetBundle> GetLoadedBundle(std::string_view name) const;

    Prefab<> LoadUIAsset(std::string_view name) const { return TemplateIn(ASSET_UI, name); }
    Prefab<> LoadLevelDesignAsset(std::string_view name) const { return TemplateIn(ASSET_LEVELDESIGN, name); }
    Prefab<> LoadEnemyAsset(std::string_view name) const { return DependentIn(ASSET_ENEMY, name); }
    Prefab<> LoadWeaponAsset(std::string_view name) const { return DependentIn(ASSET_WEAPON, name); }
    Prefab<> LoadHeroAsset(std::string_view hero, std::string_view name) const;
    Prefab<> LoadBossAsset(std::string_view bossNameCode) const;
    Prefab<> LoadMap(GameMode mode, int act) const;
    Sprite LoadImageAsset(std::string_view name) const { return SpriteIn(ASSET_IMAGES, name); }
    Sprite LoadHeroImage(std::string_view hero, std::string_view name) const;
    Shared<AudioClip> LoadAudioAsset(std::string_view name) const;

    static std::string GetBundleNameHero(std::string_view hero);
    static std::string GetBundleNameAct(int act) { return fmt::format("act_{}", act); }
    static std::string GetBundleNameBossAct(int act) { return fmt::format("boss_act_{}", act); }
    // Where an asset of each kind lies among the sources that bundles are made from; each is logged.
    static std::string GetResAssetBundlePathPrefab(std::string_view path) { return SourcePath(path, ".prefab"); }
    static std::string GetResAssetBundlePathImagePNG(std::string_view path) { return SourcePath(path, ".png"); }
    static std::string GetResAssetBundlePathImageJPG(std::string_view path) { return SourcePath(path, ".jpg"); }
    static std::string GetResAssetBundlePathAudioMP3(std::string_view path) { return SourcePath(path, ".mp3"); }
    static std::string GetResAssetBundlePathAudioWAV(std::string_view path) { return SourcePath(path, ".wav"); }
    static std::string GetResAssetBundlePathAudioOGG(std::string_view path) { return SourcePath(path, ".ogg"); }

    void ShowUIDownload();
    void HideUIDownload();

    // The asset host of the settings, with the path "/assets".
    std::string BASE_URL;
    bool DOWNLOAD_ASYNC_FIRST_TIME = true;
    bool DOWNLOAD_MULTI_TASK = false;
    bool SHOW_UI_DOWNLOAD = false;
    bool IS_FORCE_UPDATE = false;
    bool m_CanUpdateByAssetBundle = true;
    Ref<Node> m_Panel;
    Ref<UiImage> m_ImgFill;
    Ref<UiLabel> m_LbName;
    Ref<UiLabel> m_LbPercent;

    bool IS_DOWNLOADED = false;
    bool m_HasCache = false;
    int m_CurIndex = -1;
    int64_t m_CurDownloadedBytes = 0;
    int64_t m_TotalDownloadBytes = 0;
    float m_TotalTimeDownload = 0;
    std::vector<Shared<AssetBundleModel>> m_ListABDownload;

    Action<> m_OnDownloadStart, m_OnDownloadComplete, m_OnPrepareSuccess;
    // Each is emptied when it is raised.
    Action<const Failure&> m_OnPrepareFail, m_OnDownloadFail;
    // Whether the last size check found every bundle.
    Action<bool> m_OnPrepareDownloadComplete;
    // Of the bundle being fetched, in 0..1.
    Action<float> m_OnProgress;

private:
    struct Transfer;
    static constexpr int m_ActNumber = 7;
    static constexpr float m_TimeCheckOffline = 10;

    static std::string SourcePath(std::string_view path, std::string_view extension);
    void InitListAssets(bool additional);
    void Enqueue(const std::string& name, const std::string& group);
    void PrepareAndReport();
    Routine CheckSizes(bool allAtOnce);

    Routine DownloadInTurn(float delay);
    Routine DownloadAllAtOnce();
    // Leaves the bundle in the model if it loads.
    Routine LoadAssetBundle(Shared<AssetBundleModel> model, Shared<Transfer> transfer);
    Routine Fetch(Shared<AssetBundleModel> model, Shared<Transfer> transfer);
    void Install(AssetBundleModel& model, const std::string& zip);
    void FinishDownload();
    void ReportFailure(Action<const Failure&>& slot, const Failure& failure);
    void ShowProgress(float progress, const std::string& text);

    Prefab<> TemplateIn(std::string_view bundle, std::string_view name) const;
    Prefab<> DependentIn(std::string_view bundle, std::string_view name) const;
    Prefab<> SearchActs(std::string (*bundleOf)(int), std::string_view name) const;
    Sprite SpriteIn(std::string_view bundle, std::string_view name) const;

    std::map<std::string, Shared<AssetBundleModel>, std::less<>> m_ListAB;
    bool m_IsDownloadAsync = false;
    float m_TimeStartDownload = 0;
};
