/*
 * Swaps the shown map for the one that the bundles give for the chosen mode and act.
 */
#include "debug/gate/level_design_ab.h"

#include "foundation/bundles/asset_bundle_manager.h"

void LevelDesignAB::TestLoadMap() {
    if (m_Map) m_Map->Destroy();
    // Cleared before loading, so a failed load leaves no reference to the destroyed map.
    m_Map = {};
    if (const Prefab<> map = AssetBundleManager::getInstance().LoadMap(m_GameMode, m_Act)) m_Map = map.Instantiate();
}
