// The screen size of WDEV as the editors read it, and the one check of a
// size that the shell's reader shares; the data path of DPFAD as every
// program reads it.

#include "BinaerIO.h"
#include "Testposition.h"
#include "Zustandsdateien.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A size is a whole number from 0 to 2147483647 pixels: no window is
// negative, and the shell's dialog, which takes digits only, never writes a
// sign.
TEST(Zustandsdateien, WdevGroesse)
{
    struct SFall {
        const char* text;
        int basis;
        bool brauchbar;
        std::int32_t wert;
        std::size_t gelesen;  // characters read
    } faelle[] = {
        {"640", 10, true, 640, 3},
        {"  \n 480\n", 10, true, 480, 7},
        {"0", 10, true, 0, 1},
        {"2147483647", 10, true, 2147483647, 10},
        {"+12", 10, true, 12, 3},
        {"0x10", 0, true, 16, 4},
        {"010", 0, true, 8, 3},
        {"010", 10, true, 10, 3},
        {"-1", 10, false, 0, 2},
        {"-0x10", 0, false, 0, 5},
        {"-2147483647", 10, false, 0, 11},
        {"2147483648", 10, false, 0, 10},
        {"99999999999999999999", 10, false, 0, 20},
        {"nan", 10, false, 0, 0},
        {"", 10, false, 0, 0},
        {"x12", 10, false, 0, 0},
    };
    for (const SFall& f : faelle) {
        const char* p = f.text;
        const auto w = LeseWdevGroesse(p, f.basis);
        EXPECT_EQ(w.has_value(), f.brauchbar) << f.text;
        if (w && f.brauchbar) {
            EXPECT_EQ(*w, f.wert) << f.text;
        }
        EXPECT_EQ(static_cast<std::size_t>(p - f.text), f.gelesen) << f.text;
    }
}

// The editors' reader: both sizes or neither, each as the check above says.
TEST(Zustandsdateien, WdevDerEditoren)
{
    CTempVerzeichnis t;
    struct SFall {
        const char* inhalt;  // nullptr: no WDEV
        bool gelesen;
        std::int32_t breite, hoehe;
    } faelle[] = {
        {nullptr, false, 1, 2},
        {"1024\n768\n", true, 1024, 768},
        {"0 0", true, 0, 0},
        {"2147483647\r\n2147483647\r\n", true, 2147483647, 2147483647},
        {"-1024\n768\n", false, 1, 2},
        {"1024\n-768\n", false, 1, 2},
        {"-2147483647\n-1\n", false, 1, 2},
        {"2147483648\n768\n", false, 1, 2},
        {"1024\nnan\n", false, 1, 2},
        {"1024\n", false, 1, 2},
    };
    for (const SFall& f : faelle) {
        std::remove((t.Pfad() + "WDEV").c_str());
        if (f.inhalt) {
            ASSERT_TRUE(SchreibeDateiAtomar(t.Pfad() + "WDEV", std::string(f.inhalt)));
        }
        std::int32_t breite = 1;
        std::int32_t hoehe = 2;
        EXPECT_EQ(LeseWdev(t.Pfad(), breite, hoehe), f.gelesen) << (f.inhalt ? f.inhalt : "(keine Datei)");
        EXPECT_EQ(breite, f.breite) << (f.inhalt ? f.inhalt : "(keine Datei)");
        EXPECT_EQ(hoehe, f.hoehe) << (f.inhalt ? f.inhalt : "(keine Datei)");
    }
}

// DPFAD's path gets its closing "/" as a command line's does, and is checked
// with it: 80 bytes without it are 81 and refused, never cut.
TEST(Zustandsdateien, DpfadMitSchraegstrich)
{
    CTempVerzeichnis t;
    const std::string p79(79, 'p');
    const struct {
        std::string inhalt;
        std::optional<std::string> pfad;
    } faelle[] = {
        {"/daten/", std::string("/daten/")},
        {"/daten", std::string("/daten/")},
        {"/" + p79.substr(1) + "/", "/" + p79.substr(1) + "/"},  // 80 bytes with "/"
        {"/" + p79.substr(1), "/" + p79.substr(1) + "/"},        // 80 with the added "/"
        {"/" + p79, std::nullopt},                               // 81 with it
        {"/da@ten", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        ASSERT_TRUE(SchreibeDpfad(t.Pfad(), f.inhalt));
        EXPECT_EQ(LeseDpfad(t.Pfad()), f.pfad);
    }
}

} // namespace
