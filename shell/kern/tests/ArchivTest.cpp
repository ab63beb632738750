// Archives, TTABLE and duplicates: byte-exact copies, the protocol record,
// an existing target, a folder in the way.

#include "Shelltest.h"

#include "Archiv.h"
#include "FesteUhr.h"

#include <cstdlib>
#include <ctime>

using namespace zel;

namespace {

// Fixture that builds the source position WAND1 under a fixed clock, so that time stamps and
// directory contents can be compared exactly. The tests set prepared answers in
// plattform.antworten, then read the messages from plattform.meldungen and the program starts from
// starter.starts.
class ArchivTest : public CShellTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first. The zone is set to UTC because k_Zeit is the fixed clock's
        // local time read as UTC; tzset makes the C library take over the changed variable.
        CShellTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // WAND1 with a mesh and the echoes; ECHO_G holds a line of 300 characters.
    std::string Wand1(bool mitEchoG = true)
    {
        const std::string v = daten + "ZOZEVAVWAND1/";
        // 3 by 2 elements give 4 x 3 = 12 nodes and 6 elements, the counts named in the messages
        // about an incomplete mesh.
        CPositionsbau::Rechtecknetz(3, 2, 3.0, 2.0, 3e7, 0.2, 0.25).Schreibe(v);
        if (mitEchoG)
            Schreibe(v + "ECHO_G.WAND1", "GEOMETRIE\r\n" + std::string(300, 'x') + "\r\nENDE\r\n");
        // The lone byte 0x8E isn't valid UTF-8, so a copy that converted the text would show up in
        // the comparisons.
        Schreibe(v + "ECHO_L.WAND1", "LASTF\x8E" "LLE\r\n");
        Aktuell("WAND1", daten);
        return v;
    }
    CFesteUhr uhr{SOrtszeit{2026, 12, 17, 10, 0, 0, 4}};
    static constexpr std::uint32_t k_Zeit = 1797501600U;  // 2026-12-17 10:00:00 UTC
};

TEST_F(ArchivTest, ProtokollsatzHat92Bytes)
{
    Protokollsatz s;
    s.zeit = 0xF0000000U;  // after 2038: unsigned
    // 90 characters are more than the text field takes: 83 stay and byte 91 is the closing zero,
    // which makes 4 + 4 + 84 = 92 bytes.
    s.text = std::string(90, 'T');
    const std::string b = Protokollbytes(s);
    ASSERT_EQ(b.size(), 92U);
    // The time is stored little-endian, so its highest byte stands at index 3.
    EXPECT_EQ(static_cast<unsigned char>(b[3]), 0xF0);
    EXPECT_EQ(b.substr(4, 4), std::string(4, '\0'));
    EXPECT_EQ(b.substr(8, 83), std::string(83, 'T'));
    EXPECT_EQ(b[91], '\0');
}

TEST_F(ArchivTest, DuplizierenKopiertEchosUndNetz)
{
    const std::string quelle = Wand1();
    ASSERT_TRUE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A"));
    const std::string ziel = daten + "ZOZEVAVWAND1A/";
    // The complete listing is compared, so an extra file fails the test just as a missing one
    // does. The echoes change their names on the way: ECHO_G becomes ACADGEO and ECHO_L becomes
    // ACADLAST, both with the new suffix.
    EXPECT_EQ(Baum(ziel), (std::set<std::string>{"ACADGEO.WAND1A", "ACADLAST.WAND1A", "KNOTEN1", "ELEMENTE1",
                                                 "TTABLE"}));
    EXPECT_EQ(Text(ziel + "ACADGEO.WAND1A"), Text(quelle + "ECHO_G.WAND1"));
    EXPECT_EQ(Text(ziel + "ACADLAST.WAND1A"), Text(quelle + "ECHO_L.WAND1"));
    EXPECT_EQ(Text(ziel + "KNOTEN1"), Text(quelle + "KNOTEN1"));
    EXPECT_EQ(Text(ziel + "ELEMENTE1"), Text(quelle + "ELEMENTE1"));
    const std::string ttable = Text(ziel + "TTABLE");
    ASSERT_EQ(ttable.size(), 92U);
    const auto saetze = LeseProtokoll(ziel);
    ASSERT_EQ(saetze.size(), 1U);
    EXPECT_EQ(saetze[0].zeit, k_Zeit);
    EXPECT_EQ(saetze[0].zweitesWort, 0);
    EXPECT_EQ(saetze[0].text, "Platte dupliziert (Original Pos. WAND1)");
    // The copy becomes the current position: the shell state and the first line of LISTEP carry
    // its name, and one program is started with its suffix.
    EXPECT_EQ(Ext(), Zustandsbild(".WAND1A"));
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP").substr(0, 7), "WAND1A\n");
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl.argumente[0], ".WAND1A");
}

