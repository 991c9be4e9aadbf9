#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBWorldConfig;
class UiImage;
class UiLabel;

// One world in the world map's list: its picture, name and story, and either a way in or what opens it. The world in
// the middle shows its chapter info at full size; the others wait a little smaller.
class ItemWorldAct : public Component {
public:
    static constexpr float kWidth = 440;

    // For a card that is bound at once and scrolls nowhere.
    void SetWorld(const Shared<DBWorldConfig>& world);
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
    Ref<UiLabel> txtName, txtLockMsg, txtEnter, txtStory;

private:
    void ShowTexts(bool standalone);

    Shared<DBWorldConfig> m_World;
    bool m_IsLocked = false;
    bool m_IsShowInfo = false;
};
