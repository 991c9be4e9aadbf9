/*
 * Holds a boss's table of what may follow each skill and draws from it. The boss builds it by
 * chaining After, When, Otherwise and Always; when a skill ends, Next takes the first row that
 * fits, or the Otherwise list, and Choose draws one option by weight and switches the boss to it.
 * Options and rows keep plain pointers, so the behaviours must outlive the table.
 */
#include "enemies/bosses/boss_choices.h"

#include <algorithm>

#include "enemies/bosses/boss_controller.h"
#include "engine/core/random.h"

BossChoices::Option BossChoices::Unlimited(BossBehavior& behavior, int weight, Action<> before) {
    return {.behavior = &behavior, .weight = weight, .before = std::move(before)};
}

BossChoices::Option BossChoices::Limited(BossBehavior& behavior, float min, float max, int weight, Action<> before) {
    return {.behavior = &behavior, .weight = weight, .limitMin = min, .limitMax = max, .before = std::move(before)};
}

BossChoices::Option BossChoices::Limited(BossBehavior& behavior, float exactly, Action<> before) {
    return Limited(behavior, exactly, exactly, 1, std::move(before));
}

BossChoices& BossChoices::After(BossBehavior& ended, std::vector<Option> next) {
    m_Rows.push_back({.after = &ended, .next = std::move(next)});
    return *this;
}

BossChoices& BossChoices::Otherwise(std::vector<Option> next) {
    m_Otherwise = std::move(next);
    return *this;
}

BossChoices& BossChoices::When(std::function<bool()> holds, std::vector<Option> next) {
    // Conditions go in front, so they are tested before the After rows, and the one added last is
    // tested first.
    m_Rows.insert(m_Rows.begin(), {.when = std::move(holds), .next = std::move(next)});
    return *this;
}

BossChoices& BossChoices::Always(Action<> step) {
    m_Always = std::move(step);
    return *this;
}

void BossChoices::Next(BossController& boss, BossBehavior& ended) const {
    // Runs before the rows are tested, so the conditions see what it changes.
    CallIfSet(m_Always);
    for (const Row& row : m_Rows) {
        if (row.when ? row.when() : row.after == &ended) {
            Choose(boss, row.next);
            return;
        }
    }
    Choose(boss, m_Otherwise);
}

void BossChoices::Choose(BossController& boss, const std::vector<Option>& next) {
    int total = 0;
    for (const Option& option : next) total += std::max(option.weight, 0);
    // A matching row without any weight starts nothing; Next does not go on to Otherwise.
    if (total == 0) return;
    // A single option draws nothing, so that the run's random stream goes as it did.
    int roll = next.size() == 1 ? 0 : Random::Range(0, total);
    for (const Option& option : next) {
        // With weights 2 and 4 a roll of 3 drops to 1 and passes the first option, then to -3 and
        // takes the second; rolls 0 and 1 take the first.
        roll -= std::max(option.weight, 0);
        if (roll >= 0) continue;
        CallIfSet(option.before);
        // An upper limit of 0 means no limit; the 3 passed then is only a filler, as
        // BossBehavior::StartSkill does not store it.
        const bool limited = option.limitMax > 0;
        boss.SwitchBehavior(*option.behavior, limited,
                            limited ? Random::Range(option.limitMin, option.limitMax) : 3.0f);
        return;
    }
}

std::vector<BossBehavior*> BossChoices::Behaviors() const {
    std::vector<BossBehavior*> found;
    const auto add = [&found](BossBehavior* behavior) {
        // Rows made by When have no ended behaviour, hence the null check; a behaviour named in
        // several rows is listed once, where it first appears.
        if (behavior && std::ranges::find(found, behavior) == found.end()) found.push_back(behavior);
    };
    for (const Row& row : m_Rows) {
        add(row.after);
        for (const Option& option : row.next) add(option.behavior);
    }
    for (const Option& option : m_Otherwise) add(option.behavior);
    return found;
}
