// The refutation ladders by name: each one instance, level and side of the
// ladder template.
#include "engine/search/q0_verify.h"
#include "engine/search/refutation_ladder.h"

using search::Instance;
using search::Ladder;
using search::Side;

// Level 2 walks only k = 0: when the path word has ThreeBit(0) without FourBit(0) and black's best
// verdict in layer 1 exceeds 10, black's fours are tried there, and a refutation gives 2. Layer 2
// then goes to BWPosNode, so the answer is 0 or 2.
int CQ0Verify::M2BVerify() { return Ladder<Instance::M, Side::B, 2>(); }
// Black attacks here, so white's fours are tried through Q0BSpyPosTable4 and the granted record
// through RWPosNode.
int CQ0Verify::M2RVerify() { return Ladder<Instance::M, Side::R, 2>(); }
int CQ0Verify::M4BVerify() { return Ladder<Instance::M, Side::B, 4>(); }
int CQ0Verify::M4RVerify() { return Ladder<Instance::M, Side::R, 4>(); }
int CQ0Verify::M6BVerify() { return Ladder<Instance::M, Side::B, 6>(); }
int CQ0Verify::M6RVerify() { return Ladder<Instance::M, Side::R, 6>(); }
int CQ0Verify::M8BVerify() { return Ladder<Instance::M, Side::B, 8>(); }
int CQ0Verify::M8RVerify() { return Ladder<Instance::M, Side::R, 8>(); }
int CQ0Verify::M10BVerify() { return Ladder<Instance::M, Side::B, 10>(); }
int CQ0Verify::M10RVerify() { return Ladder<Instance::M, Side::R, 10>(); }
int CQ0Verify::M12BVerify() { return Ladder<Instance::M, Side::B, 12>(); }
int CQ0Verify::M12RVerify() { return Ladder<Instance::M, Side::R, 12>(); }
// k runs 0, 2, …, 12, seven possible checks; the mark is the ply after the fallen three, so a
// three at ply 6 that falls gives 8.
int CQ0Verify::M14BVerify() { return Ladder<Instance::M, Side::B, 14>(); }
int CQ0Verify::M14RVerify() { return Ladder<Instance::M, Side::R, 14>(); }
int CQ0Verify::M16BVerify() { return Ladder<Instance::M, Side::B, 16>(); }
int CQ0Verify::M16RVerify() { return Ladder<Instance::M, Side::R, 16>(); }
int CQ0Verify::M18BVerify() { return Ladder<Instance::M, Side::B, 18>(); }
int CQ0Verify::M18RVerify() { return Ladder<Instance::M, Side::R, 18>(); }
int CQ0Verify::M20BVerify() { return Ladder<Instance::M, Side::B, 20>(); }
int CQ0Verify::M20RVerify() { return Ladder<Instance::M, Side::R, 20>(); }
int CQ0Verify::M22BVerify() { return Ladder<Instance::M, Side::B, 22>(); }
int CQ0Verify::M22RVerify() { return Ladder<Instance::M, Side::R, 22>(); }
// The threes of plies 0 to 22 are checked, twelve in all, one for each slot that CounterFoursAfter
// keeps; a kept answer is reused only when the record and both invalid lists match byte for byte.
int CQ0Verify::M24BVerify() { return Ladder<Instance::M, Side::B, 24>(); }
int CQ0Verify::M24RVerify() { return Ladder<Instance::M, Side::R, 24>(); }
// The T ladders read the T records and TArea, but they share Q0L and QRefuted with the M ladders;
// the kept counter-four answers are separate for each instance and side.
int CQ0Verify::T2BVerify() { return Ladder<Instance::T, Side::B, 2>(); }
int CQ0Verify::T2RVerify() { return Ladder<Instance::T, Side::R, 2>(); }
int CQ0Verify::T4BVerify() { return Ladder<Instance::T, Side::B, 4>(); }
int CQ0Verify::T4RVerify() { return Ladder<Instance::T, Side::R, 4>(); }
int CQ0Verify::T6BVerify() { return Ladder<Instance::T, Side::B, 6>(); }
int CQ0Verify::T6RVerify() { return Ladder<Instance::T, Side::R, 6>(); }
int CQ0Verify::T8BVerify() { return Ladder<Instance::T, Side::B, 8>(); }
int CQ0Verify::T8RVerify() { return Ladder<Instance::T, Side::R, 8>(); }
int CQ0Verify::T10BVerify() { return Ladder<Instance::T, Side::B, 10>(); }
int CQ0Verify::T10RVerify() { return Ladder<Instance::T, Side::R, 10>(); }
int CQ0Verify::T12BVerify() { return Ladder<Instance::T, Side::B, 12>(); }
int CQ0Verify::T12RVerify() { return Ladder<Instance::T, Side::R, 12>(); }
int CQ0Verify::T14BVerify() { return Ladder<Instance::T, Side::B, 14>(); }
int CQ0Verify::T14RVerify() { return Ladder<Instance::T, Side::R, 14>(); }
int CQ0Verify::T16BVerify() { return Ladder<Instance::T, Side::B, 16>(); }
int CQ0Verify::T16RVerify() { return Ladder<Instance::T, Side::R, 16>(); }
int CQ0Verify::T18BVerify() { return Ladder<Instance::T, Side::B, 18>(); }
int CQ0Verify::T18RVerify() { return Ladder<Instance::T, Side::R, 18>(); }
int CQ0Verify::T20BVerify() { return Ladder<Instance::T, Side::B, 20>(); }
int CQ0Verify::T20RVerify() { return Ladder<Instance::T, Side::R, 20>(); }
int CQ0Verify::T22BVerify() { return Ladder<Instance::T, Side::B, 22>(); }
int CQ0Verify::T22RVerify() { return Ladder<Instance::T, Side::R, 22>(); }
// The granted record reaches the threat node only when the defender's best verdict exceeds 10;
// otherwise the answer is 0 unless a three on the path fell.
int CQ0Verify::T24BVerify() { return Ladder<Instance::T, Side::B, 24>(); }
int CQ0Verify::T24RVerify() { return Ladder<Instance::T, Side::R, 24>(); }
