#pragma once
// Peak memory of the benchmarks: the largest resident set the process has
// had so far, as the operating system counts it (getrusage, ru_maxrss in KB).

#include <sys/resource.h>

// Peak resident memory of the process so far, in MB.
inline double SpitzenspeicherMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}
