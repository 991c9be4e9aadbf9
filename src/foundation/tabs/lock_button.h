#pragma once

#include "engine/scene/component.h"

// A lock shown over a button.
class LockButton : public Component {
public:
    Ref<Node> lockImg;

    void ShowLock(bool isLock);
};

// A lock over whatever opens at an account level. It looks once, when its screen starts.
class LevelLock : public Component {
public:
    int level_unlock = 0;
    Ref<Node> iconLock;

    void OnStart() override;
};
