// The settings records byte by byte, the control sequences both ways, the
// text settings files.

#include "Shelltest.h"

#include "Shelleinstellungen.h"

#include <cstring>

using namespace zel;

namespace {

class EinstellungenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        EinstellungenZuruecksetzen();
    }
    Bytes Datei(const char* name) const
    {
        Bytes b;
        LeseDatei(prog.Pfad() + name, b);
        return b;
    }
    static std::int16_t I16(const Bytes& b, std::size_t o)
    {
        return static_cast<std::int16_t>(b[o] | (b[o + 1] << 8));
    }
    static double F64(const Bytes& b, std::size_t o)
    {
        double d;
        std::memcpy(&d, b.data() + o, 8);
        return d;
    }
    static float F32(const Bytes& b, std::size_t o)
    {
        float f;
        std::memcpy(&f, b.data() + o, 4);
        return f;
    }
};

TEST_F(EinstellungenTest, PscalaDerVorgabeFeldFuerFeld)
{
    ASSERT_TRUE(SchreibePscala(Plotskalierung{}));
    const Bytes b = Datei("PSCALA");
    ASSERT_EQ(b.size(), 100U);
    EXPECT_EQ(I16(b, 0), 4);
    EXPECT_EQ(I16(b, 2), 1);
    EXPECT_EQ(I16(b, 4), 2);
    const std::int16_t rahmen[24] = {-22190, -15120, -6875, 170,    603,    0, 22190, 15120,
                                     6875,   15370,  10603, 0,      -15740, -10760, -10875, 602,
                                     521,    0,      15740, 10760,  10875,  10602, 7721,   0};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(I16(b, 6 + 2 * i), rahmen[i]) << i;
    EXPECT_EQ(F64(b, 56), 0.1);
    EXPECT_EQ(F64(b, 64), 1.0);
    EXPECT_EQ(F64(b, 72), 1.0);
    EXPECT_EQ(F64(b, 80), 1.0);
    EXPECT_EQ(I16(b, 88), 1);
    EXPECT_EQ(F32(b, 92), 1.0F);
    for (std::size_t o : {54U, 55U, 90U, 91U, 96U, 97U, 98U, 99U})
        EXPECT_EQ(b[o], 0) << o;
}

TEST_F(EinstellungenTest, UnbearbeiteteFelderBleibenWieGelesen)
{
    Bytes b(100);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i + 1);
    Schreibe(prog.Pfad() + "PSCALA", std::string(b.begin(), b.end()));
    Plotskalierung r;
    ASSERT_TRUE(LesePscala(r));
    r.Verkleinerung = 0.5F;
    ASSERT_TRUE(SchreibePscala(r));
    const Bytes n = Datei("PSCALA");
    ASSERT_EQ(n.size(), 100U);
    for (std::size_t i = 0; i < 54; ++i)
        EXPECT_EQ(n[i], b[i]) << i;
    for (std::size_t i = 56; i < 90; ++i)
        EXPECT_EQ(n[i], b[i]) << i;
    EXPECT_EQ(F32(n, 92), 0.5F);
    EXPECT_EQ(n[96], b[96]);
}

TEST_F(EinstellungenTest, KurzeDateiGiltAlsFehlend)
{
    Schreibe(prog.Pfad() + "PSCALA", std::string(99, '\x01'));
    Plotskalierung r;
    EXPECT_FALSE(LesePscala(r));
    EXPECT_EQ(r.Papierformat, 4);
}

TEST_F(EinstellungenTest, GroessenDerSaetze)
{
    EXPECT_TRUE(SchreibePglinfo(Plotumwandlung{}));
    EXPECT_TRUE(SchreibeLasinfo(Druckersteuerung{}));
    EXPECT_TRUE(SchreibePlotinfo(Plotterschnittstelle{}));
    EXPECT_EQ(Datei("PGLINFO").size(), 250U);
    EXPECT_EQ(Datei("LASINFO").size(), 328U);
    const Bytes p = Datei("PLOTINFO");
    ASSERT_EQ(p.size(), 14U);
    EXPECT_EQ(I16(p, 0), 9600);
    EXPECT_EQ(I16(p, 2), 1);
    EXPECT_EQ(I16(p, 4), 8);
    EXPECT_EQ(p[6], 'N');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 7)), "COM1");
}

TEST_F(EinstellungenTest, PglinfoDurchProgrammAnSeinenStellen)
{
    Plotumwandlung r;
    SetzeUmwandlungDurchProgramm(r, "/FL /M0.9 /D+W");
    ASSERT_TRUE(SchreibePglinfo(r));
    const Bytes b = Datei("PGLINFO");
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(I16(b, 2), 1);
    EXPECT_EQ(I16(b, 4), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 6)), prog.Pfad());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 87)), "/FL /M0.9 /D+W");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 168)), "/FV");
}

TEST_F(EinstellungenTest, Plotmedium)
{
    EXPECT_EQ(LesePlotmedium(), 1);
    Schreibe(prog.Pfad() + "PMEDIUM", std::string(2, '\0'));
    EXPECT_EQ(LesePlotmedium(), 2);
    ASSERT_TRUE(SchreibePlotmedium(1));
    EXPECT_EQ(LesePlotmedium(), 1);
}

struct SSequenzfall {
    const char* text;
    std::string bytes;
};

