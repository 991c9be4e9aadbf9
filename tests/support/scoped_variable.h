#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or clears a variable of the environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        if (const char* before = getenv(name)) m_Before = before;
        Set(value);
    }
    ~ScopedVariable() { Set(m_Before ? m_Before->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(m_Name, value, 1) : unsetenv(m_Name); }

    const char* m_Name;
    std::optional<std::string> m_Before;
};
