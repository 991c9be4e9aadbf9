#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBWorldConfig;
class UiLabel;

// The card of one world: its picture, its name and story, and whether it is cleared or how long the player has lasted
// in it. A tap runs OnClickAction.
class ItemWorld : public Component {
public:
    void SetWorld(const Shared<DBWorldConfig>& world);
    // The picture alone.
    void SetWorldAnimOnly(const Shared<DBWorldConfig>& world);
    void ShowStory(bool isShow);
    void OnClick() { CallIfSet(OnClickAction); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLocalizeChange();

    Action<> OnClickAction;
    Ref<Node> m_ArtHolder;
    Ref<UiLabel> txtName, txtStatus, txtStory;

private:
    void PlaceArt();
    void ShowTexts();
    void ShowStatus();

    Shared<DBWorldConfig> m_World;
    bool m_AnimOnly = false;
};
