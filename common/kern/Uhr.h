#pragma once
// The clock that dates reports and listings. The programs read the local time
// of the system; tests install a clock that stands still, so that a dated
// file has known bytes.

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
