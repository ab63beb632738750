#pragma once
// Checks shared by the tests of the influence functions on the position P
// (nodes 1..15): the node forces of the dual load and the definition the
// editor stores for the solver.

#include "Lasttesthilfen.h"

#include <map>
#include <string>
#include <utility>

// Force of node n (Px, Py) in the current case.
inline std::pair<double, double> Knotenkraft(int n)
{
    return {last::Knotenlasten[n].knotenlast[1], last::Knotenlasten[n].knotenlast[2]};
}

// Checks the forces of nodes 1..15: the listed nodes as given, every other 0.
inline void ErwarteKnotenkraefte(const std::map<int, std::pair<double, double>>& soll, double tol)
{
    for (int n = 1; n <= 15; ++n) {
        const auto it = soll.find(n);
        const auto s = it == soll.end() ? std::pair<double, double>{0, 0} : it->second;
        EXPECT_NEAR(Knotenkraft(n).first, s.first, tol) << "Knoten " << n;
        EXPECT_NEAR(Knotenkraft(n).second, s.second, tol) << "Knoten " << n;
    }
}

// The definition as stored in EINFLUSSPARAMETER of the position directory.
inline Einflussparameter GespeicherteDefinition(const std::string& verzeichnis)
{
    const Bytes b = Inhalt(verzeichnis + "EINFLUSSPARAMETER");
    EXPECT_EQ(b.size(), 56u);
    Einflussparameter p;
    CBinaerLeser l(b);
    LeseSatz(l, p);
    return p;
}
