#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;
enum class PlayTeam;

// A bar of hit points, with a second fill that trails behind a change.
class BloodBar : public Component {
public:
    // A small bar drawn on the map, to be instantiated below a hero, an ally or a defended target.
    static constexpr std::string_view kWorldTemplate = "Prefabs/UI/BloodBar";

    Ref<UiImage> m_ImgMainProgress;
    Ref<UiImage> m_ImgSubProgress;  // optional
    float m_Value = 1;
    bool m_HideWhenNoValue = true;
    bool m_IsDecrease = true;  // the trail follows losses; otherwise gains

    void OnCreate() override;

    // Without `subFX` the trail jumps too.
    void SetValue(float value, bool subFX = true);
    void SetColor(PlayTeam team);
    // These two only scale the bar; its node stays active.
    void Show();
    void Hide();

private:
    void UpdateTrail();
    Routine MoveTrail();
    Routine HideSoon();
    // Folded for being empty, which the next value above nothing undoes; a Hide of its owner is kept.
    void FoldEmpty();

    Vec2 m_FirstScale{1, 1};
    bool m_FoldedEmpty = false;
    RoutineHandle m_Trail;
    RoutineHandle m_Hiding;
};
