#include "tables/line/demo_codes.h"

#include "tables/line/line_table_objects.h"

std::uint64_t DemoCodes[3];

// Each code is what the register holds after six refused first clicks since
// the program started, X in the high and Y in the low nibble of each byte,
// the first click in bits 40-47 and the sixth in bits 0-7:
//  1: the corners (0,0) (14,0) (14,14) (0,14), then (7,0) and (7,14);
//  2: the edge midpoints (7,0) (14,7) (7,14) (0,7), then (0,0) and (14,14);
//  3: down the diagonal (1,1) (2,2) (3,3) (4,4) (5,5) (6,6).
// None of them can match before the sixth click, whose byte is never 0.
CBGS8::CBGS8() {
    DemoCodes[0] = 0x00E0EE0E707Eull;
    DemoCodes[1] = 0x70E77E0700EEull;
    DemoCodes[2] = 0x112233445566ull;
}
