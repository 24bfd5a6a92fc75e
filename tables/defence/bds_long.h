// Defence-grade tables of the long lines: BDS11, BDS12 and BDS13, black's
// grades for windows of 11, 12 and 13 points, filled at start-up from the
// defence-grade rule. Read by the master layer's update (ModifySL).
#pragma once

#include <cstdint>

#include "platform/object.h"
#include "tables/defence/bds_size.h"

extern std::uint64_t BDS11[BDSSize(11)];
extern std::uint64_t BDS12[BDSSize(12)];
extern std::uint64_t BDS13[BDSSize(13)];

// A run of keys that one constructor of a table's class chain fills.
struct BDSKeyRange {
    std::uint32_t first;
    std::uint32_t last;
};

// BDS12's three ranges, for CBDS12, CBDS12A and CBDS12B.
inline constexpr BDSKeyRange kBDS12Ranges[3] = {
    {1, 2703400},
    {2703401, 6825040},
    {6825041, 11168084},
};

// BDS13's ten ranges, for CBDS13, CBDS13A .. CBDS13I. Keys 17,933,719 and
// 38,277,379 hold a code 3 in cell 0 and belong to no range.
inline constexpr BDSKeyRange kBDS13Ranges[10] = {
    {1, 2188625},         {2188626, 5573185},   {5573186, 9979160},   {9979161, 17933718},
    {17933720, 21513541}, {21513542, 25716740}, {25716741, 34186309}, {34186310, 38277378},
    {38277380, 42222593}, {42222594, 44673364},
};

class CBDS11 : public CObject {
public:
    CBDS11();
    ~CBDS11() override = default;
};

// BDS12 is filled by a chain: each constructor fills the next range, and the
// program holds one CBDS12B.
class CBDS12 : public CObject {
public:
    CBDS12();
    ~CBDS12() override = default;
};

class CBDS12A : public CBDS12 {
public:
    CBDS12A();
};

class CBDS12B : public CBDS12A {
public:
    CBDS12B();
};

// BDS13 likewise, in ten ranges; the program holds one CBDS13I.
class CBDS13 : public CObject {
public:
    CBDS13();
    ~CBDS13() override = default;
};

class CBDS13A : public CBDS13 {
public:
    CBDS13A();
};

class CBDS13B : public CBDS13A {
public:
    CBDS13B();
};

class CBDS13C : public CBDS13B {
public:
    CBDS13C();
};

class CBDS13D : public CBDS13C {
public:
    CBDS13D();
};

class CBDS13E : public CBDS13D {
public:
    CBDS13E();
};

class CBDS13F : public CBDS13E {
public:
    CBDS13F();
};

class CBDS13G : public CBDS13F {
public:
    CBDS13G();
};

class CBDS13H : public CBDS13G {
public:
    CBDS13H();
};

class CBDS13I : public CBDS13H {
public:
    CBDS13I();
};
