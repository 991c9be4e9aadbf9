#pragma once

#include <string>

// The calls that led to where it is asked, innermost first, one a line: each as the program file, the function where
// the build kept its name, and the offset. For error lines that must say where they came from.
std::string StackTrace();
