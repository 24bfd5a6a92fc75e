// How many slots a defence-grade table of n cells holds: one for every code
// an n-cell window can form, 4^n. Sizes BDS5..BDS13; read by their classes
// and by whoever walks those tables.
#pragma once

#include <cstddef>

// Keys that hold a cell of code 3 have a slot too, and it stays 0.
constexpr std::size_t BDSSize(int n) { return std::size_t{1} << (2 * n); }
