#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"

// A named run of whole pictures.
struct FrameClip {
    struct Mark {
        std::string name;
        // It fires as this frame comes up; one past the last frame is the clip's end.
        int frame = 0;
    };

    std::string name;
    // `Sprite::Parts()` gives these from one drawing with a group for each frame.
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
    bool loops = true;
    std::vector<Mark> events;
};

// Flips the SpriteRenderer of its node through clips, in game time. The first clip plays until another is asked for.
class FrameAnimator : public Component {
public:
    void AddClip(FrameClip clip);
    // From its start, even if it is playing. A missing clip is logged as an error and changes nothing.
    void Play(std::string_view name);
    std::string_view CurrentClip() const;
    // Rounds played: 0.5 is halfway through the first, and a clip that does not loop stops at 1.
    float Progress() const;

    void OnEnable() override { ShowFrame(); }
    void Update() override;

    float m_Speed = 1;
    // A listener may play another clip; the old one then reports nothing more.
    Event<std::string_view> m_OnEvent;

private:
    void ShowFrame();

    std::deque<FrameClip> m_Clips;  // A listener may add one while another is being read.
    Ref<SpriteRenderer> m_Renderer;
    size_t m_Clip = 0;
    // Counted over all rounds: how many frames have passed, and the first whose events have yet to fire.
    double m_Frames = 0;
    int m_NextFrame = 0;
    uint32_t m_Plays = 0;
};
