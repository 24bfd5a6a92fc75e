// The program's global table objects (defined in start-up order).
#pragma once

// Wall time the construction of all table objects took.
double StartupMilliseconds();
