#pragma once
// Clocks for tests: a local time that stands still, a monotonic clock the
// test moves by hand, and one that moves by a fixed step at every reading
// (time passing while a computation runs); each installed for the lifetime
// of the object.

#include "Uhr.h"

class CFesteUhr : public CUhr {
public:
    explicit CFesteUhr(const SOrtszeit& zeit) : m_Zeit(zeit) { SetzeUhr(this); }
    ~CFesteUhr() override { SetzeUhr(nullptr); }
    CFesteUhr(const CFesteUhr&) = delete;
    CFesteUhr& operator=(const CFesteUhr&) = delete;
    SOrtszeit Ortszeit() override { return m_Zeit; }
    void Stelle(const SOrtszeit& zeit) { m_Zeit = zeit; }

private:
    SOrtszeit m_Zeit;
};

class CStelluhr : public CMonotoneUhr {
public:
    explicit CStelluhr(std::int64_t millisekunden = 1000000) : m_Jetzt(millisekunden)
    {
        SetzeMonotoneUhr(this);
    }
    ~CStelluhr() override { SetzeMonotoneUhr(nullptr); }
    CStelluhr(const CStelluhr&) = delete;
    CStelluhr& operator=(const CStelluhr&) = delete;
    std::int64_t Millisekunden() override { return m_Jetzt; }
    void Weiter(std::int64_t millisekunden) { m_Jetzt += millisekunden; }

private:
    std::int64_t m_Jetzt;
};

class CSchrittuhr : public CMonotoneUhr {
public:
    explicit CSchrittuhr(std::int64_t schritt) : m_Schritt(schritt) { SetzeMonotoneUhr(this); }
    ~CSchrittuhr() override { SetzeMonotoneUhr(nullptr); }
    CSchrittuhr(const CSchrittuhr&) = delete;
    CSchrittuhr& operator=(const CSchrittuhr&) = delete;
    // The time before this reading, then a step on.
    std::int64_t Millisekunden() override
    {
        const std::int64_t jetzt = m_Jetzt;
        m_Jetzt += m_Schritt;
        return jetzt;
    }

private:
    std::int64_t m_Schritt;
    std::int64_t m_Jetzt = 1000000;
};
