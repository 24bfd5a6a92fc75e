/*
 * Fills the 9-cell answer tables of both sides. Each Create method walks every window of nine
 * cells and stores only the rule's non-zero answers, leaving other slots as they were.
 */
#include "tables/position/jpos2.h"

#include "tables/position/four_jpos.h"
#include "tables/position/position_tables.h"
#include "tables/position/three_jpos.h"

namespace {

constexpr int kWhite = 2;
constexpr int kBlack = 1;

// There are 262144 slots, 4^9, one for every code of nine 2-bit cells.
template <class Rule>
void Fill(std::int32_t (&table)[262144], int own, Rule rule) {
    jpos::ForEachWindow(jpos::kWindowCells, [&](std::uint32_t window) {
        if (const auto key = rule(window, own)) table[window] = key;
    });
}

}  // namespace

CJPOS2::CJPOS2() {
    CreateBThreeJPos();
    CreateBFourJPos();
    CreateRThreeJPos();
    CreateRFourJPos();
}

void CJPOS2::CreateBThreeJPos() { Fill(BThreeJPos, kWhite, jpos::ThreeJPosRule); }
void CJPOS2::CreateBFourJPos() { Fill(BFourJPos, kWhite, jpos::FourJPosRule); }
void CJPOS2::CreateRThreeJPos() { Fill(RThreeJPos, kBlack, jpos::ThreeJPosRule); }
void CJPOS2::CreateRFourJPos() { Fill(RFourJPos, kBlack, jpos::FourJPosRule); }
