/*
 * Keeps two independent clocks, local time and elapsed time, each replaceable by a pointer that is
 * not owned. A null pointer selects the system's clock again.
 */
#include "Uhr.h"

#include <chrono>
#include <ctime>

namespace {

class CSystemuhr final : public CUhr {
public:
    SOrtszeit Ortszeit() override
    {
        const std::time_t jetzt = std::time(nullptr);
        std::tm t{};
        localtime_r(&jetzt, &t);
        // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1; the weekday
        // already starts at Sunday = 0.
        SOrtszeit z;
        z.jahr = t.tm_year + 1900;
        z.monat = t.tm_mon + 1;
        z.tag = t.tm_mday;
        z.stunde = t.tm_hour;
        z.minute = t.tm_min;
        z.sekunde = t.tm_sec;
        z.wochentag = t.tm_wday;
        return z;
    }
};

class CStetigeUhr final : public CMonotoneUhr {
public:
    std::int64_t Millisekunden() override
    {
        // Whole milliseconds, fractions cut off; only differences between two calls mean anything.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

CSystemuhr g_Systemuhr;
CUhr* g_Uhr = nullptr;
CStetigeUhr g_StetigeUhr;
CMonotoneUhr* g_MonotoneUhr = nullptr;

} // namespace

CUhr& Uhr()
{
    return g_Uhr ? *g_Uhr : g_Systemuhr;
}

void SetzeUhr(CUhr* uhr)
{
    g_Uhr = uhr;
}

CMonotoneUhr& MonotoneUhr()
{
    return g_MonotoneUhr ? *g_MonotoneUhr : g_StetigeUhr;
}

void SetzeMonotoneUhr(CMonotoneUhr* uhr)
{
    g_MonotoneUhr = uhr;
}
