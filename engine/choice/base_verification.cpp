// Verification of one base point: the defender's answers to the attacker's
// threat there, each rated 0 to 6 by a trial stone on a scratch layer (an
// answer that makes the defender's own three or four ranks by what the
// attacker can still do), summarised by the first maximum.
#include <string>

#include "engine/choice/f_side.h"
#include "engine/choice/f_virtual.h"
#include "engine/layer/layer_table.h"
#include "platform/system.h"
#include "tables/cell/judge.h"

namespace fply {
namespace {

// Message prefixes of each situation, completed by "14, 出错 !" or
// "15, 出错 !" for the defender's grade at the rated point.
struct VerifyTexts {
    const char* basePoint;
    const char* entries12;
    const char* last13;
    const char* middle13;
    const char* entries14;  // also the five point
    const char* wrongGrade;
};

template <Side A>
struct Texts;

template <>
struct Texts<Side::R> {
    static constexpr VerifyTexts kText = {
        "CFVirtual::FVerifyR(),switch(pLn->BGS)，case",
        "CFVirtual::FVerifyR(),switch(pLn->RGSMax)，case12，switch(pLn->BGS)，case",
        "CFVirtual::FVerifyR(),switch(pLn->RGSMax)，case13，switch(pLn->BGS)，case",
        "CFVirtual::FVerifyR(),switch(pLn->RGSMax)，case13，switch(pLn->BGS)，case",
        "CFVirtual::FVerifyR(),switch(pLn->RGSMax)，case14，switch(pLn->BGS)，case",
        "CFVirtual::FVerifyR(),switch(pLn->RGSMax)，出错 !",
    };
};

template <>
struct Texts<Side::B> {
    static constexpr VerifyTexts kText = {
        "CFVirtual::FVerifyB(),switch(pLn->RGS[BasPosY][BasPosX])，case",
        "CFVirtual::FVerifyB(),switch(pLn->BGS[BasPosY][BasPosX])，case12，switch(pLn->RGS)，case",
        "CFVirtual::FVerifyB(),switch(pLn->BGS[BasPosY][BasPosX])，case13，switch(pLn->RGS[pDC->"
        "FJy[An]][pDC->FJx[An]])，case",
        "CFVirtual::FVerifyB(),switch(pLn->BGS[BasPosY][BasPosX])，case13，switch(pLn->RGS)，case",
        "CFVirtual::FVerifyB(),switch(pLn->BGS[BasPosY][BasPosX])，case14，switch(pLn->RGS)，case",
        "CFVirtual::FVerifyB(),switch(pLn->BGS[BasPosY][BasPosX])，出错 !",
    };
};

// Answers of the first kind meet the threat as it stands; those of the
// second kind answer it after the attacker played the base point.
enum class Kind { First, Second };
// Which entries may be left out when they cannot raise the best verdict.
enum class Skip { None, Four13, OpenFour14 };

template <Side A>
class Verifier {
    using Attacker = Colour<A>;
    using Defender = Colour<Other(A)>;

public:
    Verifier(DCListRecord* dc, int bx, int by, const LayerRecord* layer)
        : dc_(*dc), bx_(bx), by_(by), layer_(*layer) {}

    int Run() {
        const VerifyTexts& text = Texts<A>::kText;
        for (int i = 0; i < 7; ++i) {
            dc_.FV[i] = 0;
            dc_.FTx[i] = 15;
            dc_.FTy[i] = 15;
        }
        const int G = (layer_.*Attacker::kVerdicts)[by_][bx_];
        if (G == 12 || G == 13) {
            dc_.FTx[0] = bx_;
            dc_.FTy[0] = by_;
            Rate(0, bx_, by_, Kind::First, false, Skip::None, text.basePoint);
        }
        if (MultiThreat[(layer_.*Attacker::kWords)[by_][bx_] & 0xFFFF] > 0) {
            dc_.FVmax = dc_.FV[0];
            dc_.FVpos = 0;
            SingleAnswer();
            return 1;
        }
        switch (G) {
            case 12:
                if (ListAnswers(Attacker::kDPos12, 1)) {
                    for (int i = 1; i < dc_.An; ++i) {
                        RateEntry(i, Kind::Second, true, Skip::None, text.entries12);
                    }
                }
                break;
            case 13:
                // The four's five point first, then the three's answers.
                if (ListAnswers(Attacker::kDPos13, 2)) {
                    RateEntry(dc_.An - 1, Kind::Second, true, Skip::None, text.last13);
                    for (int i = 1; i < dc_.An - 1; ++i) {
                        RateEntry(i, Kind::First, true, Skip::Four13, text.middle13);
                    }
                }
                break;
            case 14:
                if (ListAnswers(Attacker::kDPos14, 1)) {
                    for (int i = 0; i < dc_.An; ++i) {
                        RateEntry(i, Kind::First, false, Skip::OpenFour14, text.entries14);
                    }
                }
                break;
            case 15:
                SingleAnswer();
                RateEntry(0, Kind::First, false, Skip::None, text.entries14);
                break;
            default:
                AfxMessageBox(text.wrongGrade);
                break;
        }
        const int v = FArgMax7[ArgMaxIndex(dc_.FV)];
        dc_.FVmax = v / 16;
        dc_.FVpos = v % 16;
        return 0;
    }

private:
    void SingleAnswer() {
        dc_.An = 1;
        dc_.FJx[0] = bx_;
        dc_.FJy[0] = by_;
    }

