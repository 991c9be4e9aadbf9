#pragma once

#include <string>
#include <vector>

// What a boss plays and listens for on its body: each behaviour declares its own, so that every boss rig can be held
// to what its class will ask of it. A missing animation or event would leave the boss standing for good.
struct RigNeeds {
    struct Animation {
        std::string name;
        std::string event;  // the event that times the behaviour; empty when the animation's end is enough
    };
    struct HurtArea {
        std::string name;
        std::string animation;  // the one that switches it on
    };

    void Play(std::string name, std::string event = {}) {
        if (!name.empty()) animations.push_back({std::move(name), std::move(event)});
    }
    // The three stages "<stem>_start", "<stem>_loop" and "<stem>_end".
    void Stages(const std::string& stem) {
        for (const char* stage : {"_start", "_loop", "_end"}) Play(stem + stage);
    }
    void Bone(std::string name) {
        if (!name.empty()) bones.push_back(std::move(name));
    }
    // A damage area of the body that `animation` switches on: without it the attack is harmless.
    void Area(std::string name, std::string animation) {
        if (!name.empty()) areas.push_back({std::move(name), std::move(animation)});
    }

    std::vector<Animation> animations;
    std::vector<std::string> bones;
    std::vector<HurtArea> areas;
};
