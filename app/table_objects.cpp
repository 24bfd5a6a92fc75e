// Every global object of the program, defined here in start-up order so
// that the order of their construction is defined: the tables, then the
// application object and the window's pens, brush and fonts.
#include "app/draw_objects.h"
#include "app/nalo_app.h"
#include "tables/cell/gsm.h"
#include "tables/cell/gsum.h"
#include "tables/cell/jpos1.h"
#include "tables/cell/judge.h"
#include "tables/cell/score_max.h"
#include "tables/defence/bds_long.h"
#include "tables/defence/bds_short.h"
#include "tables/line/line_table_objects.h"
#include "tables/position/create.h"
#include "tables/position/jpos2.h"
#include "tables/position/jpos3.h"

// --- table objects, in start-up order
// --- line tables, white: CBGSA11, CBGS11, CBGS10 .. CBGS5
CBGSA11 theCBGSA11;
CBGS11 theCBGS11;
CBGS10 theCBGS10;
CBGS9 theCBGS9;
CBGS8 theCBGS8;
CBGS7 theCBGS7;
CBGS6 theCBGS6;
CBGS5 theCBGS5;
// --- line tables, black: CRGSA11, CRGS11, CRGS10 .. CRGS5
CRGSA11 theCRGSA11;
CRGS11 theCRGS11;
CRGS10 theCRGS10;
CRGS9 theCRGS9;
CRGS8 theCRGS8;
CRGS7 theCRGS7;
CRGS6 theCRGS6;
CRGS5 theCRGS5;
// --- defence-grade tables: CBDS13 .. CBDS5
CBDS13I theCBDS13I;
CBDS12B theCBDS12B;
CBDS11 theCBDS11;
CBDS10 theCBDS10;
CBDS9 theCBDS9;
CBDS8 theCBDS8;
CBDS7 theCBDS7;
CBDS6 theCBDS6;
CBDS5 theCBDS5;
// --- cell-word tables: CGSM, CGSum
CGSM theCGSM;
CGSum theCGSum;
// --- position tables: CJPOS1, CJPOS2, CJPOS3, CCreate
CJPOS1 theCJPOS1;
CJPOS2 theCJPOS2;
CJPOS3 theCJPOS3;
CCreate theCCreate;
// --- judge tables: CJudge, CScoreMax
CJudge theCJudge;
CScoreMax theCScoreMax;

// --- application object, then the drawing objects (given their system
// objects when the main dialog initialises)
CNaloApp theApp;
CPen DarkStonePens[kRingPens];
CPen LightStonePens[kRingPens];
CPen GridPen;
CPen WhiteMarkPen;
CPen BlackMarkPen;
CBrush StarBrush;
CFont TitleFont;
CFont WarningFont;
CFont LabelFont;
