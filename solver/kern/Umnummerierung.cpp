/*
 * Numbers the nodes of a graph so that neighbours get close numbers. The overload for neighbour
 * lists cleans them into compressed form and hands over to the other, which searches each
 * connected part twice: a trial run finds a remote start node, the second run fixes the order. The
 * parts follow one another in folge, and reversing it gives the new numbers.
 */
#include "Umnummerierung.h"

#include <algorithm>

std::vector<std::uint32_t> UmgekehrteCuthillMcKee(const std::vector<std::uint32_t>& start,
                                                  const std::vector<std::uint32_t>& nachbar)
{
    // start holds one entry more than there are nodes; an empty start counts as no nodes.
    const auto n = static_cast<std::uint32_t>(start.empty() ? 0 : start.size() - 1);
    auto grad = [&](std::uint32_t k) { return start[k + 1] - start[k]; };

    // Breadth-first search from a start node over the unmarked nodes: appends
    // them to aus in the order visited (neighbours by ascending degree),
    // marks them, and returns in abstand the distance of each appended node.
    std::vector<char> besucht(n, 0);
    std::vector<std::uint32_t> folge;
    folge.reserve(n);
    std::vector<std::uint32_t> abstand;
    abstand.reserve(n);
    auto durchlaufe = [&](std::uint32_t anfangsknoten, std::vector<char>& marke, std::vector<std::uint32_t>& aus) {
        abstand.clear();
        // aus may already hold earlier parts, so this search begins at anfang, and abstand is
        // indexed from there.
        const std::size_t anfang = aus.size();
        aus.push_back(anfangsknoten);
        abstand.push_back(0);
        marke[anfangsknoten] = 1;
        // aus is also the queue: nodes appended in the body are reached by the same loop.
        for (std::size_t q = anfang; q < aus.size(); ++q) {
            const std::size_t neu = aus.size();
            const std::uint32_t k = aus[q];
            for (std::uint32_t z = start[k]; z < start[k + 1]; ++z) {
                const std::uint32_t nb = nachbar[z];
                if (!marke[nb]) {
                    marke[nb] = 1;
                    aus.push_back(nb);
                }
            }
            // Sorts only the neighbours just added; equal degrees go by node number, so the result
            // is reproducible.
            std::sort(aus.begin() + static_cast<std::ptrdiff_t>(neu), aus.end(), [&](std::uint32_t p, std::uint32_t r) {
                return grad(p) != grad(r) ? grad(p) < grad(r) : p < r;
            });
            abstand.insert(abstand.end(), aus.size() - neu, abstand[q - anfang] + 1);
        }
    };

    std::vector<std::uint32_t> nachGrad(n);
    for (std::uint32_t k = 0; k < n; ++k)
        nachGrad[k] = k;
    std::stable_sort(nachGrad.begin(), nachGrad.end(),
                     [&](std::uint32_t p, std::uint32_t r) { return grad(p) < grad(r); });
    std::vector<char> probe;
    std::vector<std::uint32_t> probefolge;
    probefolge.reserve(n);
    for (std::uint32_t kandidat : nachGrad) {
        if (besucht[kandidat])
            continue;
        // Start far out in the part: the node of least degree among those
        // farthest from the candidate.
        probe = besucht;
        probefolge.clear();
        durchlaufe(kandidat, probe, probefolge);
        std::uint32_t erster = probefolge.back();
        // Distances never fall along the search, so the farthest nodes form the tail of
        // probefolge.
        for (std::size_t q = probefolge.size(); q-- > 0 && abstand[q] == abstand.back();)
            if (grad(probefolge[q]) < grad(erster))
                erster = probefolge[q];
        durchlaufe(erster, besucht, folge);
    }

    // Reversed order: node folge[q] gets number n-1-q.
    std::vector<std::uint32_t> nummer(n, 0);
    // In the chain 0-1-2 the trial from 0 ends at 2, the final order is 2, 1, 0, and node 2 gets
    // number 2.
    for (std::uint32_t q = 0; q < n; ++q)
        nummer[folge[q]] = n - 1 - q;
    return nummer;
}

std::vector<std::uint32_t> UmgekehrteCuthillMcKee(const std::vector<std::vector<std::uint32_t>>& eingabe)
{
    const auto n = static_cast<std::uint32_t>(eingabe.size());
    // Neighbours without the node itself and without duplicates.
    std::vector<std::uint32_t> start{0}, nachbar, l;
    start.reserve(static_cast<std::size_t>(n) + 1);
    for (std::uint32_t k = 0; k < n; ++k) {
        l.clear();
        // Numbers from n upwards are dropped too: {3,2,1,3} for node 2 of 4 becomes {1,3}.
        for (std::uint32_t nb : eingabe[k])
            if (nb != k && nb < n)
                l.push_back(nb);
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        nachbar.insert(nachbar.end(), l.begin(), l.end());
        start.push_back(static_cast<std::uint32_t>(nachbar.size()));
    }
    return UmgekehrteCuthillMcKee(start, nachbar);
}
