// Every global table object of the program, defined here in start-up order so
// that the order of their construction is defined.
#include "app/table_objects.h"

#include <chrono>

namespace {

// Defined first, so it is constructed before any table.
const auto gStartupBegin = std::chrono::steady_clock::now();

}  // namespace

// --- table objects, in start-up order

namespace {

// Defined last: every table above is filled by now.
const auto gStartupEnd = std::chrono::steady_clock::now();

}  // namespace

double StartupMilliseconds() {
    return std::chrono::duration<double, std::milli>(gStartupEnd - gStartupBegin).count();
}
