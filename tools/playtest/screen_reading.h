#pragma once

#include <string>
#include <vector>

class Node;

// What a play reads of the screen to say where it held: the popups open and what a player can read or tap.

// The names of the popups open, leaving out those on their way out.
std::vector<std::string> OpenPopupNames();

// A line for each text that shows and each control that takes a tap, with its words.
std::string ShowingLines();

// A text that the player typed, in a text field or below one.
bool IsTyped(Node& text);
