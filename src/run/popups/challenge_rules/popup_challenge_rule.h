#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// One rule of a challenge mission: its title and description are the texts of its term followed by "_Title" and
// "_Desc".
class ChallengeRule : public Component {
public:
    void GetTextTranslation();

    std::string m_TermTranslation;
    Ref<UiLabel> m_TxtTitle, m_TxtDescription;
    Ref<Node> animUI;
};

// The rules of a challenge mission, shown paused as its run begins: one rule on easy, two on normal, three on hard.
// A tap after the skip hint closes it, resumes the run and begins its first level.
class PopupChallengeRule : public SingletonPopup<PopupChallengeRule> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupChallengeRule";
    static PopupChallengeRule& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupChallengeRule"); }

    // Outside a challenge run in progress it only switches itself off, and `onHide` is never called.
    void Show(Action<> onHide);
    using SingletonPopup::Show;
    void Hide() override;

    std::vector<Ref<ChallengeRule>> m_Rules;
    Ref<Node> m_SkipText;

private:
    Routine ShowSkipLater();

    Action<> m_OnHide;
};
