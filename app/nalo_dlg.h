// CNaloDlg: the program's one window. It holds the engine objects and the
// record file, turns a left click on the board into a whole turn (black's
// stone, the record file, white's reply, the test for five after each, or
// the draw when black fills the board), and answers the side panel's
// buttons: new game, restriction, exit.
#pragma once

#include "app/mbutton.h"
#include "app/record_file.h"
#include "engine/choice/analyze.h"
#include "engine/choice/f_virtual.h"
#include "platform/dialog.h"
#include "tables/defence/bds_short.h"

inline constexpr UINT IDD_NALO_DIALOG = 102;
inline constexpr UINT IDC_START = 1002;
inline constexpr UINT IDC_RESTRICT = 1005;

class CNaloDlg : public CDialogEx {
public:
    CNaloDlg();
    ~CNaloDlg() override = default;

    BOOL OnInitDialog() override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // The message map of the buttons; Enter falls through to OK.
    BOOL OnCommand(UINT id) override;

    void OnBnClickedStart();
    void OnBnClickedRestrict();
    void OnBnClickedCancel();
    void OnBnClickedButton() {}
    HCURSOR OnQueryDragIcon() const { return m_hIcon; }

private:
    void CreateButtons();

    HICON m_hIcon;
    // Three of the nine get windows: the first exits, the fourth starts a
    // game, the seventh switches the restriction.
    CMButton m_Buttons[9];
    GameRecordFile m_RecordFile;
    GameRecord m_RecordBuffer[kRecordBufferSize];
    CAnalyze m_Analyze;
    CFVirtual m_FVirtual;
    CBDS5 m_BDS5;
};
