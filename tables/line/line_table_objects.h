// The table objects that fill the line tables at start-up, one class per side
// and window length as the program names them (CBGS5 .. CBGS11, CBGSA11 for
// white, CRGS5 .. CRGS11, CRGSA11 for black). No code reads the objects.
#pragma once

#include <cstdint>

#include "platform/object.h"
#include "tables/line/line_tables.h"

namespace linerule {

// Writes the non-zero entries of side `own`'s n-point tables into the zeroed
// storage of `full` and `threatOnly`; either may be null.
void FillLineTables(int n, int own, std::uint64_t* full, std::uint64_t* threatOnly);

enum class Fills { Both, FullOnly, ThreatOnlyOnly };

template <int Own, int N, Fills Which>
class LineTableObject : public CObject {
public:
    LineTableObject() {
        const LineTablePair tables = LineTablesOf(Own, N);
        FillLineTables(N, Own, Which == Fills::ThreatOnlyOnly ? nullptr : tables.full,
                       Which == Fills::FullOnly ? nullptr : tables.threatOnly);
    }
    ~LineTableObject() override = default;
};

constexpr int kWhiteStone = 2;  // side B
constexpr int kBlackStone = 1;  // side R

}  // namespace linerule

using CBGSA11 =
    linerule::LineTableObject<linerule::kWhiteStone, 11, linerule::Fills::ThreatOnlyOnly>;
using CBGS11 = linerule::LineTableObject<linerule::kWhiteStone, 11, linerule::Fills::FullOnly>;
using CBGS10 = linerule::LineTableObject<linerule::kWhiteStone, 10, linerule::Fills::Both>;
using CBGS9 = linerule::LineTableObject<linerule::kWhiteStone, 9, linerule::Fills::Both>;
using CBGS7 = linerule::LineTableObject<linerule::kWhiteStone, 7, linerule::Fills::Both>;
using CBGS6 = linerule::LineTableObject<linerule::kWhiteStone, 6, linerule::Fills::Both>;
using CBGS5 = linerule::LineTableObject<linerule::kWhiteStone, 5, linerule::Fills::Both>;

// Fills BGS8 and BGSA8, and sets DemoCodes.
class CBGS8 : public linerule::LineTableObject<linerule::kWhiteStone, 8, linerule::Fills::Both> {
public:
    CBGS8();
};

using CRGSA11 =
    linerule::LineTableObject<linerule::kBlackStone, 11, linerule::Fills::ThreatOnlyOnly>;
using CRGS11 = linerule::LineTableObject<linerule::kBlackStone, 11, linerule::Fills::FullOnly>;
using CRGS10 = linerule::LineTableObject<linerule::kBlackStone, 10, linerule::Fills::Both>;
using CRGS9 = linerule::LineTableObject<linerule::kBlackStone, 9, linerule::Fills::Both>;
using CRGS8 = linerule::LineTableObject<linerule::kBlackStone, 8, linerule::Fills::Both>;
using CRGS7 = linerule::LineTableObject<linerule::kBlackStone, 7, linerule::Fills::Both>;
using CRGS6 = linerule::LineTableObject<linerule::kBlackStone, 6, linerule::Fills::Both>;
using CRGS5 = linerule::LineTableObject<linerule::kBlackStone, 5, linerule::Fills::Both>;
