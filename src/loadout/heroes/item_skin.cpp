/*
 * Keeps a copy of a look and draws it by placing that look's avatar prefab in a holder; a click
 * hands the copy to m_OnClickSkinAva.
 */
#include "loadout/heroes/item_skin.h"

#include "engine/scene/prefab.h"

void ItemSkin::SetSkin(const HeroSkin& skin) {
    m_SkinData = skin;
    UpdateUI();
}

void ItemSkin::UpdateUI() {
    if (!m_AvatarHolder) return;
    m_AvatarHolder->DestroyChildren();
    const Prefab<Node> avatar = Prefab<Node>::Find("Prefabs/UI/Items/Skin/Hero/" + m_SkinData.m_HeroNameCode +
                                                   "/Skin_" + m_SkinData.m_NameCode);
    // The old avatar is already gone here, so a look without a prefab leaves the holder empty and
    // the lock as it was.
    if (!avatar) return;
    avatar.Instantiate({.parent = &*m_AvatarHolder});
    if (m_ImgLock) m_ImgLock->SetActive(!m_SkinData.m_IsUnlock);
}

void ItemSkin::SetSelected(bool selected) {
    if (m_SelectedFrame) m_SelectedFrame->SetActive(selected);
}

void ItemSkin::OnClickHeroAva() {
    CallIfSet(m_OnClickSkinAva, m_SkinData);
}
