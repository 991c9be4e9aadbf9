#include "home/world_map/item_world_act.h"

#include "data/catalogue/worlds/db_world_config.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "home/world_map/world_texts.h"

namespace {

constexpr Color kLockedArt{0.3f, 0.3f, 0.3f, 1};

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ItemWorldAct::SetWorld(const Shared<DBWorldConfig>& world) {
    m_World = world;
    if (m_ArtHolder) {
        m_ArtHolder->DestroyChildren();
        if (const Prefab<> art = Prefab<>::Find(WorldTexts::ArtPath(*world))) {
            Node& made = art.Instantiate({.parent = &*m_ArtHolder});
            m_CurrentArt = made;
        }
    }
    ShowTexts(true);
}

void ItemWorldAct::SetWorld(const Shared<DBWorldConfig>& world, bool isLocked, bool isShowInfo) {
    m_World = world;
    m_IsLocked = isLocked;
    m_IsShowInfo = isShowInfo;
    ShowTexts(false);
    if (m_ArtHolder) {
        m_ArtHolder->DestroyChildren();
        m_CurrentArt = {};
        // Made here at once: a world's picture is a small template, and no request is left to go stale.
        if (const Prefab<> art = Prefab<>::Find(WorldTexts::ArtPath(*world)))
            m_CurrentArt = art.Instantiate({.parent = &*m_ArtHolder});
    }
    // A world without a picture still shows whether it can be entered.
    ShowLock(isLocked);
    ShowInfo(isShowInfo);
}

void ItemWorldAct::ShowTexts(bool standalone) {
    if (txtName) txtName->SetText(WorldTexts::Name(*m_World));
    if (txtStory) txtStory->SetText(WorldTexts::Story(*m_World));
    if (txtEnter) txtEnter->SetText(LanguageUtils::GetLocalizeString("enter", "Enter", LanguageCategory::Common));
    if (!txtLockMsg) return;
    if (m_World->type == "story") {
        txtLockMsg->SetText(standalone
                                ? LanguageUtils::GetLocalizeString("world_lock_msg", "Clear previous world to unlock!",
                                                                   LanguageCategory::Default)
                                : LanguageUtils::GetLocalizeShort("world_lock_msg", LanguageCategory::ChapStory));
    } else if (m_World->type == "endless") {
        txtLockMsg->SetText(LanguageUtils::GetLocalizeString(
            "endless_lock_msg", "Clear all worlds of story mode to unlock!", LanguageCategory::Default));
    }
}

void ItemWorldAct::ShowLock(bool isLocked) {
    if (txtLockMsg) txtLockMsg->GetNode().SetActive(isLocked);
    Show(m_ImgLock, isLocked);
    Show(m_BtnEnter, !isLocked);
    if (!m_CurrentArt) return;
    for (const Ref<UiImage>& image : m_CurrentArt->GetAllInChildren<UiImage>())
        image->SetColor(isLocked ? kLockedArt : Color::White());
}

void ItemWorldAct::ShowInfo(bool isShow) {
    Show(m_ChapterInfo, isShow);
    ScaleIconWorld(isShow ? 1.0f : 0.8f);
}

void ItemWorldAct::ScaleIconWorld(float scale) {
    if (m_ArtHolder) m_ArtHolder->SetLocalScale(scale);
}

int ItemWorldAct::Index() const {
    return m_World ? m_World->index : 0;
}

void ItemWorldAct::OnClickScrollToWorld() {
    if (m_World) CallIfSet(scrollToWorldAction, m_World->index - 1);
}

void ItemWorldAct::OnClickEnter() {
    if (m_World) CallIfSet(enterWorldAction, *m_World);
}
