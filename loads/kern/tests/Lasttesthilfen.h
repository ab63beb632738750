#pragma once
// Set-up shared by the load editor's core tests: a temporary working folder
// and data path, the position P (4 x 2 elements of 1 m, nodes 1..15 and
// elements 1..8 row by row from the lower left; nodes 1, 6, 11 held in x,
// node 1 in y; LASTD = 1), the start of the editor on it, and reading files
// back.

#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dateiinhalt.h"
#include "Laden.h"
#include "Lasttabellen.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Reading files back.
inline double DoubleBei(const Bytes& b, std::size_t stelle)
{
    double w = 0.0;
    if (stelle + 8 <= b.size())
        std::memcpy(&w, b.data() + stelle, 8);
    return w;
}
inline std::int16_t I16Bei(const Bytes& b, std::size_t stelle)
{
    if (stelle + 2 > b.size())
        return -1;
    return static_cast<std::int16_t>(b[stelle] | (b[stelle + 1] << 8));
}
inline bool EnthaeltZeile(const std::string& text, const std::string& zeile)
{
    return ("\n" + text).find("\n" + zeile + "\n") != std::string::npos;
}

class LastTest : public ::testing::Test {
protected:
    LastTest()
    {
        AllesZuruecksetzen();
        arbeit = temp.Pfad() + "arbeit/";
        daten = temp.Pfad() + "daten/";
        ErzeugeVerzeichnis(arbeit);
        ErzeugeVerzeichnis(daten);
    }
    ~LastTest() override { AllesZuruecksetzen(); }

    static void AllesZuruecksetzen()
    {
        last::LasttabellenZuruecksetzen();
        ZeichnungZuruecksetzen();
    }

    static CPositionsbau PositionP()
    {
        CPositionsbau p = CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, 1000.0, 0.25, 0.1);
        p.Lager(1, true, true);
        p.Lager(6, true, false);
        p.Lager(11, true, false);
        return p;
    }

    std::string Pos(const std::string& name = "P") const { return daten + "ZOZEVAV" + name + "/"; }

    // Writes a position's model files and LASTD = 1.
    void SchreibePosition(const CPositionsbau& p, const std::string& name = "P")
    {
        p.Schreibe(Pos(name));
        Bytes b;
        CBinaerSchreiber s(b);
        s.I16(1);
        SchreibeDateiAtomar(Pos(name) + "LASTD", b);
    }

    // Starts the editor on the position as the shell does (a program run:
    // the tables start empty), with an optional third field.
    bool Starte(const std::string& name = "P", const std::string& dritterTeil = "")
    {
        AllesZuruecksetzen();
        last::Programmverzeichnis = arbeit;
        const auto ende = last::InitApplication("." + name + " @" + daten + dritterTeil);
        return !ende.has_value();
    }

    // Sets the current case's number and code as the save command does.
    static void SetzeNummer(int n)
    {
        last::Lastfallkopf.LFNr = static_cast<std::int16_t>(n);
        last::Lastfallkopf.LFKennung = "0" + std::to_string(n);
    }

    CTempVerzeichnis temp;
    CPlattformFuerTest plattform{"TEXPA"};
    std::string arbeit;
    std::string daten;
};
