/*
 * Creates the manager with its progress panel, and builds the list of bundles that the download
 * routines work through. Versions come from the configuration and are turned into addresses for
 * the current platform. Each bundle has one shared model, held both in the lookup map and in the
 * download queue, so what a download stores is at once visible to the loaders. Rebuilding the
 * common set drops the bundles held so far.
 */
#include "foundation/bundles/asset_bundle_manager.h"

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/bundles/assets_host.h"
#include "foundation/constants.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace {

constexpr const char* kTemplate = "Prefabs/Manager/AssetBundleManager";

// The host keeps a build of each bundle for the phones and for two desktops; any other system takes the first.
std::string_view PlatformFolder() {
    switch (Services::Get<Device>().m_Platform) {
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::Mac:
            return "mac";
        case RuntimePlatform::Windows:
            return "StandaloneWindows";
        default:
            return "Android";
    }
}

using namespace kit;

// Low on the screen, above the loading screen, while the manager downloads with its own panel asked for.
void BuildAssetBundleManager(AssetBundleManager& manager) {
    // Read once, when the manager is built, so the host must be known before the first getInstance
    // call; a later change does not reach BASE_URL.
    manager.BASE_URL = AssetsHost::Get() + "/assets";
    Hud(manager, {.order = static_cast<int>(PopupOrder::Loading) + 10},
        Column({.gap = 8}, Caption().Outlined().Named("LbName").Into(manager.m_LbName),
               Bar(Tone::Reward, 0).Height(24).FillWidth(40).Named("ImgFill").Into(manager.m_ImgFill),
               Caption("0.00%").Outlined().Named("LbPercent").Into(manager.m_LbPercent))
            .FillWidth(40)
            .At(Anchor::Bottom, {0, 200})
            .Named("Panel")
            .Into(manager.m_Panel)
            .Hidden());
}
GV_TEMPLATE(kTemplate, BuildAssetBundleManager);

}  // namespace

AssetBundleManager& AssetBundleManager::getInstance() {
    // Reuses the living instance and builds one from the template only when there is none.
    const Ref<AssetBundleManager> instance = InstanceOf<AssetBundleManager>();
    return instance ? *instance : Prefab<AssetBundleManager>::Load(kTemplate).Instantiate();
}

bool AssetBundleManager::CheckNeedDownloadAssets() {
    return Constants::Get().USE_ASSET_BUNDLE && !Constants::Get().TEST_ASSETBUNDLE_LOCAL;
}

bool AssetBundleManager::CheckCanUpdateByAssetBundle() const {
    // Never true together with CheckNeedDownloadAssets, which requires USE_ASSET_BUNDLE to be on.
    return !Constants::Get().USE_ASSET_BUNDLE && m_CanUpdateByAssetBundle;
}

std::string AssetBundleManager::GetAssetBundleURL(std::string_view name, std::string_view group, int version) const {
    // Version 4 of "ui" on Android gives BASE_URL/v_32/v_32_4/Android/ui. A group such as "hero"
    // adds one more folder before the name, and without a group its slash is left out too.
    return fmt::format("{0}/v_{1}/v_{1}_{2}/{3}/{4}{5}{6}", BASE_URL, Constants::CONFIG_VERSION, version,
                       PlatformFolder(), group, group.empty() ? "" : "/", HttpClient::Escape(name));
}

std::string AssetBundleManager::SourcePath(std::string_view path, std::string_view extension) {
    const std::string full = fmt::format("Assets/ResAssetBundle/{}{}", path, extension);
    SimpleLog::Log("ResAssetBundle: " + full);
    return full;
}

void AssetBundleManager::InitListAssets(bool additional) {
    IS_FORCE_UPDATE = DBHelper::GetConfigInt("force_update_bundle") > 0;
    m_ListABDownload.clear();
    if (!additional) {
        // Has to run before the map is cleared, because it finds the scene bundle there.
        if (!m_ListAB.empty()) UnloadAllScenes();
        // A suspended routine may still share these models, so clearing the map alone would not
        // make them let go of their bundles.
        for (const auto& [name, model] : m_ListAB) model->m_AssetBundle = nullptr;
        m_ListAB.clear();
        // The order counts: bundles are fetched in turn as listed, and Install can refuse the
        // scene in the background unless dependence, ui and images are loaded.
        for (const char* name : {ASSET_DEPENDENCE, ASSET_LEVELDESIGN, ASSET_ENEMY, ASSET_WEAPON, ASSET_UI, ASSET_IMAGES,
                                 ASSET_AUDIO, ASSET_SCENE, ASSET_HERO_SHARE}) {
            Enqueue(name, "");
        }
        for (const auto& hero : DBHelper::GetAllPlayersHeroModels())
            Enqueue(GetBundleNameHero(hero->m_NameCode), "hero");
    }
    m_HasCache = std::ranges::all_of(m_ListABDownload, [](const auto& model) { return model->IsCached(); });
}

void AssetBundleManager::UnloadAllScenes() {
    const auto scene = m_ListAB.find(ASSET_SCENE);
    if (scene == m_ListAB.end()) return SimpleLog::Log("AssetBundle: there is no scene bundle to unload");
    // The model stays in the map, so the scene merely counts as not loaded.
    scene->second->m_AssetBundle = nullptr;
}

void AssetBundleManager::Enqueue(const std::string& name, const std::string& group) {
    // The key for "ui" is "ui_version"; 1 is the default passed for it.
    const int version = DBHelper::GetConfigInt(name + "_version", 1);
    m_ListAB[name] = ShareCopy(AssetBundleModel{name, group, GetAssetBundleURL(name, group, version), version});
    m_ListABDownload.push_back(m_ListAB[name]);
}

void AssetBundleManager::ShowUIDownload() {
    // LoadAssetBundle hides the panel with a short delay. Without this cancel, the hide left from
    // one bundle would close the panel while the next is loading.
    CancelInvoke("HideUIDownload");
    if (m_Panel) m_Panel->SetActive(SHOW_UI_DOWNLOAD);
}

void AssetBundleManager::HideUIDownload() {
    if (m_Panel) m_Panel->SetActive(false);
}

void AssetBundleManager::ShowProgress(float progress, const std::string& text) {
    if (m_ImgFill) m_ImgFill->SetFillAmount(progress);
    if (m_LbPercent) m_LbPercent->SetText(text);
}
