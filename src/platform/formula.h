#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Arithmetic held as text, such as "base*1.07^(level-1)": compiled once, then called with one value for each of its
// variables, in order. Copies share the compiled form. Main thread only.
class Formula {
public:
    // An empty formula, which throws when called.
    Formula() = default;
    // Throws FormulaError for a text that does not parse or that names an unknown variable.
    Formula(const std::string& text, const std::vector<std::string>& variables);

    explicit operator bool() const { return m_Compiled != nullptr; }

    double Evaluate(std::span<const double> values) const;
    template <class... Numbers>
    double operator()(Numbers... values) const {
        return Evaluate(std::initializer_list<double>{static_cast<double>(values)...});
    }

private:
    struct Compiled;
    std::shared_ptr<Compiled> m_Compiled;
};

class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