TEST_F(ArchivTest, DasNetzKommtAusDenDateienDerQuelle)
{
    // KNOTEN1 holds one record more than PARAMETER counts: only the counted
    // records are copied
    const std::string quelle = Wand1();
    Bytes k;
    LeseDatei(quelle + "KNOTEN1", k);
    const std::size_t gezaehlt = k.size();
    // 32 bytes are one node record, so the file now holds 13 records while PARAMETER still counts
    // 12.
    k.resize(k.size() + 32, 7);
    ASSERT_TRUE(SchreibeDateiAtomar(quelle + "KNOTEN1", k));
    ASSERT_TRUE(Dupliziere(Positionsverzeichnis, "WAND1", "KOPIE"));
    EXPECT_EQ(Text(daten + "ZOZEVAVKOPIE/KNOTEN1").size(), gezaehlt);
}

// A mesh the source's files do not hold whole, as PARAMETER counts it: the
// duplicate is refused with a message naming the file before anything is
// made, and the position stays the source.
TEST_F(ArchivTest, UnvollstaendigesNetzWirdNichtDupliziert)
{
    // KNOTEN1 needs 12 x 32 = 384 bytes, so 11 x 32 is one node short. ELEMENTE1 needs 6 x 704 =
    // 4224 bytes, and 5 x 704 + 703 = 4223 is a single byte short.
    const struct {
        const char* datei;
        std::size_t laenge;  // bytes kept of the file; npos: removed
        const char* grund;
    } faelle[] = {
        {"KNOTEN1", 11 * 32, "KNOTEN1 enthält nicht die 12 Knoten, die PARAMETER angibt."},
        {"KNOTEN1", std::string::npos, "KNOTEN1 enthält nicht die 12 Knoten, die PARAMETER angibt."},
        {"ELEMENTE1", 5 * 704 + 703, "ELEMENTE1 enthält nicht die 6 Elemente, die PARAMETER angibt."},
        {"PARAMETER", 7, "PARAMETER ist unvollständig."},
    };
    for (const auto& f : faelle) {
        // Each case writes the source anew, which undoes the damage of the case before; the
        // messages are cleared because exactly one is expected below.
        const std::string quelle = Wand1();
        plattform.meldungen.clear();
        Bytes b;
        LeseDatei(quelle + f.datei, b);
        if (f.laenge == std::string::npos) {
            ASSERT_TRUE(EntferneDatei(quelle + f.datei));
        } else {
            b.resize(f.laenge);
            ASSERT_TRUE(SchreibeDateiAtomar(quelle + f.datei, b));
        }
        // Taken after the damage is done, so an equal tree afterwards shows that the refusal left
        // no new folder or file behind.
        const auto vorher = Baum(daten);
        EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A")) << f.datei;
        EXPECT_EQ(Baum(daten), vorher) << f.datei;
        ASSERT_EQ(plattform.meldungen.size(), 1U) << f.datei;
        EXPECT_EQ(plattform.meldungen[0].text, std::string("Das Netz der Position WAND1 ist unvollständig:\n") +
                                                   f.grund + "\nDie Position kann nicht dupliziert werden!");
        EXPECT_EQ(PositionName, "WAND1");
        EXPECT_EQ(Ext(), Zustandsbild(".WAND1"));
        EXPECT_TRUE(starter.starts.empty());
    }
}

TEST_F(ArchivTest, OhneEchoGNurLastenUndProtokoll)
{
    Wand1(false);
    ASSERT_TRUE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A"));
    // The source still has KNOTEN1 and ELEMENTE1; without ECHO_G they are not copied either, and
    // the duplicate succeeds all the same.
    EXPECT_EQ(Baum(daten + "ZOZEVAVWAND1A/"), (std::set<std::string>{"ACADLAST.WAND1A", "TTABLE"}));
}

TEST_F(ArchivTest, AdaptivVerfeinertWirdNichtDupliziert)
{
    const std::string v = Wand1();
    // The file ASTUFEN is what makes the position count as refined. DuplizierenVerweigert shows
    // the message itself and returns true for a refusal.
    Schreibe(v + "ASTUFEN", "1");
    EXPECT_TRUE(DuplizierenVerweigert());
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Ein adaptiv verfeinertes Netz\nkann nicht dupliziert werden!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Q");
}

TEST_F(ArchivTest, BestehendesZielFragt)
{
    Wand1();
    const std::string ziel = daten + "ZOZEVAVWAND1A/";
    ErzeugeVerzeichnis(ziel);
    Schreibe(ziel + "ALT", "bleibt");
    // Answers the overwrite question. No has to leave the target with its old file only, the
    // source current and nothing started.
    plattform.antworten = {Antwort::Nein};
    EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A"));
    EXPECT_EQ(Baum(ziel), (std::set<std::string>{"ALT"}));
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Position WAND1A gibt es schon. Soll sie überschrieben werden?");
    EXPECT_EQ(plattform.meldungen[0].titel, "Achtung");
    EXPECT_EQ(plattform.meldungen[0].vorgabe, Antwort::Nein);
    EXPECT_EQ(PositionName, "WAND1");
    EXPECT_TRUE(starter.starts.empty());

    plattform.antworten = {Antwort::Ja};
    ASSERT_TRUE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A"));
    // Overwriting doesn't empty the target folder: a file that isn't part of the copy survives
    // beside the new ones.
    EXPECT_EQ(Baum(ziel).count("ALT"), 1U);
    EXPECT_EQ(Baum(ziel).count("KNOTEN1"), 1U);
}

