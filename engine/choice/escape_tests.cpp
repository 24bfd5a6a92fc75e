// The escape tests of white's plies 2, 4, 6 and 8 of the escape search:
// whether black's threats on the ply's layer count as answered (no five
// point kept, at most one base point, or two or three that share an answer
// or that the decision table settles).
#include <string>

#include "engine/choice/f_spy.h"
#include "engine/choice/f_virtual.h"
#include "engine/layer/layer_table.h"
#include "platform/system.h"

namespace fply {
namespace {

template <int n>
int EscapeTest() {
    const LayerRecord& L = LayerTable[FLayerSlot(n)];
    FnPCRecord& PC = FPlyRecords[n];
    if (CFVirtual::FGetRBasPos(&L, &PC) == 1) {
        return 0;
    }
    const int m = PC.FBasn;
    if (m <= 1) {
        return 1;
    }
    if (m > 3) {
        return 0;
    }
    if (ForEachCommonPoint(PC, m, [](int, int) { return true; })) {
        return 1;
    }
    const int rule = DecisionOf(PC, m) >> 8;
    if (rule < 0 || rule > 2) {
        const std::string p = std::to_string(n);
        AfxMessageBox("CF" + p + "Spy::F" + p + "BETest(),switch(F" + p + "PC.FBasn),case " +
                      std::to_string(m) + ",switch(vv>>8)，出错 !");
        return 0;
    }
    return rule == 0 ? 0 : 1;
}

}  // namespace
}  // namespace fply

int CF2Spy::F2BETest() { return fply::EscapeTest<2>(); }
int CF4Spy::F4BETest() { return fply::EscapeTest<4>(); }
int CF6Spy::F6BETest() { return fply::EscapeTest<6>(); }
int CF8Spy::F8BETest() { return fply::EscapeTest<8>(); }
