#pragma once

#include "driver/Driver.h"

namespace vantor {

/// Prints a row of the results. A figure over its budget fails the run, once all have been measured.
inline void Report(Driver& driver, std::string_view what, double figure, std::optional<double> budget, const char* unit)
{
    fmt::print("{:<58}{:>9.2f} {:<4}{}\n", what, figure, unit, budget ? fmt::format("(at most {:g})", *budget) : "");
    if (budget && figure > *budget)
        driver.errors.push_back(fmt::format("{} is over its budget", what));
}

} // namespace vantor
