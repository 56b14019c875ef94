#pragma once

#include <charconv>
#include <cmath>

#include "drive/Harness.h"

namespace kukivo {

/// Carries out one line of a script, and returns its answer as one line of JSON.
std::string answerTo(const std::string& line, Harness& game);

/// Throws std::invalid_argument unless the whole word is a number.
template <class Number>
Number numberFrom(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("'{}' is not a fitting number", word));
    }
    return number;
}

}  // namespace kukivo