TEST_F(ArchivTest, EinOrdnerImWegHaeltAn)
{
    Wand1();
    const std::string ziel = daten + "ZOZEVAVWAND1A/";
    // A folder bearing the name of a file to be copied blocks that file. The target exists because
    // of it, so the overwrite question comes first and the failure is the second message.
    ErzeugeVerzeichnis(ziel + "KNOTEN1");
    plattform.antworten = {Antwort::Ja};
    EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "WAND1", "WAND1A"));
    ASSERT_EQ(plattform.meldungen.size(), 2U);
    EXPECT_EQ(plattform.meldungen[1].text, "Die Datei " + ziel + "KNOTEN1 kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[1].titel, "Fehler");
    // Baum lists a folder with a slash at its end. No other entry is there, so the stop left no
    // partial copy in the target.
    EXPECT_EQ(Baum(ziel), (std::set<std::string>{"KNOTEN1/"}));
    EXPECT_TRUE(starter.starts.empty());

    // a file where the new position's folder should be
    Schreibe(daten + "ZOZEVAVDATEI", "x");
    // back() picks the newest message, since those of the first half are still recorded.
    EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "WAND1", "DATEI"));
    EXPECT_EQ(plattform.meldungen.back().text, "Die Datei " + daten + "ZOZEVAVDATEI kann nicht angelegt werden.");
}

TEST_F(ArchivTest, SpeichernUndLaden)
{
    const std::string quelle = Wand1();
    Schreibe(quelle + "ECHO_S.WAND1", "PUNKTE\n");
    const std::string archiv = daten + "ARCHIV";
    ErzeugeVerzeichnis(archiv);
    const auto zeilen = SaveInputSet(archiv);
    ASSERT_EQ(zeilen.size(), 3U);
    // The archive folder was passed without a final slash, yet the target path has one between
    // folder and name.
    EXPECT_EQ(zeilen[0], quelle + "ECHO_G.WAND1  --->  " + archiv + "/ACADGEO.WAND1");
    EXPECT_EQ(Text(archiv + "/ACADGEO.WAND1"), Text(quelle + "ECHO_G.WAND1"));
    EXPECT_EQ(Text(archiv + "/ACADPKT.WAND1"), "PUNKTE\n");
    auto saetze = LeseProtokoll(quelle);
    ASSERT_EQ(saetze.size(), 1U);
    // A protocol text holds 83 characters, so the expected text, whose path may be long, is cut to
    // the same length.
    EXPECT_EQ(saetze[0].text, ("Platte in Datei " + archiv + "/ACADGEO.WAND1 gespeichert.").substr(0, 83));

    // The path of a single file is enough to find the set: the position name comes from its
    // suffix. LadeArchiv then stores the files under the second name, WAND2.
    const auto wahl = ArchivAusPfad(archiv + "/ACADGEO.WAND1");
    ASSERT_TRUE(wahl.has_value());
    EXPECT_EQ(wahl->name, "WAND1");
    const auto geladen = LadeArchiv(*wahl, "WAND2");
    ASSERT_TRUE(geladen.has_value());
    ASSERT_EQ(geladen->size(), 7U);
    EXPECT_EQ((*geladen)[3], " ");
    const std::string neu = daten + "ZOZEVAVWAND2/";
    EXPECT_EQ(Baum(neu), (std::set<std::string>{"ACADGEO.WAND2", "ACADLAST.WAND2", "ACADPKT.WAND2", "TTABLE"}));
    EXPECT_EQ(Text(neu + "ACADLAST.WAND2"), "LASTF\x8E" "LLE\r\n");
    saetze = LeseProtokoll(neu);
    ASSERT_EQ(saetze.size(), 1U);
    EXPECT_EQ(saetze[0].text, ("Platte aus Datei " + archiv + "/ACADGEO.WAND1 eingelesen.").substr(0, 83));
    // The folder last loaded from is remembered, with its final slash.
    EXPECT_EQ(LeseLadepfad(), archiv + "/");
    // Loading and starting are separate calls; after both, WAND2 is current and exactly one start
    // is recorded.
    GeladenePositionStarten("WAND2");
    EXPECT_EQ(Ext(), Zustandsbild(".WAND2"));
    ASSERT_EQ(starter.starts.size(), 1U);
}

TEST_F(ArchivTest, SpeichernInEinenGesperrtenZielnamen)
{
    const std::string quelle = Wand1();
    const std::string archiv = daten + "ARCHIV/";
    // The folder blocks the target name of ECHO_G. Saving then returns no lines at all, not even
    // for ECHO_L, whose target is free, and the source's protocol gets no record.
    ErzeugeVerzeichnis(archiv + "ACADGEO.WAND1");
    const auto zeilen = SaveInputSet(archiv);
    EXPECT_TRUE(zeilen.empty());
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + archiv + "ACADGEO.WAND1 kann nicht angelegt werden.");
    EXPECT_TRUE(LeseProtokoll(quelle).empty());
}

} // namespace
