#pragma once

#include <array>
#include <vector>

#include "combat/damage/text_dmg_effect.h"

// Every number rising or fading, moved on by one pass a frame over one array: a crowd under fire shows hundreds at
// once, and a sequence of two tweens for each cost as many allocations and scattered visits. Each rises a unit in
// 0.3 s and fades out in the next 0.5 s, both eased out, as the tweens did it, frame for frame.
class DamageNumbers {
public:
    DamageNumbers();

    static DamageNumbers& Get();
    // From where the number stands now. A number switched off, or shown again, leaves its earlier run.
    void Play(TextDMGEffect& text);

private:
    struct Rising {
        Ref<TextDMGEffect> text;
        // What a frame reads of its number, node and renderers, which lie all over memory.
        std::array<const void*, 6> memory;
        const Node* node;
        uint32_t showing;
        Vec2 to;
        Vec2 from{0, 0};
        double elapsed = 0;
        bool risen = false;
        // Or left by its number.
        bool faded = false;
        bool started = false;
        // By a pause of all tweens that came while it was under way.
        bool held = false;
    };

    void Advance();
    void AskAhead(size_t i) const;
    static void Show(Rising& rising, float delta);

    std::vector<Rising> m_Rising;
};
