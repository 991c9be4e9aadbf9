#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

// Conversions shared by Json and the record codec. They accept a number written as text.
namespace Reflection {

std::optional<bool> FlagOf(const nlohmann::ordered_json& node);
std::optional<double> NumberOf(const nlohmann::ordered_json& node);
// None for a fraction, and for a number beyond 64 bits.
std::optional<int64_t> WholeNumberOf(const nlohmann::ordered_json& node);

// The double with the float's own shortest digits, so that 0.1f is written as 0.1.
double Widen(float value);

}  // namespace Reflection
