#include "Netzaufbau.h"

#include <cassert>
#include <vector>

namespace {

// Visits the element trees of the start elements one after another, depth
// first with the sons in their order, each element before its sons (with an
// explicit stack: the depth of a tree is not bounded by the call stack). The
// sons of an element are taken before f sees it, so f may delete it.
template <typename F>
void DurchlaufeBaeume(Element* const* startelemente, std::uint32_t anzElemente, F f)
{
    std::vector<Element*> stapel;
    for (std::uint32_t i = 0; i < anzElemente; ++i) {
        stapel.push_back(startelemente[i]);
        while (!stapel.empty()) {
            Element* e = stapel.back();
            stapel.pop_back();
            for (int q = e->GibAnzSoehne() - 1; q >= 0; --q)
                if (Element* sohn = e->GibSohn(q))
                    stapel.push_back(sohn);
            f(e);
        }
    }
}

} // namespace

void BildeNachbarschaften(Knoten* kno, std::uint32_t anzKnoten, Element* const* startelemente,
                          std::uint32_t anzElemente)
{
    auto gueltig = [&](std::int32_t n) {
        return n >= 1 && static_cast<std::uint32_t>(n) <= anzKnoten;
    };
    for (std::uint32_t i = 0; i < anzElemente; ++i)
        for (int j = 1; j <= 4; ++j)
            if (const std::int32_t n = startelemente[i]->Geo.knoten[j]; gueltig(n))
                kno[n - 1].FuegeElementHinzu(startelemente[i], static_cast<std::int16_t>(j));

    for (std::uint32_t i = 0; i < anzElemente; ++i) {
        Element* e = startelemente[i];
        for (int j = 1; j <= 4; ++j) {
            const std::int32_t na = e->Geo.knoten[j];
            const std::int32_t nb = e->Geo.knoten[j == 4 ? 1 : j + 1];
            if (!gueltig(na) || !gueltig(nb))
                continue;
            const Knoten& a = kno[na - 1];
            const Knoten& b = kno[nb - 1];
            for (int p = 0; p < a.GibAnzNElem(); ++p) {
                Element* kandidat = a.GibElement(p);
                if (kandidat == e)
                    continue;
                for (int q = 0; q < b.GibAnzNElem(); ++q)
                    if (b.GibElement(q) == kandidat)
                        e->SetzeNachbar(j - 1, 0, kandidat);
            }
        }
    }
}

std::unique_ptr<Adaptionsstufe> SammleBlattelemente(Knoten* kno, std::uint32_t anzKnoten,
                                                    Element* const* startelemente,
                                                    std::uint32_t anzElemente,
                                                    std::int32_t adaptionsArt)
{
    auto stufe = std::make_unique<Adaptionsstufe>(kno, anzKnoten, anzElemente, adaptionsArt);
    DurchlaufeBaeume(startelemente, anzElemente, [&](Element* e) {
        if (e->GibAnzSoehne() == 0)
            stufe->HaengeElementAn(e);
    });
    // A mesh of rectangles always has more nodes than elements, so the node
    // limit also keeps the element count within the solver's tables.
    assert(stufe->GibAnzElemente() < stufe->GibAnzKnoten() || anzElemente == 0);
    return stufe;
}

void LoescheVerfeinerteElemente(Element* const* startelemente, std::uint32_t anzElemente)
{
    DurchlaufeBaeume(startelemente, anzElemente, [](Element* e) {
        if (e->GibVStufeNr() != 0)
            delete e;
    });
}
