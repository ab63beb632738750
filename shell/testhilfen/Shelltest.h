#pragma once
// Set-up of the shell's tests: a temporary program folder and data path, a
// recording platform and starter, the drawing library in the shell's variant,
// and the shell's state reset before and after.

#include "Planansicht.h"
#include "AufzeichnenderStarter.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Befehle.h"
#include "Programmstart.h"
#include "Testposition.h"
#include "Weltzustand.h"
#include "Shellzustand.h"
#include "Zustandsdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

class CShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zel::ZustandZuruecksetzen();
        ZeichnungZuruecksetzen();
        zel::WaehleShellVariante();
        zel::SetzeProgrammverzeichnis(prog.Pfad());
        daten = datenordner.Pfad();
    }
    void TearDown() override
    {
        zel::ZustandZuruecksetzen();
        ZeichnungZuruecksetzen();
    }
    static std::string Text(const std::string& pfad)
    {
        Bytes b;
        LeseDatei(pfad, b);
        return std::string(b.begin(), b.end());
    }
    static void Schreibe(const std::string& pfad, const std::string& text)
    {
        ASSERT_TRUE(SchreibeDateiAtomar(pfad, text));
    }
    // Every file and folder below the path, relative, folders with "/".
    static std::set<std::string> Baum(const std::string& wurzel)
    {
        std::set<std::string> b;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
            std::string r = std::filesystem::relative(e.path(), wurzel).string();
            if (e.is_directory())
                r += "/";
            b.insert(r);
        }
        return b;
    }
    std::string Ext() const { return Text(prog.Pfad() + "EXT"); }
    std::string Dpfad() const { return Text(prog.Pfad() + "DPFAD"); }
    // Makes the position current in the state files and in memory.
    void Aktuell(const std::string& name, const std::string& datenpfad)
    {
        SchreibeDateiAtomar(prog.Pfad() + "EXT", Zustandsbild("." + name));
        SchreibeDateiAtomar(prog.Pfad() + "DPFAD", Zustandsbild(datenpfad));
        zel::LesePosition();
        zel::LesePositionsdaten();
    }
    // The position written into its folder ZOZEVAV<name>/ below the data
    // path and made current; returns the folder.
    std::string Position(const CPositionsbau& p, const std::string& name)
    {
        const std::string v = daten + "ZOZEVAV" + name + "/";
        p.Schreibe(v);
        Aktuell(name, daten);
        return v;
    }
    // An empty folder ZOZEVAV<name>/ below the data path made the current
    // position; returns the folder.
    std::string LeerePosition(const std::string& name)
    {
        const std::string v = daten + "ZOZEVAV" + name + "/";
        std::filesystem::create_directories(v);
        Aktuell(name, daten);
        return v;
    }
    // A 16-bit word as the two bytes of a file, low byte first.
    static std::string Int16(int w) { return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)}; }
    static std::string Int16s(std::initializer_list<int> w)
    {
        std::string s;
        for (int x : w)
            s += Int16(x);
        return s;
    }
    // The numbers of a record's bytes at offset o, little-endian.
    static std::int16_t I16(const Bytes& b, std::size_t o) { return CBinaerLeser(b.data() + o, 2).I16(); }
    static float F32(const Bytes& b, std::size_t o) { return CBinaerLeser(b.data() + o, 4).F32(); }
    static double F64(const Bytes& b, std::size_t o) { return CBinaerLeser(b.data() + o, 8).F64(); }

    CTempVerzeichnis prog;
    CTempVerzeichnis datenordner;
    std::string daten;
    CPlattformFuerTest plattform{"Q"};
    CAufzeichnenderStarter starter;
};
