// The odd and even plies of the T search by name: each routine is one level
// and side of the ply templates.
#include "engine/search/even_ply.h"
#include "engine/search/odd_ply.h"
#include "engine/search/refutation_ladder.h"
#include "engine/search/t_spy.h"

using search::EvenPly;
using search::Instance;
using search::OddFour;
using search::OddThree;
using search::Side;

// The template's level argument equals the class's number, and the letter after it picks the side:
// T1BLS3 is level 1 for B, and T1RLS3 is the same level for R. Odd levels have a three and a four
// variant, OddThree and OddFour, and return nothing to the caller.
void CT1Spy::T1BLS3() { OddThree<Instance::T, Side::B, 1>(); }
void CT1Spy::T1BLS4() { OddFour<Instance::T, Side::B, 1>(); }
void CT1Spy::T1RLS3() { OddThree<Instance::T, Side::R, 1>(); }
void CT1Spy::T1RLS4() { OddFour<Instance::T, Side::R, 1>(); }
// Even levels have one routine per side, and only these return a value: the int that EvenPly
// yields, passed on unchanged.
int CT2Spy::T2BSpyPosTable() { return EvenPly<Instance::T, Side::B, 2>(); }
int CT2Spy::T2RSpyPosTable() { return EvenPly<Instance::T, Side::R, 2>(); }
// In the search_state.h aliases, odd level n sits at index (n - 1) / 2. Level 3 is index 1, where
// T3Direction and T3Jn live.
void CT3Spy::T3BLS3() { OddThree<Instance::T, Side::B, 3>(); }
void CT3Spy::T3BLS4() { OddFour<Instance::T, Side::B, 3>(); }
void CT3Spy::T3RLS3() { OddThree<Instance::T, Side::R, 3>(); }
void CT3Spy::T3RLS4() { OddFour<Instance::T, Side::R, 3>(); }
// Even level n sits at index n / 2. Level 4 is index 2, where T4PosX, T4PosY and T4D live.
int CT4Spy::T4BSpyPosTable() { return EvenPly<Instance::T, Side::B, 4>(); }
int CT4Spy::T4RSpyPosTable() { return EvenPly<Instance::T, Side::R, 4>(); }
void CT5Spy::T5BLS3() { OddThree<Instance::T, Side::B, 5>(); }
void CT5Spy::T5BLS4() { OddFour<Instance::T, Side::B, 5>(); }
void CT5Spy::T5RLS3() { OddThree<Instance::T, Side::R, 5>(); }
void CT5Spy::T5RLS4() { OddFour<Instance::T, Side::R, 5>(); }
// Level 6 maps to index 3, where T6PosX, T6PosY and T6D live.
int CT6Spy::T6BSpyPosTable() { return EvenPly<Instance::T, Side::B, 6>(); }
int CT6Spy::T6RSpyPosTable() { return EvenPly<Instance::T, Side::R, 6>(); }
// Level 7 maps to index 3 under the odd rule, where T7Direction and T7Jn live.
void CT7Spy::T7BLS3() { OddThree<Instance::T, Side::B, 7>(); }
void CT7Spy::T7BLS4() { OddFour<Instance::T, Side::B, 7>(); }
void CT7Spy::T7RLS3() { OddThree<Instance::T, Side::R, 7>(); }
void CT7Spy::T7RLS4() { OddFour<Instance::T, Side::R, 7>(); }
int CT8Spy::T8BSpyPosTable() { return EvenPly<Instance::T, Side::B, 8>(); }
int CT8Spy::T8RSpyPosTable() { return EvenPly<Instance::T, Side::R, 8>(); }
void CT9Spy::T9BLS3() { OddThree<Instance::T, Side::B, 9>(); }
void CT9Spy::T9BLS4() { OddFour<Instance::T, Side::B, 9>(); }
void CT9Spy::T9RLS3() { OddThree<Instance::T, Side::R, 9>(); }
void CT9Spy::T9RLS4() { OddFour<Instance::T, Side::R, 9>(); }
// Level 10 maps to index 5, where T10PosX, T10PosY and T10D live.
int CT10Spy::T10BSpyPosTable() { return EvenPly<Instance::T, Side::B, 10>(); }
int CT10Spy::T10RSpyPosTable() { return EvenPly<Instance::T, Side::R, 10>(); }
void CT11Spy::T11BLS3() { OddThree<Instance::T, Side::B, 11>(); }
void CT11Spy::T11BLS4() { OddFour<Instance::T, Side::B, 11>(); }
void CT11Spy::T11RLS3() { OddThree<Instance::T, Side::R, 11>(); }
void CT11Spy::T11RLS4() { OddFour<Instance::T, Side::R, 11>(); }
int CT12Spy::T12BSpyPosTable() { return EvenPly<Instance::T, Side::B, 12>(); }
int CT12Spy::T12RSpyPosTable() { return EvenPly<Instance::T, Side::R, 12>(); }
// Instance, side and level are all template arguments, so each routine is a separate
// instantiation. Changing one of them here selects different template code, not a different
// runtime branch.
void CT13Spy::T13BLS3() { OddThree<Instance::T, Side::B, 13>(); }
void CT13Spy::T13BLS4() { OddFour<Instance::T, Side::B, 13>(); }
void CT13Spy::T13RLS3() { OddThree<Instance::T, Side::R, 13>(); }
void CT13Spy::T13RLS4() { OddFour<Instance::T, Side::R, 13>(); }
int CT14Spy::T14BSpyPosTable() { return EvenPly<Instance::T, Side::B, 14>(); }
int CT14Spy::T14RSpyPosTable() { return EvenPly<Instance::T, Side::R, 14>(); }
void CT15Spy::T15BLS3() { OddThree<Instance::T, Side::B, 15>(); }
void CT15Spy::T15BLS4() { OddFour<Instance::T, Side::B, 15>(); }
void CT15Spy::T15RLS3() { OddThree<Instance::T, Side::R, 15>(); }
void CT15Spy::T15RLS4() { OddFour<Instance::T, Side::R, 15>(); }
int CT16Spy::T16BSpyPosTable() { return EvenPly<Instance::T, Side::B, 16>(); }
int CT16Spy::T16RSpyPosTable() { return EvenPly<Instance::T, Side::R, 16>(); }
void CT17Spy::T17BLS3() { OddThree<Instance::T, Side::B, 17>(); }
void CT17Spy::T17BLS4() { OddFour<Instance::T, Side::B, 17>(); }
void CT17Spy::T17RLS3() { OddThree<Instance::T, Side::R, 17>(); }
void CT17Spy::T17RLS4() { OddFour<Instance::T, Side::R, 17>(); }
// Level 18's aliases are T18PosX, T18PosY and T18D, at index 9 of TPosX, TPosY and TD.
int CT18Spy::T18BSpyPosTable() { return EvenPly<Instance::T, Side::B, 18>(); }
int CT18Spy::T18RSpyPosTable() { return EvenPly<Instance::T, Side::R, 18>(); }
void CT19Spy::T19BLS3() { OddThree<Instance::T, Side::B, 19>(); }
void CT19Spy::T19BLS4() { OddFour<Instance::T, Side::B, 19>(); }
void CT19Spy::T19RLS3() { OddThree<Instance::T, Side::R, 19>(); }
void CT19Spy::T19RLS4() { OddFour<Instance::T, Side::R, 19>(); }
int CT20Spy::T20BSpyPosTable() { return EvenPly<Instance::T, Side::B, 20>(); }
int CT20Spy::T20RSpyPosTable() { return EvenPly<Instance::T, Side::R, 20>(); }
void CT21Spy::T21BLS3() { OddThree<Instance::T, Side::B, 21>(); }
void CT21Spy::T21BLS4() { OddFour<Instance::T, Side::B, 21>(); }
void CT21Spy::T21RLS3() { OddThree<Instance::T, Side::R, 21>(); }
void CT21Spy::T21RLS4() { OddFour<Instance::T, Side::R, 21>(); }
int CT22Spy::T22BSpyPosTable() { return EvenPly<Instance::T, Side::B, 22>(); }
int CT22Spy::T22RSpyPosTable() { return EvenPly<Instance::T, Side::R, 22>(); }
// Level 23 is the deepest odd level here. Its aliases T23Direction and T23Jn sit at index 11, the
// last entry of the twelve-entry arrays.
void CT23Spy::T23BLS3() { OddThree<Instance::T, Side::B, 23>(); }
void CT23Spy::T23BLS4() { OddFour<Instance::T, Side::B, 23>(); }
void CT23Spy::T23RLS3() { OddThree<Instance::T, Side::R, 23>(); }
void CT23Spy::T23RLS4() { OddFour<Instance::T, Side::R, 23>(); }
// Level 24 is the deepest level defined here, and t_spy.h declares no class above CT24Spy.
int CT24Spy::T24BSpyPosTable() { return EvenPly<Instance::T, Side::B, 24>(); }
int CT24Spy::T24RSpyPosTable() { return EvenPly<Instance::T, Side::R, 24>(); }
