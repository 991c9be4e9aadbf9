#include "platform/formula.h"

#include <fmt/core.h>
#include <muParser.h>

struct Formula::Compiled {
    // The parser reads the variables from here.
    std::vector<double> values;
    mu::Parser parser;
};

Formula::Formula(const std::string& text, const std::vector<std::string>& variables)
    : m_Compiled(std::make_shared<Compiled>()) {
    auto& [values, parser] = *m_Compiled;
    values.resize(variables.size());
    try {
        // The optimiser regroups the arithmetic, and prices that are rounded down would show it.
        parser.EnableOptimizer(false);
        for (size_t i = 0; i < variables.size(); ++i) parser.DefineVar(variables[i], &values[i]);
        parser.SetExpr(text);
        // The text is only parsed when it is first evaluated.
        parser.Eval();
    } catch (const mu::ParserError& error) {
        throw FormulaError(fmt::format("the formula \"{}\" does not parse: {}", text, error.GetMsg()));
    }
    if (parser.GetNumResults() != 1) throw FormulaError(fmt::format("the formula \"{}\" has a stray comma", text));
}

double Formula::Evaluate(std::span<const double> values) const {
    if (!m_Compiled) throw FormulaError("an empty formula was called");
    if (values.size() != m_Compiled->values.size()) {
        throw FormulaError(fmt::format("the formula \"{}\" takes {} values, not {}", m_Compiled->parser.GetExpr(),
                                       m_Compiled->values.size(), values.size()));
    }
    std::ranges::copy(values, m_Compiled->values.begin());
    try {
        return m_Compiled->parser.Eval();
    } catch (const mu::ParserError& error) {
        throw FormulaError(fmt::format("the formula \"{}\" fails: {}", m_Compiled->parser.GetExpr(), error.GetMsg()));
    }
}
