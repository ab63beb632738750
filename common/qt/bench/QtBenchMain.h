#pragma once
// What the benchmarks that draw through Qt share with their main(): set-ups
// made once for all benchmarks of a program and destroyed when they have
// run, while the QApplication (on main's stack) still exists. A
// function-local static would outlive it, and a widget destroyed after the
// QApplication crashes the program at its end.

#include <functional>

// Calls f after the benchmarks have run, before the QApplication ends; the
// functions registered later are called first.
void NachDenMessungen(std::function<void()> f);

// The one T of the program, made at the first call and destroyed after the
// benchmarks.
template <class T>
T& EinmaligeUmgebung()
{
    static T* const umgebung = [] {
        T* const neu = new T;
        NachDenMessungen([neu] { delete neu; });
        return neu;
    }();
    return *umgebung;
}
