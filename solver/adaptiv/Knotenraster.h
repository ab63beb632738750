#pragma once
// Nodes filed by position, for finding the node at a point within a small
// tolerance without comparing every node. Each node is filed in the square
// cell of side Zellweite (larger than any tolerance asked for) that holds
// it; a node within the tolerance of a point then lies in the point's cell
// or one of its eight neighbours, so a search looks at the nodes of nine
// cells. Finde returns the lowest number among the nodes there that pass the
// caller's test: the node a walk through all nodes in order would find first.

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

class CKnotenraster {
public:
    static constexpr double Zellweite = 1e-3;  // m

    explicit CKnotenraster(std::size_t kapazitaet) : m_Naechster(kapazitaet, Kein)
    {
        m_Kopf.reserve(kapazitaet);
    }

    // Files node j (0-based) at (x, y); false when the position cannot be
    // filed (not finite or far beyond any plate), then only a walk finds it.
    bool Lege(std::uint32_t j, double x, double y)
    {
        std::int64_t ix = 0, iy = 0;
        if (!Zelle(x, y, ix, iy))
            return false;
        std::uint32_t& kopf = m_Kopf.try_emplace(Schluessel(ix, iy), Kein).first->second;
        m_Naechster[j] = kopf;
        kopf = j;
        return true;
    }

    // The lowest j whose node passes passt(j) among those filed in the cells
    // around (x, y); Kein when none.
    template <class Test>
    std::uint32_t Finde(double x, double y, Test passt) const
    {
        std::int64_t ix = 0, iy = 0;
        std::uint32_t bester = Kein;
        if (!Zelle(x, y, ix, iy))
            return bester;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = m_Kopf.find(Schluessel(ix + dx, iy + dy));
                if (it == m_Kopf.end())
                    continue;
                for (std::uint32_t j = it->second; j != Kein; j = m_Naechster[j])
                    if (j < bester && passt(j))
                        bester = j;
            }
        return bester;
    }

    static constexpr std::uint32_t Kein = std::numeric_limits<std::uint32_t>::max();

private:
    static bool Zelle(double x, double y, std::int64_t& ix, std::int64_t& iy)
    {
        const double gx = std::floor(x / Zellweite), gy = std::floor(y / Zellweite);
        if (!(std::fabs(gx) < 1e15 && std::fabs(gy) < 1e15))
            return false;
        ix = static_cast<std::int64_t>(gx);
        iy = static_cast<std::int64_t>(gy);
        return true;
    }
    static std::uint64_t Schluessel(std::int64_t ix, std::int64_t iy)
    {
        return static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(iy);
    }

    std::unordered_map<std::uint64_t, std::uint32_t> m_Kopf;  // first node of a cell
    std::vector<std::uint32_t> m_Naechster;                   // next node of the same cell
};