    // The answers to the threat at the base point; a threat on more lines
    // than the routine tells apart (or a list it could not make) leaves the
    // base point as the only answer. False when nothing further is rated.
    bool ListAnswers(DPosRoutine routine, int least) {
        if (routine(&layer_, &FVerifyD, bx_, by_) == 1 || FVerifyD.Dn < least || FVerifyD.Dn > 7) {
            SingleAnswer();
            return false;
        }
        dc_.An = FVerifyD.Dn;
        for (int i = 0; i < dc_.An; ++i) {
            dc_.FJx[i] = FVerifyD.X[i];
            dc_.FJy[i] = FVerifyD.Y[i];
        }
        return true;
    }

    void RateEntry(int i, Kind kind, bool withStone, Skip skip, const char* text) {
        Rate(i, dc_.FJx[i], dc_.FJy[i], kind, withStone, skip, text);
    }

    // The defender's stone at c on a fresh copy, after the attacker's stone
    // on the base point when `withStone`.
    void Trial(int cx, int cy, bool withStone) {
        CLayerTableDefine::CopyLayer(&layer_, &FVerifyL);
        if (withStone) {
            CModify::PlaceSunAndRateThreats(&FVerifyL, bx_, by_, Attacker::kStone);
        }
        CModify::PlaceSunAndRateThreats(&FVerifyL, cx, cy, Defender::kStone);
    }

    bool Skipped(int h, Skip skip) const {
        if (skip == Skip::None) {
            return false;
        }
        const int best = FArgMax7[ArgMaxIndex(dc_.FV)] / 16;
        if (h == 10) {
            return best >= 2;
        }
        if (h == 11) {
            return skip == Skip::Four13 ? best == 6 : best >= 4;
        }
        return false;
    }

    // Verdict of the defender's stone at (cx, cy) as entry i.
    void Rate(int i, int cx, int cy, Kind kind, bool withStone, Skip skip, const char* text) {
        if (!OnBoard(cx, cy)) {
            return;
        }
        const int h = (layer_.*Defender::kVerdicts)[cy][cx];
        if (Skipped(h, skip)) {
            return;
        }
        const bool first = kind == Kind::First;
        int verdict = 0;
        switch (h) {
            case 10: {
                // The defender's open three: can the attacker stop it with a
                // threat of its own?
                dc_.FTx[i] = cx;
                dc_.FTy[i] = cy;
                Trial(cx, cy, withStone);
                Defender::kDPos14(&FVerifyL, &FVerifyD, FVerifyL.*Defender::kMaxX,
                                  FVerifyL.*Defender::kMaxY);
                const int n = FVerifyD.Dn < 0 ? 0 : (FVerifyD.Dn > 7 ? 7 : FVerifyD.Dn);
                int strongest = 0;
                for (int j = 0; j < n; ++j) {
                    if (OnBoard(FVerifyD.X[j], FVerifyD.Y[j])) {
                        const int g = (FVerifyL.*Attacker::kVerdicts)[FVerifyD.Y[j]][FVerifyD.X[j]];
                        strongest = g > strongest ? g : strongest;
                    }
                }
                verdict = strongest > 11 ? 0 : (strongest > 9 ? 1 : 2);
                break;
            }
            case 11: {
                // The defender's four: what the attacker's forced block
                // gives the attacker.
                dc_.FTx[i] = cx;
                dc_.FTy[i] = cy;
                Trial(cx, cy, withStone);
                const int g =
                    (FVerifyL.*
                     Attacker::kVerdicts)[FVerifyL.*Defender::kMaxY][FVerifyL.*Defender::kMaxX];
                if (g > 11) {
                    verdict = 0;
                } else if (g >= 10) {
                    verdict = first ? 3 : 5;
                } else {
                    verdict = first ? 4 : 6;
                }
                break;
            }
            case 12:
                verdict = 2;
                break;
            case 13:
                verdict = first ? 4 : 6;
                break;
            case 14:
            case 15:
                AfxMessageBox(std::string(text) + (h == 14 ? "14, 出错 !" : "15, 出错 !"));
                break;
            default:
                break;
        }
        dc_.FV[i] = verdict;
    }

    DCListRecord& dc_;
    const int bx_;
    const int by_;
    const LayerRecord& layer_;
};

}  // namespace
}  // namespace fply

int CFVirtual::FVerifyR(DCListRecord* pDC, int BasPosX, int BasPosY, const LayerRecord* pLn) {
    return fply::Verifier<fply::Side::R>(pDC, BasPosX, BasPosY, pLn).Run();
}

int CFVirtual::FVerifyB(DCListRecord* pDC, int BasPosX, int BasPosY, const LayerRecord* pLn) {
    return fply::Verifier<fply::Side::B>(pDC, BasPosX, BasPosY, pLn).Run();
}
