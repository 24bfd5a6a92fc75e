// The board layout of the engine, computed once from the screen size.
#include "engine/layer/board_geometry.h"

#include "engine/layer/game_state.h"
#include "engine/layer/sun.h"
#include "platform/system.h"

BoardGeometry EngineGeometry;

BoardGeometry MakeBoardGeometry(int screenCX, int screenCY) {
    BoardGeometry g{};
    g.ScreenCX = screenCX;
    g.ScreenCY = screenCY;
    // 15 lines and half a cell of margin above and below fill the height.
    g.CellSize = static_cast<std::int32_t>(screenCY / 15.5);
    g.SunRadius = g.CellSize / 3;
    g.BoardLeft = g.SunRadius + 20;
    g.BoardTop = g.SunRadius + 20;
    g.PanelCenterX = (g.BoardLeft + 14 * g.CellSize + g.SunRadius + 10) / 2 + screenCX / 2;
    return g;
}

CSun::CSun() {
    InitBoardGeometry();
    NewGame();
}

void CSun::InitBoardGeometry() {
    ClickShift = 44;
    const int screenCX = GetSystemMetrics(SM_CXSCREEN);
    const int screenCY = GetSystemMetrics(SM_CYSCREEN);
    EngineGeometry = MakeBoardGeometry(screenCX, screenCY);
}
