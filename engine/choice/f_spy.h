// The F plies: the defence stage at ply 0, the six-ply defensive look-ahead
// (black's answers at odd plies, white's at even ones), the escape tests and
// the escape search by white's fours and open threes. Each class names the
// routines of one ply; they work on the F layers and records alone.
#pragma once

class CF0Spy {
public:
    // White's reply when black holds a threat of 12 to 14 or a life point.
    static void F0DVirtual();
    // The same against a single base point: every answer scored by the
    // look-ahead.
    static void F0DVirtualOne();
    // First move of a proven escape by fours and threes, (Y << 4) | X, or -1.
    static int F0BEscape();
};

class CF1Spy {
public:
    static int F1DVirtual();
    static int F1DVirtualOne();
    static int F1BLS4();
    static int F1BLS3();
};

class CF2Spy {
public:
    static int F2DVirtual();
    static int F2DVirtualOne();
    static int F2BSpyPosTable();
    static int F2BETest();
};

class CF3Spy {
public:
    static int F3DVirtual();
    static int F3DVirtualOne();
    static int F3BLS4();
    static int F3BLS3();
};

class CF4Spy {
public:
    static int F4DVirtual();
    static int F4DVirtualOne();
    static int F4BSpyPosTable();
    static int F4BETest();
};

class CF5Spy {
public:
    static int F5DVirtual();
    static int F5DVirtualOne();
    static int F5BLS4();
    static int F5BLS3();
};

class CF6Spy {
public:
    static int F6DVirtual();
    static int F6DVirtualOne();
    static int F6BSpyPosTable();
    static int F6BETest();
};

class CF7Spy {
public:
    static int F7BLS4();
    static int F7BLS3();
};

class CF8Spy {
public:
    static int F8BSpyPosTable();
    static int F8BETest();
};
