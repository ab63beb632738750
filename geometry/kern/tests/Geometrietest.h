#pragma once
// Common set-up of the geometry core's tests: empty tables, a recording
// platform, a clock standing at Tuesday 3 July 2007, and a temporary working
// folder and data path with the position WAND1.

#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "FesteUhr.h"
#include "Geometrietabellen.h"
#include "Geometrietesthilfen.h"
#include "Weltzustand.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

class GeometrieTest : public ::testing::Test {
protected:
    GeometrieTest() : uhr(Dienstag3Juli2007())
    {
        GeometrieUndZeichnungZuruecksetzen();
        LegeTestordnerAn(temp, arbeit, daten);
        Position("WAND1");
    }
    ~GeometrieTest() override { GeometrieUndZeichnungZuruecksetzen(); }

    // Makes name the current position (paths as the start-up builds them).
    void Position(const std::string& name) { WaehlePosition(daten, name); }
    std::string Pfad(Datei d) const { return Dateipfad(geo::Positionsverzeichnis, d); }
    std::string Pfad(Datei d, int nummer) const { return Dateipfad(geo::Positionsverzeichnis, d, nummer); }
    std::string Pfad(Datei d, const std::string& endung) const
    {
        return Dateipfad(geo::Positionsverzeichnis, d, endung);
    }
    static void Schreibe(const std::string& pfad, const std::string& text)
    {
        ASSERT_TRUE(SchreibeDateiAtomar(pfad, text)) << pfad;
    }

    CPlattformFuerTest plattform{"ZELPAR"};
    CTempVerzeichnis temp;
    CFesteUhr uhr;
    std::string arbeit;
    std::string daten;
};

// Sets the mesh parameters and builds the regular mesh.
int Netz(int nx, int ny, double dx = 1.0, double dy = 1.0);
// Gives mesh line l a support, as the support input does, and carries it
// over to the mesh.
void SetzeLager(int linie, std::uint8_t code, float steifigkeit = 0.0f);
// The mesh line between the nodes at (xa, ya) and (xb, yb), 0 when none.
int LinieZwischen(double xa, double ya, double xb, double yb);
// The node at (x, y), 0 when none.
int KnotenBei(double x, double y);
// Draws a line by hand (no support); its number.
int Linie(double x1, double y1, double x2, double y2);
// The rectangle (0, 0)-(4, 0)-(4, 3)-(0, 3) as four lines, counter-clockwise.
void VierLinienRechteck();
// The bytes of a line record as the drawing files hold it.
Bytes Bild(const geo::Liniensatz& l);
// Stores the loop as an opening through the trace's work list.
std::int16_t Oeffnung(std::initializer_list<Punktpaar> punkte);
// Little-endian 32-bit integer at byte offset off.
inline std::int32_t I32(const Bytes& b, std::size_t off)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(b[off + static_cast<std::size_t>(i)]) << (8 * i);
    return static_cast<std::int32_t>(u);
}
