#include <sys/resource.h>

#include <cstdio>

#include "app/table_objects.h"

int main() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("tables filled in %.1f ms, peak resident %.1f MiB\n", StartupMilliseconds(),
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
