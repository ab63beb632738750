#pragma once
// Reverse Cuthill-McKee numbering of a graph, to keep the profile of a
// symmetric matrix narrow: the rows of a profile reach from the diagonal to
// the first coupled column, so their length is the distance in the
// numbering to the farthest earlier neighbour.
//
// Each connected part is walked breadth first from a node far out in it (of
// least degree among the nodes farthest from a node of least degree), the
// neighbours of each node taken by ascending degree; the order found is then
// reversed. Neighbours of a node thus get numbers close to its own.

#include <cstdint>
#include <vector>

// nachbarn[v]: the nodes adjacent to node v (0-based, any order, v itself
// and duplicates allowed). Returns for every node its new number 0..n-1.
std::vector<std::uint32_t> UmgekehrteCuthillMcKee(const std::vector<std::vector<std::uint32_t>>& nachbarn);

// The same on a graph in compressed form: the neighbours of node v are
// nachbar[start[v]] .. nachbar[start[v+1]-1], ascending, without v itself
// and without duplicates.
std::vector<std::uint32_t> UmgekehrteCuthillMcKee(const std::vector<std::uint32_t>& start,
                                                  const std::vector<std::uint32_t>& nachbar);
