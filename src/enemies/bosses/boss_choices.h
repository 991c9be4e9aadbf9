#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/callback.h"

class BossBehavior;
class BossController;

// What a boss does next, as a table: a row per behaviour that has just ended, each naming the behaviours that may
// follow, by weight, with the limit each runs for. A row for no behaviour in particular covers every other, and a row
// with a test in place of a behaviour is read before the others whenever its test holds. Every class of the catalogue
// picks its next behaviour through one of these, so a class is its table and the hooks that its options call.
class BossChoices {
public:
    // One possible next behaviour. Its limit is drawn from [limitMin, limitMax]; 0 runs it until it ends itself.
    struct Option {
        BossBehavior* behavior = nullptr;
        int weight = 1;
        float limitMin = 0, limitMax = 0;
        // Runs just before the behaviour starts: a flag the class keeps, a pause of its trail.
        Action<> before;
    };

    static Option Unlimited(BossBehavior& behavior, int weight = 1, Action<> before = {});
    static Option Limited(BossBehavior& behavior, float min, float max, int weight = 1, Action<> before = {});
    static Option Limited(BossBehavior& behavior, float exactly, Action<> before = {});

    // After `ended`, one of `next`.
    BossChoices& After(BossBehavior& ended, std::vector<Option> next);
    // After anything that no row names.
    BossChoices& Otherwise(std::vector<Option> next);
    // Whenever `holds` is true, one of `next`, whatever ended.
    BossChoices& When(std::function<bool()> holds, std::vector<Option> next);
    // Runs before any choice is made: a class that resets its gun timer on every change.
    BossChoices& Always(Action<> step);

    // Starts the chosen behaviour on `boss`; nothing when no row covers `ended`.
    void Next(BossController& boss, BossBehavior& ended) const;
    // The behaviours that the table may start, in the order they first appear.
    std::vector<BossBehavior*> Behaviors() const;

private:
    struct Row {
        BossBehavior* after = nullptr;
        std::function<bool()> when;
        std::vector<Option> next;
    };
    static void Choose(BossController& boss, const std::vector<Option>& next);

    std::vector<Row> m_Rows;
    std::vector<Option> m_Otherwise;
    Action<> m_Always;
};
