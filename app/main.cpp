// The program: its global objects fill the tables before main, then the
// application runs the game window until it is closed.
#include "platform/winapp.h"

int main() { return platform::RunApp(); }
