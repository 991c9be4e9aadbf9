#pragma once

class Node;

// The tester's tools as home reaches them: the gate on the settings' version label, and the panel that opens for a
// player who has just become a tester. The debug tools draw both, and register them before main.
namespace TesterTools {

struct Tools {
    // Makes the control the tester gate.
    void (*gate)(Node& control) = nullptr;
    void (*openPanel)() = nullptr;
};

void Register(Tools tools);

void Gate(Node& control);
void OpenPanel();

}  // namespace TesterTools
