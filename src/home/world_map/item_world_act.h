#pragma once

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

struct DBWorldConfig;
class UiImage;
class UiLabel;

// One world in the world map's list: its picture, name and story, and either a way in or what opens it. The world in
// the middle shows its chapter info at full size; the others wait a little smaller. A cell of the story list gets its
// picture when the picture's request is answered, and only the answer for the world it shows now.
class ItemWorldAct : public Component {
public:
    static constexpr float kWidth = 440;

    // For a card that is bound at once and scrolls nowhere.
    void SetWorld(const Shared<DBWorldConfig>& world);
    // For a list cell: the texts and the look at once, the picture once it has loaded.
    void SetWorld(const Shared<DBWorldConfig>& world, bool isLocked, bool isShowInfo);
    void ShowLock(bool isLocked);
    void ShowInfo(bool isShow);
    void ScaleIconWorld(float scale);
    int Index() const;

    void OnClickScrollToWorld();
    void OnClickEnter();

    Action<const DBWorldConfig&> enterWorldAction;
    Action<int> scrollToWorldAction;

    Ref<Node> m_ArtHolder, m_CurrentArt, m_ImgLock, m_ChapterInfo, m_BtnEnter;
    // The picture's own image, which the padlock greys.
    Ref<UiImage> m_SkeletonGraphic;
    Ref<UiLabel> txtName, txtLockMsg, txtEnter, txtStory;

private:
    void ShowTexts(bool standalone);
    Task<> LoadArt(int request, std::string path);
    // Puts a copy of the template under the art holder in place of the picture there.
    void ReplaceArt(const Prefab<>& art, std::string path);
    void DropArt();

    Shared<DBWorldConfig> m_World;
    bool m_IsLocked = false;
    bool m_IsShowInfo = false;
    // Counts the binds, so that the answer to an older one is dropped.
    int m_ArtRequest = 0;
    // The template of the picture shown.
    std::string m_ArtPath;
};
