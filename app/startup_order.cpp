// Start-up order of the table classes. Each subsystem adds its steps in its
// own section; the sections stand in the order the program builds them.
#include "app/startup_steps.h"
#include "tables/cell/cell_records.h"
#include "tables/cell/gsm.h"
#include "tables/cell/gsum.h"
#include "tables/cell/jdir.h"
#include "tables/cell/jpos1.h"
#include "tables/cell/judge.h"
#include "tables/cell/judge_demo.h"
#include "tables/cell/score_max.h"
#include "tables/defence/bds_long.h"
#include "tables/defence/bds_short.h"
#include "tables/line/demo_codes.h"
#include "tables/line/line_table_objects.h"
#include "tables/position/create.h"
#include "tables/position/jpos2.h"
#include "tables/position/jpos3.h"
#include "tables/position/position_tables.h"

namespace startup {

// Each step names a class and runs a lambda that constructs one object of it as a local and lets
// it be destroyed at once, so the step's work is whatever the class's constructor and destructor
// do. Each step also lists the named views of the tables that go with it. The steps stand in the
// vector in the order of the push_back calls.
const std::vector<Step>& Steps() {
    // The function-local static is built by an immediately invoked lambda, so the list is made on
    // the first call only. The language guarantees a single initialisation even with concurrent
    // callers, and later calls get the same vector.
    static const std::vector<Step> steps = [] {
        std::vector<Step> s;
        // --- line tables, white: CBGSA11, CBGS11, CBGS10 .. CBGS5
        s.push_back({"CBGSA11", [] { CBGSA11 object; }, {View("BGSA11", BGSA11)}});
        // The two length-11 classes each list one table. From length 10 down, each class lists
        // both its A table and its plain table.
        s.push_back({"CBGS11", [] { CBGS11 object; }, {View("BGS11", BGS11)}});
        s.push_back(
            {"CBGS10", [] { CBGS10 object; }, {View("BGSA10", BGSA10), View("BGS10", BGS10)}});
        s.push_back({"CBGS9", [] { CBGS9 object; }, {View("BGSA9", BGSA9), View("BGS9", BGS9)}});
        // Among the white line tables, only CBGS8 also lists DemoCodes, a table from its own
        // header. The matching black step, CRGS8, does not.
        s.push_back({"CBGS8",
                     [] { CBGS8 object; },
                     {View("BGSA8", BGSA8), View("BGS8", BGS8), View("DemoCodes", DemoCodes)}});
        s.push_back({"CBGS7", [] { CBGS7 object; }, {View("BGSA7", BGSA7), View("BGS7", BGS7)}});
        s.push_back({"CBGS6", [] { CBGS6 object; }, {View("BGSA6", BGSA6), View("BGS6", BGS6)}});
        s.push_back({"CBGS5", [] { CBGS5 object; }, {View("BGSA5", BGSA5), View("BGS5", BGS5)}});
        // --- line tables, black: CRGSA11, CRGS11, CRGS10 .. CRGS5
        s.push_back({"CRGSA11", [] { CRGSA11 object; }, {View("RGSA11", RGSA11)}});
        // The black section mirrors the white one step for step, with B in each name becoming R.
        s.push_back({"CRGS11", [] { CRGS11 object; }, {View("RGS11", RGS11)}});
        s.push_back(
            {"CRGS10", [] { CRGS10 object; }, {View("RGSA10", RGSA10), View("RGS10", RGS10)}});
        s.push_back({"CRGS9", [] { CRGS9 object; }, {View("RGSA9", RGSA9), View("RGS9", RGS9)}});
        s.push_back({"CRGS8", [] { CRGS8 object; }, {View("RGSA8", RGSA8), View("RGS8", RGS8)}});
        s.push_back({"CRGS7", [] { CRGS7 object; }, {View("RGSA7", RGSA7), View("RGS7", RGS7)}});
        s.push_back({"CRGS6", [] { CRGS6 object; }, {View("RGSA6", RGSA6), View("RGS6", RGS6)}});
        s.push_back({"CRGS5", [] { CRGS5 object; }, {View("RGSA5", RGSA5), View("RGS5", RGS5)}});
        // --- defence-grade tables: CBDS13 .. CBDS5
        s.push_back({"CBDS13I", [] { CBDS13I object; }, {View("BDS13", BDS13)}});
        // Step names follow the class names, so CBDS12B, like CBDS13I above it, carries a suffix
        // that its table, BDS12, does not.
        s.push_back({"CBDS12B", [] { CBDS12B object; }, {View("BDS12", BDS12)}});
        s.push_back({"CBDS11", [] { CBDS11 object; }, {View("BDS11", BDS11)}});
        s.push_back({"CBDS10", [] { CBDS10 object; }, {View("BDS10", BDS10)}});
        s.push_back({"CBDS9", [] { CBDS9 object; }, {View("BDS9", BDS9)}});
        s.push_back({"CBDS8", [] { CBDS8 object; }, {View("BDS8", BDS8)}});
        s.push_back({"CBDS7", [] { CBDS7 object; }, {View("BDS7", BDS7)}});
        s.push_back({"CBDS6", [] { CBDS6 object; }, {View("BDS6", BDS6)}});
        s.push_back({"CBDS5", [] { CBDS5 object; }, {View("BDS5", BDS5)}});
        // --- cell-word tables: CGSM, CGSum
        s.push_back(
            {"CGSM", [] { CGSM object; }, {View("GSM", GSM), View("GSMExcept", GSMExcept)}});
        // A step's view list can hold any number of tables: here three, GSum1 to GSum3.
        s.push_back({"CGSum",
                     [] { CGSum object; },
                     {View("GSum1", GSum1), View("GSum2", GSum2), View("GSum3", GSum3)}});
        // --- position tables: CJPOS1, CJPOS2, CJPOS3, CCreate
        s.push_back({"CJPOS1",
                     [] { CJPOS1 object; },
                     {View("CellShifts", CellShifts), View("JDir14", JDir14),
                      View("JDir13", JDir13), View("JDir12", JDir12), View("JDir11", JDir11),
                      View("JDir10", JDir10), View("CellLines", CellLines)}});
        s.push_back({"CJPOS2",
                     [] { CJPOS2 object; },
                     {View("BThreeJPos", BThreeJPos), View("BFourJPos", BFourJPos),
                      View("RThreeJPos", RThreeJPos), View("RFourJPos", RFourJPos)}});
        s.push_back({"CJPOS3", [] { CJPOS3 object; }, {View("JPosCells", JPosCells)}});
        s.push_back({"CCreate",
                     [] { CCreate object; },
                     {View("BLifeJPos", BLifeJPos), View("RLifeJPos", RLifeJPos)}});
        // --- judge tables: CJudge, CScoreMax
        s.push_back({"CJudge",
                     [] { CJudge object; },
                     {View("JUTable", JUTable),
                      View("BWin", BWin),
                      View("RWin", RWin),
                      View("SameCell", SameCell),
                      View("VVTable2", VVTable2),
                      View("VVTable3", VVTable3),
                      View("DemoMovesX1", DemoMovesX1),
                      View("DemoMovesY1", DemoMovesY1),
                      View("DemoMovesX2", DemoMovesX2),
                      View("DemoMovesY2", DemoMovesY2),
                      View("DemoMovesX3", DemoMovesX3),
                      View("DemoMovesY3", DemoMovesY3),
                      View("SetNibble0", SetNibble0),
                      View("SetNibble1", SetNibble1),
                      View("SetNibble2", SetNibble2),
                      View("SetNibble3", SetNibble3),
                      View("DiagNum", DiagNum),
                      View("AntiNum", AntiNum),
                      View("MaxTable", MaxTable),
                      View("EmptyCellWord", EmptyCellWord),
                      View("MultiThreat", MultiThreat)}});
        // CScoreMax comes after CJudge, whose step lists 21 tables, more than any other step; it
        // is the last of the 33 steps.
        s.push_back({"CScoreMax", [] { CScoreMax object; }, {View("ScoreMax", ScoreMax)}});
        // The finished vector becomes the static's value, and since the static is const, nothing
        // can be appended to it afterwards.
        return s;
    }();
    // The reference stays valid for the rest of the program because the static outlives every
    // caller, and all callers read the same list.
    return steps;
}

}  // namespace startup
