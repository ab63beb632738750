#pragma once
// Building the element trees' neighbourhood and the levels of an adaptive run.
//
// BildeNachbarschaften registers every start element at the node objects of
// its four corners and then, for each side of each start element, takes as
// neighbour the other start element that is registered at both end nodes of
// that side (a conforming start mesh has exactly one across an inner side and
// none across an outer side).
//
// SammleBlattelemente creates a new level from the leaves of all trees: trees
// in start-mesh order, each walked depth first with sons 0, 1, 2, 3, so that
// the four sons of a refined element take its place in that order.
//
// LoescheVerfeinerteElemente deletes every element that a refinement created
// (depth above 0), each after its sons; the roots stay for their owner.

#include "Adaptionsstufe.h"
#include "Elementbaum.h"

#include <cstdint>
#include <memory>

// Corner numbers outside 1..anzKnoten are passed over.
void BildeNachbarschaften(Knoten* kno, std::uint32_t anzKnoten, Element* const* startelemente,
                          std::uint32_t anzElemente);

// The new level holds the node objects 1..anzKnoten; the caller owns it.
std::unique_ptr<Adaptionsstufe> SammleBlattelemente(Knoten* kno, std::uint32_t anzKnoten,
                                                    Element* const* startelemente,
                                                    std::uint32_t anzElemente,
                                                    std::int32_t adaptionsArt);

void LoescheVerfeinerteElemente(Element* const* startelemente, std::uint32_t anzElemente);
