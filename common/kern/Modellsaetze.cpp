/*
 * Writes and reads the file records field by field, one SchreibeSatz and LeseSatz pair per record
 * type, which SaetzeAlsBytes and LeseSaetze select by overload. Both halves of a pair must keep
 * the same field order and widths, and their bytes must add up to the record's Groesse, or the
 * records that follow shift.
 */
#include "Modellsaetze.h"

void SchreibeSatz(CBinaerSchreiber& s, const Parametersatz& r)
{
    s.I32(r.AnzKnoten);
    s.I32(r.AnzElemente);
}

void LeseSatz(CBinaerLeser& l, Parametersatz& r)
{
    r.AnzKnoten = l.I32();
    r.AnzElemente = l.I32();
}

void SchreibeSatz(CBinaerSchreiber& s, const Knotensatz& r)
{
    // The fields follow each other without gaps, so x starts at byte 4; copying the struct from
    // memory could bring in alignment padding.
    s.I32(r.nknoten);
    s.F64(r.x);
    s.F64(r.y);
    for (int k = 0; k < 3; ++k)
        s.I32(r.rb[k]);
}

void LeseSatz(CBinaerLeser& l, Knotensatz& r)
{
    r.nknoten = l.I32();
    r.x = l.F64();
    r.y = l.F64();
    for (int k = 0; k < 3; ++k)
        r.rb[k] = l.I32();
}

void SchreibeSatz(CBinaerSchreiber& s, const Elementsatz& r)
{
    for (int k = 0; k < 5; ++k)
        s.I32(r.knoten[k]);
    s.F64(r.emodul);
    s.F64(r.nue);
    s.F64(r.t);
    // Row by row, index 0 included: esm[i][j] lies at byte 44 + 8 * (9 * i + j) of the record, so
    // esm[1][1] is at 124.
    for (const auto& zeile : r.esm)
        for (double w : zeile)
            s.F64(w);
    for (std::uint8_t b : r.bcond)
        s.U8(b);
    for (std::uint8_t b : r.lage)
        s.U8(b);
    // Fills the record from 20 + 24 + 648 + 10 = 702 bytes up to 704.
    s.Null(2);
}

void LeseSatz(CBinaerLeser& l, Elementsatz& r)
{
    for (int k = 0; k < 5; ++k)
        r.knoten[k] = l.I32();
    r.emodul = l.F64();
    r.nue = l.F64();
    r.t = l.F64();
    for (auto& zeile : r.esm)
        for (double& w : zeile)
            w = l.F64();
    for (std::uint8_t& b : r.bcond)
        b = l.U8();
    for (std::uint8_t& b : r.lage)
        b = l.U8();
    // Without this skip the next record would be read two bytes too early.
    l.Ueberspringe(2);
}

void SchreibeSatz(CBinaerSchreiber& s, const Federsatz& r)
{
    for (float w : r.wert)
        s.F32(w);
}

void LeseSatz(CBinaerLeser& l, Federsatz& r)
{
    for (float& w : r.wert)
        w = l.F32();
}

void SchreibeSatz(CBinaerSchreiber& s, const Knotenlastsatz& r)
{
    for (double w : r.verformung)
        s.F64(w);
    for (double w : r.knotenlast)
        s.F64(w);
    for (double w : r.lagerkraft)
        s.F64(w);
}

void LeseSatz(CBinaerLeser& l, Knotenlastsatz& r)
{
    for (double& w : r.verformung)
        w = l.F64();
    for (double& w : r.knotenlast)
        w = l.F64();
    for (double& w : r.lagerkraft)
        w = l.F64();
}

void SchreibeSatz(CBinaerSchreiber& s, const Elementlastsatz& r)
{
    for (double w : r.flaechenlast)
        s.F64(w);
    // Three values per side: kantenlast[2][1] lies at byte 24 + 8 * (3 * 2 + 1) = 80.
    for (const auto& seite : r.kantenlast)
        for (double w : seite)
            s.F64(w);
    for (double w : r.knotenkraft)
        s.F64(w);
}

void LeseSatz(CBinaerLeser& l, Elementlastsatz& r)
{
    for (double& w : r.flaechenlast)
        w = l.F64();
    for (auto& seite : r.kantenlast)
        for (double& w : seite)
            w = l.F64();
    for (double& w : r.knotenkraft)
        w = l.F64();
}

void SchreibeSatz(CBinaerSchreiber& s, const Gleichlastsatz& r)
{
    s.F64(r.wert[0]);
    s.F64(r.wert[1]);
}

void LeseSatz(CBinaerLeser& l, Gleichlastsatz& r)
{
    r.wert[0] = l.F64();
    r.wert[1] = l.F64();
}