TEST_F(EinstellungenTest, SteuersequenzenGeparst)
{
    const SSequenzfall faelle[] = {
        {"#27 + % + 0 + B + ;", std::string("\x1b%0B;")},
        {"#27 + % + 0 + A + ; + #27+ % + E + #12", std::string("\x1b%0A;\x1b%E\x0c")},
        {"#28 + A + b + ;", std::string("\x1c" "Ab;")},
        {"E + X + #12", std::string("EX\x0c")},
        {"#27 + #13 + GL", std::string("\x1b\x0dGL")},
        {"#27abc", std::string("\x1b")},   // the leading digits count
        {"#x", std::string()},             // no digits: code 0 ends the sequence
        {"A + #0 + B", std::string("A")},  // a code 0 ends it
        {"#256 + #283", std::string()},  // low 8 bits: 256 is 0 and ends it
        {"#283 + #256", std::string("\x1b")},
        {"#32 + #43 + #35", std::string(" +#")},
        {"a|b", std::string("ab")},        // 124 and above are dropped
    };
    for (const auto& f : faelle) {
        const auto r = ParseSteuersequenz(f.text);
        ASSERT_TRUE(r.has_value()) << f.text;
        EXPECT_EQ(*r, f.bytes) << f.text;
    }
    // a code longer than any buffer: its whole run is the code
    const auto lang = ParseSteuersequenz("#65" + std::string(200, 'x') + " B");
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ(*lang, "AB");
}

TEST_F(EinstellungenTest, SequenzUeber80BytesWirdAbgelehnt)
{
    EXPECT_EQ(ParseSteuersequenz(std::string(80, 'A'))->size(), 80U);
    EXPECT_FALSE(ParseSteuersequenz(std::string(81, 'A')).has_value());
    std::string codes;
    for (int i = 0; i < 81; ++i)
        codes += "#27 + ";
    EXPECT_FALSE(ParseSteuersequenz(codes).has_value());
}

TEST_F(EinstellungenTest, GezeigteSequenzParstZurueck)
{
    EXPECT_EQ(ZeigeSteuersequenz("A +#"), "A + #32 + #43 + #35");
    EXPECT_EQ(ZeigeSteuersequenz("\x1b%0B;"), "#27 + % + 0 + B + ;");
    std::string alle;
    for (int c = 1; c < 256; ++c)
        alle.push_back(static_cast<char>(c));
    for (std::size_t a = 0; a < alle.size(); a += 80) {
        const std::string teil = alle.substr(a, 80);
        EXPECT_EQ(ParseSteuersequenz(ZeigeSteuersequenz(teil)), teil) << a;
    }
}

TEST_F(EinstellungenTest, Atoi)
{
    EXPECT_EQ(Atoi("  -12x"), -12);
    EXPECT_EQ(Atoi("x12"), 0);
    EXPECT_EQ(Atoi16("65537"), 1);
    EXPECT_EQ(Atoi16("3"), 3);
}

TEST_F(EinstellungenTest, Drucker1IniVorgabeUndZeilen)
{
    ASSERT_TRUE(SchreibeDrucker1Ini(LeseDrucker1Ini()));
    EXPECT_EQ(Text(prog.Pfad() + "DRUCKER1.INI"), "Courier New\n10\n20\n10\n");
    Schreibe(prog.Pfad() + "DRUCKER1.INI", "Sch\xf6ne Schrift mit langem Namen " + std::string(80, 'y') +
                                                 "  \r\n 12 pt\r\n25\n5");
    const auto e = LeseDrucker1Ini();
    EXPECT_EQ(e.Schrift, "Schöne Schrift mit langem Namen " + std::string(80, 'y'));
    EXPECT_EQ(e.Groesse, "12");
    EXPECT_EQ(e.LinkerRand, "25");
    EXPECT_EQ(e.ObererRand, "5");
}

TEST_F(EinstellungenTest, KopfzeilenGanzUndInCp1252)
{
    Kopfzeilen k;
    k.Anzahl = 3;
    k.Zeile1 = "Büro " + std::string(300, 'k');
    k.Zeile2 = "Zweite";
    ASSERT_TRUE(SchreibeKopfzeilen(k));
    EXPECT_EQ(Text(prog.Pfad() + "INC1"), "B\xfcro " + std::string(300, 'k'));
    EXPECT_EQ(Text(prog.Pfad() + "IDZ"), std::string("\x03\x00", 2));
    const auto n = LeseKopfzeilen();
    EXPECT_EQ(n.Anzahl, 3);
    EXPECT_EQ(n.Zeile1, k.Zeile1);
    EXPECT_EQ(n.Zeile2, "Zweite");
}

TEST_F(EinstellungenTest, Wdev)
{
    auto g = LeseWdev();
    EXPECT_EQ(g.Breite, 640);
    EXPECT_EQ(g.Hoehe, 480);
    ASSERT_TRUE(SchreibeWdev({800, 600}));
    EXPECT_EQ(Text(prog.Pfad() + "WDEV"), "800\n600\n");
    Schreibe(prog.Pfad() + "WDEV", "1024\r\nabc\r\n");
    g = LeseWdev();
    EXPECT_EQ(g.Breite, 1024);
    EXPECT_EQ(g.Hoehe, 480);
}

TEST_F(EinstellungenTest, BlockierteDateiWirdNichtGeschrieben)
{
    std::filesystem::create_directory(prog.Pfad() + "PSCALA");
    EXPECT_FALSE(SchreibePscala(Plotskalierung{}));
    EXPECT_TRUE(std::filesystem::is_directory(prog.Pfad() + "PSCALA"));
}

} // namespace
