// The three click codes that enter the hidden demonstration mode: the click
// check compares its register of refused first clicks with them. Set by the
// constructor of CBGS8.
#pragma once

#include <cstdint>

extern std::uint64_t DemoCodes[3];
