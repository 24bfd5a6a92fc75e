/*
 * Fills the long-line defence tables through FillDefenceRange. BDS11 is filled whole by one
 * constructor. BDS12 and BDS13 are split into key ranges, each constructor of a class chain
 * filling one range. Building the most derived class runs every base constructor first, so the
 * table is filled range by range from the low keys up.
 */
#include "tables/defence/bds_long.h"

#include "tables/defence/defence_rule.h"

std::uint64_t BDS11[BDSSize(11)];
std::uint64_t BDS12[BDSSize(12)];
std::uint64_t BDS13[BDSSize(13)];

namespace {

// FillDefenceRange clamps the last key to the table's 4^cells - 1 slots.
void Fill(std::uint64_t* table, int cells, const BDSKeyRange& range) {
    defencerule::FillDefenceRange(table, cells, range.first, range.last);
}

}  // namespace

// Every window of 11 cells: all entries lie between keys 1 and 2,791,764.
CBDS11::CBDS11() { Fill(BDS11, 11, {0, BDSSize(11) - 1}); }

// Each constructor fills its own range of kBDS12Ranges, in order.
CBDS12::CBDS12() { Fill(BDS12, 12, kBDS12Ranges[0]); }
CBDS12A::CBDS12A() { Fill(BDS12, 12, kBDS12Ranges[1]); }
CBDS12B::CBDS12B() { Fill(BDS12, 12, kBDS12Ranges[2]); }

// CBDS13 through CBDS13I each fill one of the ten ranges, base first.
CBDS13::CBDS13() { Fill(BDS13, 13, kBDS13Ranges[0]); }
CBDS13A::CBDS13A() { Fill(BDS13, 13, kBDS13Ranges[1]); }
CBDS13B::CBDS13B() { Fill(BDS13, 13, kBDS13Ranges[2]); }
CBDS13C::CBDS13C() { Fill(BDS13, 13, kBDS13Ranges[3]); }
CBDS13D::CBDS13D() { Fill(BDS13, 13, kBDS13Ranges[4]); }
CBDS13E::CBDS13E() { Fill(BDS13, 13, kBDS13Ranges[5]); }
CBDS13F::CBDS13F() { Fill(BDS13, 13, kBDS13Ranges[6]); }
CBDS13G::CBDS13G() { Fill(BDS13, 13, kBDS13Ranges[7]); }
CBDS13H::CBDS13H() { Fill(BDS13, 13, kBDS13Ranges[8]); }
CBDS13I::CBDS13I() { Fill(BDS13, 13, kBDS13Ranges[9]); }
