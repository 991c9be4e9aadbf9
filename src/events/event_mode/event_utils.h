#pragma once

struct DBEvent;

// The counters of an event world: today's attempts and the recharges bought. Each write saves.
namespace EventUtils {

int GetAttemp(const DBEvent& event);
// 0 removes the counter.
void SetAttemp(const DBEvent& event, int value);
int GetRecharge(const DBEvent& event);
void SetRecharge(const DBEvent& event, int value);

}  // namespace EventUtils
