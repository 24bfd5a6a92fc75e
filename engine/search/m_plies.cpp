// The odd and even plies of the M search by name: each routine is one level
// and side of the ply templates.
#include "engine/search/even_ply.h"
#include "engine/search/fours_only_ply.h"
#include "engine/search/m_spy.h"
#include "engine/search/odd_ply.h"
#include "engine/search/refutation_ladder.h"

using search::EvenPly;
using search::FoursOnlyPly;
using search::Instance;
using search::OddFour;
using search::OddThree;
using search::Side;

// Level 1 is the attacker's first answered move. Each odd routine passes its level and side to
// OddThree or OddFour unchanged, so the ply number used for the path bits and the position and
// direction words is the number in the class name.
void CM1Spy::M1BLS3() { OddThree<Instance::M, Side::B, 1>(); }
// White's fours-only root calls this routine directly. Before the call it sets the first move, the
// direction word and the path word (FourBit(0)), and it clears the path word afterwards.
void CM1Spy::M1BLS4() { OddFour<Instance::M, Side::B, 1>(); }
// The R routines run the same templates with Side::R. The per-ply words of the M instance are not
// indexed by side, so black's search writes the same level slots as white's.
void CM1Spy::M1RLS3() { OddThree<Instance::M, Side::R, 1>(); }
void CM1Spy::M1RLS4() { OddFour<Instance::M, Side::R, 1>(); }
// Even routines return what EvenPly returns, which is 0 on every path. The outcome reaches the
// caller through the NotProven and Refute words and, for a proven win, the win position words set
// by ProveWin.
int CM2Spy::M2BSpyPosTable() { return EvenPly<Instance::M, Side::B, 2>(); }
int CM2Spy::M2RSpyPosTable() { return EvenPly<Instance::M, Side::R, 2>(); }
// Only Side::B has a fours-only level. FoursOnlyPly is fixed to the M instance and Side::B,
// records a win in BFound and returns 0 on every path.
int CM2Spy::M2BSpyPosTable4() { return FoursOnlyPly<2>(); }
// TryThreat at level 2 descends into these level-3 routines, with OddThree for a candidate three
// and OddFour for a four. FoursOnlyPly<2> uses OddFour alone.
void CM3Spy::M3BLS3() { OddThree<Instance::M, Side::B, 3>(); }
void CM3Spy::M3BLS4() { OddFour<Instance::M, Side::B, 3>(); }
void CM3Spy::M3RLS3() { OddThree<Instance::M, Side::R, 3>(); }
void CM3Spy::M3RLS4() { OddFour<Instance::M, Side::R, 3>(); }
int CM4Spy::M4BSpyPosTable() { return EvenPly<Instance::M, Side::B, 4>(); }
int CM4Spy::M4RSpyPosTable() { return EvenPly<Instance::M, Side::R, 4>(); }
int CM4Spy::M4BSpyPosTable4() { return FoursOnlyPly<4>(); }
void CM5Spy::M5BLS3() { OddThree<Instance::M, Side::B, 5>(); }
void CM5Spy::M5BLS4() { OddFour<Instance::M, Side::B, 5>(); }
void CM5Spy::M5RLS3() { OddThree<Instance::M, Side::R, 5>(); }
void CM5Spy::M5RLS4() { OddFour<Instance::M, Side::R, 5>(); }
int CM6Spy::M6BSpyPosTable() { return EvenPly<Instance::M, Side::B, 6>(); }
int CM6Spy::M6RSpyPosTable() { return EvenPly<Instance::M, Side::R, 6>(); }
int CM6Spy::M6BSpyPosTable4() { return FoursOnlyPly<6>(); }
void CM7Spy::M7BLS3() { OddThree<Instance::M, Side::B, 7>(); }
void CM7Spy::M7BLS4() { OddFour<Instance::M, Side::B, 7>(); }
void CM7Spy::M7RLS3() { OddThree<Instance::M, Side::R, 7>(); }
void CM7Spy::M7RLS4() { OddFour<Instance::M, Side::R, 7>(); }
int CM8Spy::M8BSpyPosTable() { return EvenPly<Instance::M, Side::B, 8>(); }
int CM8Spy::M8RSpyPosTable() { return EvenPly<Instance::M, Side::R, 8>(); }
// FoursOnlyPly at level n tries fours only while MDepth is at least n + 2 and BFound is still 0.
// With the root starting at MDepth 2, level 8 is first searched on the pass where MDepth reaches
// 10.
int CM8Spy::M8BSpyPosTable4() { return FoursOnlyPly<8>(); }
void CM9Spy::M9BLS3() { OddThree<Instance::M, Side::B, 9>(); }
void CM9Spy::M9BLS4() { OddFour<Instance::M, Side::B, 9>(); }
void CM9Spy::M9RLS3() { OddThree<Instance::M, Side::R, 9>(); }
void CM9Spy::M9RLS4() { OddFour<Instance::M, Side::R, 9>(); }
int CM10Spy::M10BSpyPosTable() { return EvenPly<Instance::M, Side::B, 10>(); }
int CM10Spy::M10RSpyPosTable() { return EvenPly<Instance::M, Side::R, 10>(); }
int CM10Spy::M10BSpyPosTable4() { return FoursOnlyPly<10>(); }
void CM11Spy::M11BLS3() { OddThree<Instance::M, Side::B, 11>(); }
void CM11Spy::M11BLS4() { OddFour<Instance::M, Side::B, 11>(); }
void CM11Spy::M11RLS3() { OddThree<Instance::M, Side::R, 11>(); }
void CM11Spy::M11RLS4() { OddFour<Instance::M, Side::R, 11>(); }
int CM12Spy::M12BSpyPosTable() { return EvenPly<Instance::M, Side::B, 12>(); }
int CM12Spy::M12RSpyPosTable() { return EvenPly<Instance::M, Side::R, 12>(); }
int CM12Spy::M12BSpyPosTable4() { return FoursOnlyPly<12>(); }
void CM13Spy::M13BLS3() { OddThree<Instance::M, Side::B, 13>(); }
void CM13Spy::M13BLS4() { OddFour<Instance::M, Side::B, 13>(); }
void CM13Spy::M13RLS3() { OddThree<Instance::M, Side::R, 13>(); }
void CM13Spy::M13RLS4() { OddFour<Instance::M, Side::R, 13>(); }
int CM14Spy::M14BSpyPosTable() { return EvenPly<Instance::M, Side::B, 14>(); }
int CM14Spy::M14RSpyPosTable() { return EvenPly<Instance::M, Side::R, 14>(); }
int CM14Spy::M14BSpyPosTable4() { return FoursOnlyPly<14>(); }
void CM15Spy::M15BLS3() { OddThree<Instance::M, Side::B, 15>(); }
void CM15Spy::M15BLS4() { OddFour<Instance::M, Side::B, 15>(); }
void CM15Spy::M15RLS3() { OddThree<Instance::M, Side::R, 15>(); }
void CM15Spy::M15RLS4() { OddFour<Instance::M, Side::R, 15>(); }
int CM16Spy::M16BSpyPosTable() { return EvenPly<Instance::M, Side::B, 16>(); }
int CM16Spy::M16RSpyPosTable() { return EvenPly<Instance::M, Side::R, 16>(); }
int CM16Spy::M16BSpyPosTable4() { return FoursOnlyPly<16>(); }
void CM17Spy::M17BLS3() { OddThree<Instance::M, Side::B, 17>(); }
void CM17Spy::M17BLS4() { OddFour<Instance::M, Side::B, 17>(); }
void CM17Spy::M17RLS3() { OddThree<Instance::M, Side::R, 17>(); }
void CM17Spy::M17RLS4() { OddFour<Instance::M, Side::R, 17>(); }
int CM18Spy::M18BSpyPosTable() { return EvenPly<Instance::M, Side::B, 18>(); }
int CM18Spy::M18RSpyPosTable() { return EvenPly<Instance::M, Side::R, 18>(); }
int CM18Spy::M18BSpyPosTable4() { return FoursOnlyPly<18>(); }
void CM19Spy::M19BLS3() { OddThree<Instance::M, Side::B, 19>(); }
void CM19Spy::M19BLS4() { OddFour<Instance::M, Side::B, 19>(); }
void CM19Spy::M19RLS3() { OddThree<Instance::M, Side::R, 19>(); }
void CM19Spy::M19RLS4() { OddFour<Instance::M, Side::R, 19>(); }
int CM20Spy::M20BSpyPosTable() { return EvenPly<Instance::M, Side::B, 20>(); }
int CM20Spy::M20RSpyPosTable() { return EvenPly<Instance::M, Side::R, 20>(); }
int CM20Spy::M20BSpyPosTable4() { return FoursOnlyPly<20>(); }
void CM21Spy::M21BLS3() { OddThree<Instance::M, Side::B, 21>(); }
void CM21Spy::M21BLS4() { OddFour<Instance::M, Side::B, 21>(); }
void CM21Spy::M21RLS3() { OddThree<Instance::M, Side::R, 21>(); }
void CM21Spy::M21RLS4() { OddFour<Instance::M, Side::R, 21>(); }
int CM22Spy::M22BSpyPosTable() { return EvenPly<Instance::M, Side::B, 22>(); }
int CM22Spy::M22RSpyPosTable() { return EvenPly<Instance::M, Side::R, 22>(); }
int CM22Spy::M22BSpyPosTable4() { return FoursOnlyPly<22>(); }
// Level 23 is the deepest odd level. Its candidates come from level 22, the last even level whose
// candidate search is compiled in.
void CM23Spy::M23BLS3() { OddThree<Instance::M, Side::B, 23>(); }
void CM23Spy::M23BLS4() { OddFour<Instance::M, Side::B, 23>(); }
void CM23Spy::M23RLS3() { OddThree<Instance::M, Side::R, 23>(); }
void CM23Spy::M23RLS4() { OddFour<Instance::M, Side::R, 23>(); }
// At level 24 the n < 24 branch of EvenPly is compiled out. The ply only tests whether the
// attacker wins to move, through the ladder, and no level-25 routine is ever instantiated.
int CM24Spy::M24BSpyPosTable() { return EvenPly<Instance::M, Side::B, 24>(); }
int CM24Spy::M24RSpyPosTable() { return EvenPly<Instance::M, Side::R, 24>(); }
// FoursOnlyPly<24> likewise keeps only the win test, where the ladder is consulted just for the
// verdicts 12 and 13 of the double threats.
int CM24Spy::M24BSpyPosTable4() { return FoursOnlyPly<24>(); }
