#pragma once
// A drawing surface that paints nothing: routines that change the model and
// draw their change at once (a support given to a line with its new label)
// run on it where the view paints the whole drawing again right after.

#include "Zeichenflaeche.h"

namespace geo {

class CStummeZeichenflaeche final : public CZeichenflaeche {
public:
    bool Druckt() const override { return false; }
    int Geraetewert(Geraetekennung kennung) const override;
    STextmetrik Textmetrik(const SSchrift&) const override { return {}; }
    using CZeichenflaeche::Textmetrik;
    SGroesse Textausdehnung(const std::string&) const override { return {}; }

protected:
    void GibLinieAus(SPunkt, SPunkt, SPunkt, SPunkt) override {}
    void GibEllipseAus(const SRechteck&, const SRechteck&) override {}
    void GibPolygonAus(const SPunkt*, const SPunkt*, int) override {}
    void GibTextAus(SPunkt, SPunkt, const std::string&) override {}
};

} // namespace geo
