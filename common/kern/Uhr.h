#pragma once
// The clocks of the programs. One dates reports and listings: the programs
// read the local time of the system; tests install a clock that stands
// still, so that a dated file has known bytes. The other measures elapsed
// time and timed keys (the double Esc of the geometry editor): a monotonic
// clock in milliseconds that neither jumps with the date nor stands still
// while the program waits for input (the C library's clock() counts the
// processor time of the process, which an idle program does not use).
//
// Tests install clocks of their own behind both seams.

#include <cstdint>

class CUhr;

struct SOrtszeit {
    int jahr = 1970;
    int monat = 1;      // 1..12
    int tag = 1;        // 1..31
    int stunde = 0;     // 0..23
    int minute = 0;
    int sekunde = 0;
    int wochentag = 4;  // 0 Sonntag .. 6 Samstag
};

class CUhr {
public:
    virtual ~CUhr() = default;
    virtual SOrtszeit Ortszeit() = 0;
};

// The installed clock; without one, the system's local time.
CUhr& Uhr();
void SetzeUhr(CUhr* uhr);

class CMonotoneUhr {
public:
    virtual ~CMonotoneUhr() = default;
    // Milliseconds since an arbitrary fixed point; never decreasing.
    virtual std::int64_t Millisekunden() = 0;
};

// The installed monotonic clock; without one, the system's steady clock.
CMonotoneUhr& MonotoneUhr();
void SetzeMonotoneUhr(CMonotoneUhr* uhr);
