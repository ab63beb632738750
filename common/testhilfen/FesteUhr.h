#pragma once
// A clock that stands still at a given local time, installed for the lifetime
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
