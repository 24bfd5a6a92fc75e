// The T search, one class per ply: the roots and the life-point scans at
// ply 0, then the odd and even plies of the M search on the T records and
// words. The move choice tests one continuation per root call with it.
#pragma once

// Ply 0 works on T0L, which the caller fills.
class CT0Spy {
public:
    // 1 when black, to move in T0L, forces a five under a depth limit of at
    // most `bound`; TDepth is the limit that proved it.
    static int T0RSpyPosTable(int bound);
    // 1 when white forces a five whose first threat is its stone on
    // (WX, WY), under a limit of at most 12.
    static int T0BSpyPosTableOne(int WX, int WY);
    // Life code of white (T0BLifeCode) or black (T0RLifeCode) in T0L;
    // T0L is the same afterwards. Both return 0.
    static int T0GetBLifePos();
    static int T0GetRLifePos();
};

class CT1Spy {
public:
    static void T1BLS3();
    static void T1BLS4();
    static void T1RLS3();
    static void T1RLS4();
};

class CT2Spy {
public:
    static int T2BSpyPosTable();
    static int T2RSpyPosTable();
};

class CT3Spy {
public:
    static void T3BLS3();
    static void T3BLS4();
    static void T3RLS3();
    static void T3RLS4();
};

class CT4Spy {
public:
    static int T4BSpyPosTable();
    static int T4RSpyPosTable();
};

class CT5Spy {
public:
    static void T5BLS3();
    static void T5BLS4();
    static void T5RLS3();
    static void T5RLS4();
};

class CT6Spy {
public:
    static int T6BSpyPosTable();
    static int T6RSpyPosTable();
};

class CT7Spy {
public:
    static void T7BLS3();
    static void T7BLS4();
    static void T7RLS3();
    static void T7RLS4();
};

class CT8Spy {
public:
    static int T8BSpyPosTable();
    static int T8RSpyPosTable();
};

class CT9Spy {
public:
    static void T9BLS3();
    static void T9BLS4();
    static void T9RLS3();
    static void T9RLS4();
};

class CT10Spy {
public:
    static int T10BSpyPosTable();
    static int T10RSpyPosTable();
};

class CT11Spy {
public:
    static void T11BLS3();
    static void T11BLS4();
    static void T11RLS3();
    static void T11RLS4();
};

class CT12Spy {
public:
    static int T12BSpyPosTable();
    static int T12RSpyPosTable();
};

class CT13Spy {
public:
    static void T13BLS3();
    static void T13BLS4();
    static void T13RLS3();
    static void T13RLS4();
};

class CT14Spy {
public:
    static int T14BSpyPosTable();
    static int T14RSpyPosTable();
};

class CT15Spy {
public:
    static void T15BLS3();
    static void T15BLS4();
    static void T15RLS3();
    static void T15RLS4();
};

class CT16Spy {
public:
    static int T16BSpyPosTable();
    static int T16RSpyPosTable();
};

class CT17Spy {
public:
    static void T17BLS3();
    static void T17BLS4();
    static void T17RLS3();
    static void T17RLS4();
};

class CT18Spy {
public:
    static int T18BSpyPosTable();
    static int T18RSpyPosTable();
};

class CT19Spy {
public:
    static void T19BLS3();
    static void T19BLS4();
    static void T19RLS3();
    static void T19RLS4();
};

class CT20Spy {
public:
    static int T20BSpyPosTable();
    static int T20RSpyPosTable();
};

class CT21Spy {
public:
    static void T21BLS3();
    static void T21BLS4();
    static void T21RLS3();
    static void T21RLS4();
};

class CT22Spy {
public:
    static int T22BSpyPosTable();
    static int T22RSpyPosTable();
};

class CT23Spy {
public:
    static void T23BLS3();
    static void T23BLS4();
    static void T23RLS3();
    static void T23RLS4();
};

class CT24Spy {
public:
    static int T24BSpyPosTable();
    static int T24RSpyPosTable();
};
