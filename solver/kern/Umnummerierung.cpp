#include "Umnummerierung.h"

#include <algorithm>

std::vector<std::uint32_t> UmgekehrteCuthillMcKee(const std::vector<std::vector<std::uint32_t>>& eingabe)
{
    const auto n = static_cast<std::uint32_t>(eingabe.size());
    // Neighbours without the node itself and without duplicates.
    std::vector<std::vector<std::uint32_t>> nachbarn(eingabe.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        auto& l = nachbarn[k];
        for (std::uint32_t nb : eingabe[k])
            if (nb != k && nb < n)
                l.push_back(nb);
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    auto grad = [&](std::uint32_t k) { return nachbarn[k].size(); };

    // Breadth-first search from a start node over the unmarked nodes: appends
    // them to aus in the order visited (neighbours by ascending degree),
    // marks them, and returns the distance of each appended node.
    std::vector<char> besucht(n, 0);
    std::vector<std::uint32_t> folge;
    folge.reserve(n);
    std::vector<std::uint32_t> neu;
    auto durchlaufe = [&](std::uint32_t start, std::vector<char>& marke, std::vector<std::uint32_t>& aus) {
        std::vector<std::uint32_t> abstand;
        const std::size_t anfang = aus.size();
        aus.push_back(start);
        abstand.push_back(0);
        marke[start] = 1;
        for (std::size_t q = anfang; q < aus.size(); ++q) {
            neu.clear();
            for (std::uint32_t nb : nachbarn[aus[q]])
                if (!marke[nb]) {
                    marke[nb] = 1;
                    neu.push_back(nb);
                }
            std::sort(neu.begin(), neu.end(), [&](std::uint32_t p, std::uint32_t r) {
                return grad(p) != grad(r) ? grad(p) < grad(r) : p < r;
            });
            aus.insert(aus.end(), neu.begin(), neu.end());
            abstand.insert(abstand.end(), neu.size(), abstand[q - anfang] + 1);
        }
        return abstand;
    };

    std::vector<std::uint32_t> nachGrad(n);
    for (std::uint32_t k = 0; k < n; ++k)
        nachGrad[k] = k;
    std::stable_sort(nachGrad.begin(), nachGrad.end(),
                     [&](std::uint32_t p, std::uint32_t r) { return grad(p) < grad(r); });
    std::vector<char> probe;
    std::vector<std::uint32_t> probefolge;
    for (std::uint32_t kandidat : nachGrad) {
        if (besucht[kandidat])
            continue;
        // Start far out in the part: the node of least degree among those
        // farthest from the candidate.
        probe = besucht;
        probefolge.clear();
        const std::vector<std::uint32_t> abstand = durchlaufe(kandidat, probe, probefolge);
        std::uint32_t start = probefolge.back();
        for (std::size_t q = probefolge.size(); q-- > 0 && abstand[q] == abstand.back();)
            if (grad(probefolge[q]) < grad(start))
                start = probefolge[q];
        durchlaufe(start, besucht, folge);
    }

    // Reversed order: node folge[q] gets number n-1-q.
    std::vector<std::uint32_t> nummer(n, 0);
    for (std::uint32_t q = 0; q < n; ++q)
        nummer[folge[q]] = n - 1 - q;
    return nummer;
}
