// The checks that a granted win must pass before it counts: the ladders
// that walk a winning path, the defender's counter-fours against each three
// and the final threat, and the life tests of a life point and its
// follow-up points. Read by the even plies of both searches and the choice.
#pragma once

class CQ0Verify {
public:
    // Refutation ladders, by instance, level and attacking side: 0 when the
    // win at that level stands, else the level mark of the ply whose move
    // the defender's counter-fours refute.
    static int M2BVerify();
    static int M2RVerify();
    static int M4BVerify();
    static int M4RVerify();
    static int M6BVerify();
    static int M6RVerify();
    static int M8BVerify();
    static int M8RVerify();
    static int M10BVerify();
    static int M10RVerify();
    static int M12BVerify();
    static int M12RVerify();
    static int M14BVerify();
    static int M14RVerify();
    static int M16BVerify();
    static int M16RVerify();
    static int M18BVerify();
    static int M18RVerify();
    static int M20BVerify();
    static int M20RVerify();
    static int M22BVerify();
    static int M22RVerify();
    static int M24BVerify();
    static int M24RVerify();
    static int T2BVerify();
    static int T2RVerify();
    static int T4BVerify();
    static int T4RVerify();
    static int T6BVerify();
    static int T6RVerify();
    static int T8BVerify();
    static int T8RVerify();
    static int T10BVerify();
    static int T10RVerify();
    static int T12BVerify();
    static int T12RVerify();
    static int T14BVerify();
    static int T14RVerify();
    static int T16BVerify();
    static int T16RVerify();
    static int T18BVerify();
    static int T18RVerify();
    static int T20BVerify();
    static int T20RVerify();
    static int T22BVerify();
    static int T22RVerify();
    static int T24BVerify();
    static int T24RVerify();

    // Every four of black (R) or white (B) on Q0L, each blocked, then up to
    // one more four and block: QRefuted, 1 when one of them wins.
    static int Q0RSpyPosTable4();
    static int Q0BSpyPosTable4();
    // White's (B) or black's (R) best threat played on Q0L and tested
    // against the defender's fours: 1 when refuted.
    static int BWPosNode();
    static int RWPosNode();
    // One four of the defender at (Q1PosX, Q1PosY) in Q1Direction and its
    // block on Q1L, then the second fours. Return 1.
    static int Q1RLS4();
    static int Q1BLS4();
    // Every second four of the defender on Q1L, each blocked on Q2L. Return 1.
    static int Q3RLS4();
    static int Q3BLS4();

    // Life tests of white's (B) or black's (R) life point with two or one
    // follow-up points, on T0L: 0 it holds, 1 countered, 2 not applicable.
    static int BTLife2PosTest();
    static int BTLife1PosTest();
    static int RTLife2PosTest();
    static int RTLife1PosTest();
};
