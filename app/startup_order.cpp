// Start-up order of the table classes. Each subsystem adds its steps in its
// own section; the sections stand in the order the program builds them.
#include "app/startup_steps.h"

namespace startup {

const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = [] {
        std::vector<Step> s;
        // --- line tables, white: CBGSA11, CBGS11, CBGS10 .. CBGS5
        // --- line tables, black: CRGSA11, CRGS11, CRGS10 .. CRGS5
        // --- defence-grade tables: CBDS13 .. CBDS5
        // --- cell-word tables: CGSM, CGSum
        // --- position tables: CJPOS1, CJPOS2, CJPOS3, CCreate
        // --- judge tables: CJudge, CScoreMax
        return s;
    }();
    return steps;
}

}  // namespace startup
