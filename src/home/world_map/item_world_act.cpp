/*
 * Binds a card or list cell to a world and keeps picture, texts, lock and size in step. The
 * standalone bind finds its picture at once, while the list bind asks for it and finishes in
 * LoadArt when the answer comes. Both raise the same request number, and an answer with an older
 * number is ignored. The lock and info flags are kept in members, so that the answer applies their
 * latest values. Taps are passed on through the two actions, which the owner sets.
 */
#include "home/world_map/item_world_act.h"

#include "data/catalogue/worlds/db_world_config.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "home/world_map/world_art.h"
#include "home/world_map/world_texts.h"

namespace {

constexpr Color kLockedArt{0.3f, 0.3f, 0.3f, 1};

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ItemWorldAct::SetWorld(const Shared<DBWorldConfig>& world) {
    m_World = world;
    // Makes the answer to any list bind still under way stale. If request 3 is waiting, the number
    // becomes 4 and the late picture is dropped instead of replacing this one.
    ++m_ArtRequest;
    const std::string path = WorldTexts::ArtPath(*world);
    ReplaceArt(Prefab<>::Find(path), path);
    ShowTexts(true);
}

void ItemWorldAct::SetWorld(const Shared<DBWorldConfig>& world, bool isLocked, bool isShowInfo) {
    // The world must not be null. When the new picture has the same path as the one shown, that
    // one stays up until the answer comes, which avoids an empty moment.
    m_World = world;
    const std::string path = WorldTexts::ArtPath(*world);
    // A reused cell never shows the world it showed before, not even while the new picture loads.
    if (path != m_ArtPath) DropArt();
    ShowTexts(false);
    // The look comes with the art; a way in that a reused cell still offers is checked again on the tap.
    m_IsLocked = isLocked;
    // Both flags are stored before the request starts, because LoadArt reads them once it has the
    // picture.
    m_IsShowInfo = isShowInfo;
    LoadArt(++m_ArtRequest, path);
}

// The path is taken by value: the task can outlive the call that started it, and a reference to
// the caller's string would dangle after the wait.
Task<> ItemWorldAct::LoadArt(int request, std::string path) {
    const Prefab<> art = co_await WorldArt::Request(path);
    // Rebound meanwhile: a later request brings the picture of the world that the cell shows now.
    if (request != m_ArtRequest || !art || !m_ArtHolder) co_return;
    ReplaceArt(art, path);
    // The image is new with every picture, so the tap is attached to it afresh.
    if (m_SkeletonGraphic)
        m_SkeletonGraphic->GetNode().GetOrAdd<UiButton>().m_OnClick.Add(this, [this] { OnClickScrollToWorld(); });
    // Comes after ReplaceArt, since the grey tint goes on the image made there. It uses the
    // members and not the values of the bind, as the info may have been shown or hidden during the
    // wait.
    ShowLock(m_IsLocked);
    ShowInfo(m_IsShowInfo);
}

// The old picture goes even when there is no new one to put in its place. The path is recorded
// only once a copy stands, so an empty m_ArtPath means that no picture is shown.
void ItemWorldAct::ReplaceArt(const Prefab<>& art, std::string path) {
    DropArt();
    if (!art || !m_ArtHolder) return;
    Node& made = art.Instantiate({.parent = &*m_ArtHolder});
    m_CurrentArt = made;
    m_SkeletonGraphic = made.GetInChildren<UiImage>(Inactive::Include);
    m_ArtPath = std::move(path);
}

// The references and the path are cleared along with the nodes, so nothing here still points at a
// destroyed picture.
void ItemWorldAct::DropArt() {
    if (m_ArtHolder) m_ArtHolder->DestroyChildren();
    m_CurrentArt = {};
    m_SkeletonGraphic = {};
    m_ArtPath.clear();
}

// The standalone flag only chooses between the long and the short lock message of a story world.
// Types other than story and endless keep the message they had.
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
    m_IsLocked = isLocked;
    if (txtLockMsg) txtLockMsg->GetNode().SetActive(isLocked);
    Show(m_ImgLock, isLocked);
    Show(m_BtnEnter, !isLocked);
    if (m_SkeletonGraphic) m_SkeletonGraphic->SetColor(isLocked ? kLockedArt : Color::White());
}

void ItemWorldAct::ShowInfo(bool isShow) {
    m_IsShowInfo = isShow;
    Show(m_ChapterInfo, isShow);
    ScaleIconWorld(isShow ? 1.0f : 0.8f);
}

void ItemWorldAct::ScaleIconWorld(float scale) {
    if (m_ArtHolder) m_ArtHolder->SetLocalScale(scale);
}

// Gives 0 while no world is bound.
int ItemWorldAct::Index() const {
    return m_World ? m_World->index : 0;
}

void ItemWorldAct::OnClickScrollToWorld() {
    // Turns the world's number, counted from 1, into a list position counted from 0: world 3 asks
    // for position 2.
    if (m_World) CallIfSet(scrollToWorldAction, m_World->index - 1);
}

void ItemWorldAct::OnClickEnter() {
    if (m_World) CallIfSet(enterWorldAction, *m_World);
}
