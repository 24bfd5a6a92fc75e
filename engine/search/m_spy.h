// The M search, one class per ply: the roots and the first-move check at
// ply 0, the attacker's stone and the defender's answers at the odd plies,
// the choice of the next threat at the even plies (with white's fours-only
// twin). The move choice calls the roots; the plies call each other.
#pragma once

// Ply 0 works on M0L, the move choice's copy of the master layer.
class CM0Spy {
public:
    // White's forced five by fours alone: 1 and BFound = 1 when proven.
    static int M0BSpyPosTable4();
    // White's forced five by threes and fours: 1 and BFound = 1 when proven.
    static int M0BSpyPosTable();
    // Black's forced five by threes and fours: 1 and RFound = 1 when proven.
    static int M0RSpyPosTable();
    // White's double threat at (X, Y) against black's counter-fours: 0 it
    // stands, 1 white is left only a block of verdict 10 or 11 (at
    // VerifyM0BX, VerifyM0BY), 2 only a lesser block.
    static int VerifyM0B(int X, int Y);
};

// Odd plies: LS3 plays the attacker's open three and tries each answer,
// LS4 its four and the one block. Even plies: the win test, then every
// three and four of the attacker in turn; the outcome is MNotProven.
class CM1Spy {
public:
    static void M1BLS3();
    static void M1BLS4();
    static void M1RLS3();
    static void M1RLS4();
};

class CM2Spy {
public:
    static int M2BSpyPosTable();
    static int M2RSpyPosTable();
    static int M2BSpyPosTable4();
};

class CM3Spy {
public:
    static void M3BLS3();
    static void M3BLS4();
    static void M3RLS3();
    static void M3RLS4();
};

class CM4Spy {
public:
    static int M4BSpyPosTable();
    static int M4RSpyPosTable();
    static int M4BSpyPosTable4();
};

class CM5Spy {
public:
    static void M5BLS3();
    static void M5BLS4();
    static void M5RLS3();
    static void M5RLS4();
};

class CM6Spy {
public:
    static int M6BSpyPosTable();
    static int M6RSpyPosTable();
    static int M6BSpyPosTable4();
};

class CM7Spy {
public:
    static void M7BLS3();
    static void M7BLS4();
    static void M7RLS3();
    static void M7RLS4();
};

class CM8Spy {
public:
    static int M8BSpyPosTable();
    static int M8RSpyPosTable();
    static int M8BSpyPosTable4();
};

class CM9Spy {
public:
    static void M9BLS3();
    static void M9BLS4();
    static void M9RLS3();
    static void M9RLS4();
};

class CM10Spy {
public:
    static int M10BSpyPosTable();
    static int M10RSpyPosTable();
    static int M10BSpyPosTable4();
};

class CM11Spy {
public:
    static void M11BLS3();
    static void M11BLS4();
    static void M11RLS3();
    static void M11RLS4();
};

class CM12Spy {
public:
    static int M12BSpyPosTable();
    static int M12RSpyPosTable();
    static int M12BSpyPosTable4();
};

class CM13Spy {
public:
    static void M13BLS3();
    static void M13BLS4();
    static void M13RLS3();
    static void M13RLS4();
};

class CM14Spy {
public:
    static int M14BSpyPosTable();
    static int M14RSpyPosTable();
    static int M14BSpyPosTable4();
};

class CM15Spy {
public:
    static void M15BLS3();
    static void M15BLS4();
    static void M15RLS3();
    static void M15RLS4();
};

class CM16Spy {
public:
    static int M16BSpyPosTable();
    static int M16RSpyPosTable();
    static int M16BSpyPosTable4();
};

class CM17Spy {
public:
    static void M17BLS3();
    static void M17BLS4();
    static void M17RLS3();
    static void M17RLS4();
};

class CM18Spy {
public:
    static int M18BSpyPosTable();
    static int M18RSpyPosTable();
    static int M18BSpyPosTable4();
};

class CM19Spy {
public:
    static void M19BLS3();
    static void M19BLS4();
    static void M19RLS3();
    static void M19RLS4();
};

class CM20Spy {
public:
    static int M20BSpyPosTable();
    static int M20RSpyPosTable();
    static int M20BSpyPosTable4();
};

class CM21Spy {
public:
    static void M21BLS3();
    static void M21BLS4();
    static void M21RLS3();
    static void M21RLS4();
};

class CM22Spy {
public:
    static int M22BSpyPosTable();
    static int M22RSpyPosTable();
    static int M22BSpyPosTable4();
};

class CM23Spy {
public:
    static void M23BLS3();
    static void M23BLS4();
    static void M23RLS3();
    static void M23RLS4();
};

class CM24Spy {
public:
    static int M24BSpyPosTable();
    static int M24RSpyPosTable();
    static int M24BSpyPosTable4();
};
