// Writing several files that belong together: all or none.
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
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

TEST(BinaerIO, EinFehlgeschlagenesSchreibenHinterlaesstDateiUndGrund)
{
    // The latest failed write in this thread, with the system's reason: a
    // folder where the file goes, a missing folder, a group blocked by a
    // folder. A successful write keeps the record; forgetting clears it.
    CTempVerzeichnis temp;
    const std::string ordner = temp.Pfad() + "O";
    const std::string fehlt = temp.Pfad() + "FEHLT/A";
    const std::string a = temp.Pfad() + "A";
    ASSERT_EQ(mkdir(ordner.c_str(), 0755), 0);
    VergissSchreibfehler();
    EXPECT_EQ(LetzterSchreibfehler().fehler, 0);
    EXPECT_EQ(LetzterSchreibfehler().pfad, "");

    struct SFall {
        const char* fall;
        std::function<bool(const std::string&)> schreibe;
        std::string pfad;
        int grund;
    };
    auto einzeln = [](const std::string& p) { return SchreibeDateiAtomar(p, std::string("x")); };
    // The first file of the group could be written; the second fails.
    auto gruppe = [&](const std::string& p) {
        return SchreibeDateienAtomar({{temp.Pfad() + "B", Text("x")}, {p, Text("x")}}) < 0;
    };
    const SFall faelle[] = {
        {"Ordner statt Datei", einzeln, ordner, EISDIR},
        {"Ordner fehlt", einzeln, fehlt, ENOENT},
        {"Gruppe, Ordner statt Datei", gruppe, ordner, EISDIR},
        {"Gruppe, Ordner fehlt", gruppe, fehlt, ENOENT},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        VergissSchreibfehler();
        EXPECT_FALSE(f.schreibe(f.pfad));
        EXPECT_EQ(LetzterSchreibfehler().pfad, f.pfad);
        EXPECT_EQ(LetzterSchreibfehler().fehler, f.grund);
        EXPECT_TRUE(einzeln(a));
        EXPECT_EQ(LetzterSchreibfehler().pfad, f.pfad);
    }
    VergissSchreibfehler();
    EXPECT_EQ(LetzterSchreibfehler().fehler, 0);
    EXPECT_EQ(LetzterSchreibfehler().pfad, "");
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
