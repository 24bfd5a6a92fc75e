// The defence-grade tables of the short lines, 5 to 10 cells: the diagonals
// and anti-diagonals of 5 to 10 points. Filled at start-up by their classes;
// read by the master layer's update into black's defence cell words.
#pragma once

#include <cstdint>

#include "platform/object.h"
#include "tables/defence/bds_size.h"

extern std::uint64_t BDS5[BDSSize(5)];
extern std::uint64_t BDS6[BDSSize(6)];
extern std::uint64_t BDS7[BDSSize(7)];
extern std::uint64_t BDS8[BDSSize(8)];
extern std::uint64_t BDS9[BDSSize(9)];
extern std::uint64_t BDS10[BDSSize(10)];

// Fills the table of N cells when constructed; holds no data.
template <int N>
class CBDSShort : public CObject {
public:
    CBDSShort();
    ~CBDSShort() override = default;
};

extern template class CBDSShort<5>;
extern template class CBDSShort<6>;
extern template class CBDSShort<7>;
extern template class CBDSShort<8>;
extern template class CBDSShort<9>;
extern template class CBDSShort<10>;

using CBDS5 = CBDSShort<5>;
using CBDS6 = CBDSShort<6>;
using CBDS7 = CBDSShort<7>;
using CBDS8 = CBDSShort<8>;
using CBDS9 = CBDSShort<9>;
using CBDS10 = CBDSShort<10>;
