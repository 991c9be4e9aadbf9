/*
 * Looks up sprites, templates and sounds in the bundles that are loaded now, and never starts a
 * download. Each lookup names a bundle, checks that it is loaded and only then asks it for the
 * asset, so a missing bundle and a missing asset look the same to the caller. Some templates also
 * need the shared dependence bundle, while pictures and sounds do not.
 */
#include "data/enums/game_mode.h"
#include "engine/assets/package.h"
#include "foundation/bundles/asset_bundle_manager.h"

std::string AssetBundleManager::GetBundleNameHero(std::string_view hero) {
    return Package::Key(hero);
}

Shared<AssetBundle> AssetBundleManager::GetLoadedBundle(std::string_view name) const {
    const auto model = m_ListAB.find(name);
    // Null both for a name that was never queued and for a model whose bundle has not loaded or
    // was dropped.
    return model == m_ListAB.end() ? nullptr : model->second->m_AssetBundle;
}

Prefab<> AssetBundleManager::TemplateIn(std::string_view bundle, std::string_view name) const {
    return IsAssetLoaded(bundle) ? GetLoadedBundle(bundle)->LoadTemplate(name) : nullptr;
}

Prefab<> AssetBundleManager::DependentIn(std::string_view bundle, std::string_view name) const {
    return IsAssetLoaded(ASSET_DEPENDENCE) ? TemplateIn(bundle, name) : nullptr;
}

Sprite AssetBundleManager::SpriteIn(std::string_view bundle, std::string_view name) const {
    return IsAssetLoaded(bundle) ? GetLoadedBundle(bundle)->LoadSprite(name) : Sprite();
}

// The first act has no bundle, and the first later one that is missing ends the search.
Prefab<> AssetBundleManager::SearchActs(std::string (*bundleOf)(int), std::string_view name) const {
    // With acts 2, 3 and 5 loaded, only 2 and 3 are searched.
    for (int act = 2; act <= m_ActNumber && IsAssetLoaded(bundleOf(act)); ++act) {
        if (const Prefab<> found = TemplateIn(bundleOf(act), name)) return found;
    }
    return nullptr;
}

Prefab<> AssetBundleManager::LoadHeroAsset(std::string_view hero, std::string_view name) const {
    return DependentIn(GetBundleNameHero(hero), name);
}

Sprite AssetBundleManager::LoadHeroImage(std::string_view hero, std::string_view name) const {
    return SpriteIn(GetBundleNameHero(hero), name);
}

Prefab<> AssetBundleManager::LoadBossAsset(std::string_view bossNameCode) const {
    return IsAssetLoaded(ASSET_DEPENDENCE) ? SearchActs(GetBundleNameBossAct, bossNameCode) : nullptr;
}

Prefab<> AssetBundleManager::LoadMap(GameMode mode, int act) const {
    if (mode == GameMode::Quarrow) return SearchActs(GetBundleNameAct, "Quarrow");
    // The act picks the asset's name, not the bundle: act 3 of the story looks for "Story_3" in
    // act_2 first, then in the later ones.
    return SearchActs(GetBundleNameAct, (mode == GameMode::Challenge ? "Challenge_" : "Story_") + std::to_string(act));
}

Shared<AudioClip> AssetBundleManager::LoadAudioAsset(std::string_view name) const {
    return IsAssetLoaded(ASSET_AUDIO) ? GetLoadedBundle(ASSET_AUDIO)->LoadAudio(name) : nullptr;
}
