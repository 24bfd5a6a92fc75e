// The ply kinds of the threat searches, each one template over instance,
// side and level, declared together because they call each other down to
// level 24. The named routines of CMnSpy, CTnSpy and CQ0Verify instantiate
// them; see odd_ply.h, even_ply.h, fours_only_ply.h and refutation_ladder.h.
#pragma once

#include <cstdint>
#include <string>

#include "engine/search/search_sides.h"
#include "platform/system.h"

namespace search {

// Odd ply n: the attacker's open three and each of the defender's answers.
template <Instance I, Side S, int n>
void OddThree();
// Odd ply n: the attacker's four and the defender's block.
template <Instance I, Side S, int n>
void OddFour();
// Even ply n: the win test, then the attacker's next threats.
template <Instance I, Side S, int n>
int EvenPly();
// Even ply n of white's fours-only search (M instance).
template <int n>
int FoursOnlyPly();
// The refutation ladder of a win granted at even ply n.
template <Instance I, Side S, int n>
int Ladder();

// The attacker's move that led to even ply n, as the path word holds it:
// 1 a three, 0 a four; any other word is reported and gives -1.
template <Instance I, Side S, int n>
int LastThreat() {
    using W = Words<I>;
    const std::uint32_t path = W::Area() & ((1u << (30 - n)) - 1);
    if (path == 1u << (28 - n)) return 1;
    if (path == 1u << (29 - n)) return 0;
    AfxMessageBox(std::string("C") + Level<I>(n) + "Spy::" + Level<I>(n) + Colour<S>::kLetter +
                  "SpyPosTable()," + W::kLetter + "Area，出错 !");
    return -1;
}

}  // namespace search
