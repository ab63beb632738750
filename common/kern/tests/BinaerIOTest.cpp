// Writing several files that belong together: all or none.
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

std::string Inhalt(const std::string& pfad)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return "<fehlt>";
    return std::string(b.begin(), b.end());
}

TEST(BinaerIO, MehrereDateienWerdenGemeinsamErsetzt)
{
    CTempVerzeichnis temp;
    const std::string a = temp.Pfad() + "A";
    const std::string b = temp.Pfad() + "B";
    ASSERT_TRUE(SchreibeDateiAtomar(a, std::string("alt")));
    EXPECT_EQ(SchreibeDateienAtomar({{a, Text("neu A")}, {b, Text("neu B")}}), -1);
    EXPECT_EQ(Inhalt(a), "neu A");
    EXPECT_EQ(Inhalt(b), "neu B");
    EXPECT_FALSE(DateiVorhanden(a + ".neu~"));
}

TEST(BinaerIO, EineBlockierteDateiLaesstAlleAltenStehen)
{
    // A folder where the second file should go: the first file is not
    // replaced either, and no temporary file stays behind.
    CTempVerzeichnis temp;
    const std::string a = temp.Pfad() + "A";
    const std::string b = temp.Pfad() + "B";
    const std::string c = temp.Pfad() + "C";
    ASSERT_TRUE(SchreibeDateiAtomar(a, std::string("alt")));
    ASSERT_EQ(mkdir(b.c_str(), 0755), 0);
    EXPECT_EQ(SchreibeDateienAtomar({{a, Text("neu A")}, {b, Text("neu B")}, {c, Text("neu C")}}), 1);
    EXPECT_EQ(Inhalt(a), "alt");
    EXPECT_EQ(Inhalt(c), "<fehlt>");
    EXPECT_FALSE(DateiVorhanden(a + ".neu~"));
    EXPECT_FALSE(DateiVorhanden(c + ".neu~"));
}

TEST(BinaerIO, EntferntNurDateien)
{
    CTempVerzeichnis temp;
    const std::string a = temp.Pfad() + "A";
    const std::string ordner = temp.Pfad() + "O";
    ASSERT_TRUE(SchreibeDateiAtomar(a, std::string("x")));
    ASSERT_EQ(mkdir(ordner.c_str(), 0755), 0);
    EXPECT_TRUE(EntferneDatei(a));
    EXPECT_FALSE(DateiVorhanden(a));
    EXPECT_TRUE(EntferneDatei(a));  // nothing left to remove
    EXPECT_FALSE(EntferneDatei(ordner));
    struct stat st {};
    EXPECT_EQ(stat(ordner.c_str(), &st), 0);
}

TEST(Dateinamen, EchoTraegtDenPositionsnamen)
{
    EXPECT_EQ(Dateiname(Datei::EchoG, ".WAND1"), "ECHO_G.WAND1");
}

} // namespace
