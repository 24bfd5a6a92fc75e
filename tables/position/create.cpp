#include "tables/position/create.h"

#include "tables/position/life_jpos.h"
#include "tables/position/position_tables.h"

namespace {

void Fill(std::int32_t (&table)[jpos::kLifeWindows][5], int own) {
    for (int off = 0; off <= 4; ++off) {
        // Keys with a stone past the frame stay 0, so only the frame varies.
        jpos::ForEachWindow(jpos::kWindowCells - off, [&](std::uint32_t window) {
            if (window >= jpos::kLifeWindows) return;
            if (const auto key = jpos::LifeJPosRule(window, off, own)) table[window][off] = key;
        });
    }
}

}  // namespace

CCreate::CCreate() {
    CreateBLifeJPos();
    CreateRLifeJPos();
}

void CCreate::CreateBLifeJPos() { Fill(BLifeJPos, 2); }
void CCreate::CreateRLifeJPos() { Fill(RLifeJPos, 1); }
