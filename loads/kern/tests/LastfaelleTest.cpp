// Deleting marked load cases, clearing the current case, and taking over
// the loads of another case.
#include "Lasttesthilfen.h"

#include <ostream>

#include "Lastfaelle.h"
#include "Speichern.h"

#include <sys/stat.h>

using namespace last;

namespace {

// Deletes, clears and takes over load cases in a position directory and checks the outcome in
// three places: the global tables, the files written, and the messages collected in plattform. The
// constructor writes a position and starts the program on it, and each test then builds its cases
// through the helpers. Current case, directory and source position are all globals, so the last
// case stored or cleared is the one a later call works on. Take-over tests therefore store the
// source case first and the target case last.
class LastfaelleTest : public LastTest {
protected:
    LastfaelleTest()
    {
        SchreibePosition(PositionP());
        EXPECT_TRUE(Starte());
    }

    // Sets only the number and the title. Loads still in the tables from an earlier call are
    // stored again under n, so callers that want an empty case call LoescheLastfall first. The
    // tests expect 1 as the result of a successful save.
    int Speichere(int n, const std::string& titel)
    {
        SetzeNummer(n);
        Lastfallkopf.Titel = titel;
        return SpeichereLastfall();
    }

    void Markiere(std::initializer_list<int> marken)
    {
        // LFDEL.P holds one 16-bit mark per entry of the case directory: 1 keeps the case, 0
        // deletes it. With cases 1 and 2 stored, {1, 0} deletes case 2.
        Bytes b;
        CBinaerSchreiber s(b);
        for (int m : marken)
            s.I16(static_cast<std::int16_t>(m));
        SchreibeDateiAtomar(Pos() + "LFDEL.P", b);
    }

    // The position a case is taken over from: its directory, suffix and
    // case text.
    static void Quelle(const std::string& verzeichnis, const char* endung, const char* kennung)
    {
        // UebernimmLastfall takes its source from these three globals, not from arguments, so they
        // must be set before it is called. Directory, "02" and ".P" together lead to files such as
        // PL02.P and SOURCE02.P.
        QuellVerzeichnis = verzeichnis;
        QuellEndung = endung;
        QuellKennung = kennung;
    }

    // A case with the given point loads, stored under n.
    void FallMitPunktlasten(int n, int anzahl, const std::string& titel)
    {
        // Clearing first keeps loads of the previously stored case out of this one.
        LoescheLastfall();
        Lastfallkopf.AnzPunktlasten = static_cast<std::int16_t>(anzahl);
        for (int i = 1; i <= anzahl; ++i) {
            // x carries the case number and y the running index, so a test can tell after a
            // take-over where a load came from: x = 2, y = 1 is the first load of case 2.
            Punktlasten[i] = {static_cast<float>(n), static_cast<float>(i), 1.0f, 0.0f};
            Punktlastnamen[i] = titel + std::to_string(i);
        }
        // A failing ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Speichere(n, titel), 1);
    }
};

TEST_F(LastfaelleTest, LoeschenVonDreiUndVierBehaeltEinsUndZwei)
{
    for (int n = 1; n <= 4; ++n) {
        LoescheLastfall();
        Lastfallkopf.AnzPunktlasten = 1;
        ASSERT_EQ(Speichere(n, "Fall " + std::to_string(n)), 1);
    }
    ASSERT_EQ(Speichere(2, "Fall 2"), 1);  // LFGeaendert[2] = 1
    // Each of the four cases gets one calculated flag, in alternating columns. This shows both
    // that the flags of kept cases survive and that those of deleted cases are cleared.
    LFVerzeichnis.AnzSaetze = 2;
    LFVerzeichnis.SatzBerechnet[1][1] = 1;
    LFVerzeichnis.SatzBerechnet[2][2] = 1;
    LFVerzeichnis.SatzBerechnet[3][1] = 1;
    LFVerzeichnis.SatzBerechnet[4][2] = 1;
    Markiere({1, 1, 0, 0});
    LoescheLastfaelle();

    EXPECT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 1);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 2);
    EXPECT_EQ(LFVerzeichnis.LFGeaendert[2], 1);
    EXPECT_EQ(LFVerzeichnis.SatzBerechnet[1][1], 1);
    EXPECT_EQ(LFVerzeichnis.SatzBerechnet[2][2], 1);
    // Slots behind the new end of the list must be zeroed, not just cut off by the smaller AnzLF.
    for (int i : {3, 4}) {
        EXPECT_EQ(LFVerzeichnis.LFNr[i], 0);
        EXPECT_EQ(LFVerzeichnis.LFGeaendert[i], 0);
        EXPECT_EQ(LFVerzeichnis.SatzBerechnet[i][1], 0);
        EXPECT_EQ(LFVerzeichnis.SatzBerechnet[i][2], 0);
    }
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    // Offset 0 is the number of cases. LFNr[i] lies at 22 + 2 * i, so offset 28 is LFNr[3], the
    // first slot that was freed.
    EXPECT_EQ(I16Bei(diary, 0), 2);
    EXPECT_EQ(I16Bei(diary, 28), 0);
    // The marks are used up by the deletion; left in place, they would be applied again to a list
    // that has since closed up.
    EXPECT_FALSE(DateiVorhanden(Pos() + "LFDEL.P"));

    for (int n : {1, 2}) {
        EXPECT_TRUE(DateiVorhanden(Pos() + "PL0" + std::to_string(n) + ".P"));
        EXPECT_TRUE(DateiVorhanden(Pos() + "SOURCE0" + std::to_string(n) + ".P"));
    }
    // Only the header and the SOURCE file of a deleted case go. Its names and the KNOTEN2LF and
    // ELEMENTE2LF files stay on disk.
    for (int n : {3, 4}) {
        const std::string k = std::to_string(n);
        EXPECT_FALSE(DateiVorhanden(Pos() + "PL0" + k + ".P"));
        EXPECT_FALSE(DateiVorhanden(Pos() + "SOURCE0" + k + ".P"));
        EXPECT_TRUE(DateiVorhanden(Pos() + "SOUTXT0" + k + ".P"));
        EXPECT_TRUE(DateiVorhanden(Pos() + "KNOTEN2LF" + k));
        EXPECT_TRUE(DateiVorhanden(Pos() + "ELEMENTE2LF" + k));
    }
    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_NE(d2.find(" Lastfall 1 : Fall 1"), std::string::npos);
    EXPECT_NE(d2.find(" Lastfall 2 : Fall 2"), std::string::npos);
    EXPECT_EQ(d2.find(" Lastfall 3"), std::string::npos);
    EXPECT_EQ(d2.find(" Lastfall 4"), std::string::npos);
    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_NE(echo.find("LF 2\n"), std::string::npos);
    EXPECT_EQ(echo.find("LF 3\n"), std::string::npos);
    EXPECT_EQ(echo.find("Fall 4"), std::string::npos);
    // Both logs hold 16-bit values, low byte first: the count 2, then the case numbers 1 and 2.
    EXPECT_EQ(Inhalt(Pos() + "D2LOGW"), (Bytes{2, 0, 1, 0, 2, 0}));
    EXPECT_EQ(Inhalt(Pos() + "D2LOG"), (Bytes{2, 0, 1, 0, 2, 0}));
}

TEST_F(LastfaelleTest, AlleLoeschenLeertListeUndEcho)
{
    // Stored in descending order, so the list is not built simply by counting up.
    for (int n : {3, 1}) {
        ASSERT_EQ(Speichere(n, "Fall"), 1);
    }
    Markiere({0, 0});
    LoescheLastfaelle();
    EXPECT_EQ(LFVerzeichnis.AnzLF, 0);
    // the separator line in front of the first marker stays
    EXPECT_EQ(Text(Pos() + "D2.TXT"), " " + std::string(74, '-') + "\n");
    // The heading of the echo remains even when no case is left.
    EXPECT_EQ(Text(Pos() + "ECHO_L.P"), "LASTF\x8E" "LLE\n");
    EXPECT_EQ(Inhalt(Pos() + "D2LOGW"), (Bytes{0, 0}));
    EXPECT_EQ(Inhalt(Pos() + "D2LOG"), (Bytes{0, 0}));
}

// A deleted case whose header is damaged loses it all the same: a header
// left behind would list the case again at the next start.
TEST_F(LastfaelleTest, LoeschenEntferntAuchEinenBeschaedigtenKopf)
{
    ASSERT_EQ(Speichere(1, "eins"), 1);
    ASSERT_EQ(Speichere(2, "zwei"), 1);
    Bytes kopf = Inhalt(Pos() + "PL02.P");
    // Ten of the 248 header bytes are left, too few to read the header back. Deletion must
    // therefore not depend on reading it.
    kopf.resize(10);
    SchreibeDateiAtomar(Pos() + "PL02.P", kopf);
    Markiere({1, 0});
    LoescheLastfaelle();
    EXPECT_FALSE(DateiVorhanden(Pos() + "PL02.P"));
    // The restart is the real check: it must find one case and raise no message about a damaged
    // file.
    ASSERT_TRUE(Starte());
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(LFVerzeichnis.AnzLF, 1);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 1);
}

TEST_F(LastfaelleTest, OhneLfdelGeschiehtNichts)
{
    ASSERT_EQ(Speichere(1, "Fall"), 1);
    // The directory file is compared byte for byte, so a change to any field would show, not only
    // one to the number of cases.
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    LoescheLastfaelle();
    EXPECT_EQ(Inhalt(Pos() + "DIARY.P"), diary);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 1);
}

TEST_F(LastfaelleTest, LoeschenLeertDenFallUndEntferntGleichlast)
{
    // Clearing must also remove this file, not just reset the GleichlastVorhanden flag in the
    // header.
    SchreibeDateiAtomar(Pos() + "Gleichlast", Bytes(16, 0));
    Lastfallkopf.GleichlastVorhanden = 1;
    Lastfallkopf.gx = 2.0;
    Lastfallkopf.Titel = "x";
    Lastfallkopf.AnzPunktlasten = 2;
    Lastfallkopf.Reserve18 = 1;
    SetzeNummer(4);
    Elementlasten[8].kantenlast[4][2] = 1.0;
    // Filled next to a load in the same record to show that clearing is selective: kantenlast and
    // verformung are reset, while knotenkraft and lagerkraft keep their values.
    Elementlasten[8].knotenkraft[3] = 7.0;
    Knotenlasten[15].verformung[2] = 1.0;
    Knotenlasten[15].lagerkraft[1] = 3.0;
    LoescheLastfall();
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 0);
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
    EXPECT_EQ(Lastfallkopf.gx, 0.0);
    EXPECT_EQ(Lastfallkopf.Reserve18, 0);
    EXPECT_EQ(Lastfallkopf.Titel, "");
    // The number survives clearing, so a cleared case can be filled and saved again under the same
    // number.
    EXPECT_EQ(Lastfallkopf.LFNr, 4);
    EXPECT_EQ(Elementlasten[8].kantenlast[4][2], 0.0);
    EXPECT_EQ(Elementlasten[8].knotenkraft[3], 7.0);
    EXPECT_EQ(Knotenlasten[15].verformung[2], 0.0);
    EXPECT_EQ(Knotenlasten[15].lagerkraft[1], 3.0);
    EXPECT_FALSE(DateiVorhanden(Pos() + "Gleichlast"));
}

TEST_F(LastfaelleTest, AngehaengtePunktlastenFolgenDenEigenen)
{
    // The source comes first, so that case 1 is the current one when the take-over starts.
    FallMitPunktlasten(2, 2, "Quelle");
    FallMitPunktlasten(1, 3, "Ziel");
    Quelle(Pos(), ".P", "02");
    // 1 appends to the current case and 0 replaces it. When appending, the current title stays.
    ASSERT_EQ(UebernimmLastfall(1), 1);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 5);
    EXPECT_EQ(Lastfallkopf.Titel, "Ziel");
    // The three own loads keep places 1 to 3, and the two of the source follow at 4 and 5. Names
    // move along with their loads.
    EXPECT_EQ(Punktlasten[3].x, 1.0f);
    EXPECT_EQ(Punktlasten[4].x, 2.0f);
    EXPECT_EQ(Punktlasten[5].y, 2.0f);
    EXPECT_EQ(Punktlastnamen[4], "Quelle1");
    EXPECT_EQ(Punktlastnamen[5], "Quelle2");
    // The take-over leaves the header of the source in GespeicherterKopf, not that of the current
    // case.
    EXPECT_EQ(GespeicherterKopf.Titel, "Quelle");
    // the names are written at once
    EXPECT_EQ(Inhalt(Pos() + "SOUTXT01.P").size(), 5u * 81u);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(LastfaelleTest, ErsetzenAusDerselbenPositionUebernimmtTitelUndGleichlast)
{
    LoescheLastfall();
    Lastfallkopf.GleichlastVorhanden = 1;
    Lastfallkopf.gy = -2.5;
    ASSERT_EQ(Speichere(2, "Wind"), 1);
    FallMitPunktlasten(1, 3, "Ziel");
    Quelle(Pos(), ".P", "02");
    // Replacing drops the three point loads of the target, since the source has none, and brings
    // in its title and dead load values. Number and LFKennung remain those of case 1, or the next
    // save would overwrite the source.
    ASSERT_EQ(UebernimmLastfall(0), 1);
    EXPECT_EQ(Lastfallkopf.Titel, "Wind");
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 1);
    EXPECT_EQ(Lastfallkopf.gy, -2.5);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 0);
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    EXPECT_EQ(Lastfallkopf.LFKennung, "01");
    EXPECT_EQ(GespeicherterKopf.LFNr, 2);
}

// A source in another position needs no PL00 of the current one.
TEST_F(LastfaelleTest, ErsetzenAusAndererPosition)
{
    SchreibePosition(PositionP(), "Q");
    ASSERT_TRUE(Starte("Q"));
    FallMitPunktlasten(3, 2, "Fremd");
    ASSERT_TRUE(Starte("P"));
    Quelle(Pos("Q"), ".Q", "03");
    // P gets a case 3 as well, with four loads instead of two. Reading from the wrong directory
    // would then show in the count and the title.
    FallMitPunktlasten(3, 4, "Eigen");
    FallMitPunktlasten(1, 1, "Ziel");
    const Bytes eigeneNamen = Inhalt(Pos() + "SOUTXT03.P");
    ASSERT_EQ(UebernimmLastfall(0), 1);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 2);
    EXPECT_EQ(Lastfallkopf.Titel, "Fremd");
    EXPECT_EQ(Punktlastnamen[2], "Fremd2");
    // the names belong to the current case 1; case 3 of P keeps its own
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    // NamensfeldText counts from 0 while Punktlastnamen counts from 1, so index 1 is the second
    // name here.
    EXPECT_EQ(NamensfeldText(Inhalt(Pos() + "SOUTXT01.P"), 1), "Fremd2");
    EXPECT_EQ(Inhalt(Pos() + "SOUTXT03.P"), eigeneNamen);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(plattform.prozessenden.empty());
}

TEST_F(LastfaelleTest, NichtGeschriebeneNamenWerdenGemeldet)
{
    FallMitPunktlasten(2, 2, "Quelle");
    LoescheLastfall();
    SetzeNummer(1);
    // A directory of that name keeps the names file from being created. Case 1 has not been stored
    // in this test, so the name is still free for mkdir.
    ASSERT_EQ(mkdir((Pos() + "SOUTXT01.P").c_str(), 0755), 0);
    Quelle(Pos(), ".P", "02");
    // A names file that cannot be written does not undo the take-over: the result is 1, both loads
    // are there, and the user gets one message.
    ASSERT_EQ(UebernimmLastfall(1), 1);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 2);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "SOUTXT01.P kann nicht angelegt werden.");
}

// One reason for refusing a take-over. The expected message is a function because it contains the
// position path, which is known only when the test runs.
struct SAbgewiesen {
    const char* name;
    int eigene;        // point loads of the current case
    int fremde;        // point loads of the source
    const char* fehlt; // file removed from the source, or ""
    std::string (*meldung)(const std::string& pos);
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure reports
// instead of the raw bytes of the struct.
void PrintTo(const SAbgewiesen& f, std::ostream* os) { *os << f.name; }

class UebernahmeAbgewiesenTest : public LastfaelleTest, public ::testing::WithParamInterface<SAbgewiesen> {};

// Everything is checked before anything is taken over: the input stays as
// it was and the program goes on.
TEST_P(UebernahmeAbgewiesenTest, NichtsAendertSich)
{
    const SAbgewiesen& f = GetParam();
    FallMitPunktlasten(2, f.fremde, "Quelle");
    FallMitPunktlasten(1, f.eigene, "Ziel");
    // An empty string means that no file is removed and the refusal comes from the load counts
    // alone.
    if (*f.fehlt)
        EntferneDatei(Pos() + f.fehlt);
    const std::string vorher = Punktlastnamen[1];
    Quelle(Pos(), ".P", "02");
    EXPECT_EQ(UebernimmLastfall(1), 0);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, f.eigene);
    EXPECT_EQ(Lastfallkopf.Titel, "Ziel");
    EXPECT_EQ(Punktlastnamen[1], vorher);
    // Each name takes 81 bytes, so 3 own loads give 243. A larger file would mean that names were
    // written before all checks had passed.
    EXPECT_EQ(Inhalt(Pos() + "SOUTXT01.P").size(), static_cast<std::size_t>(f.eigene) * 81u);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, f.meldung(Pos()));
    EXPECT_TRUE(plattform.prozessenden.empty());
}

// Each entry breaks exactly one condition, since the test expects a single message. In the last
// one all files exist, but 45 + 10 = 55 point loads exceed the limit of 50.
INSTANTIATE_TEST_SUITE_P(
    Uebernahme, UebernahmeAbgewiesenTest,
    ::testing::Values(
        SAbgewiesen{"OhneSource", 3, 2, "SOURCE02.P",
                    [](const std::string& pos) { return "Der File " + pos + "SOURCE02.P fehlt"; }},
        SAbgewiesen{"OhneKopf", 3, 2, "PL02.P",
                    [](const std::string& pos) { return "Der File " + pos + "PL02.P fehlt"; }},
        SAbgewiesen{"ZuVielePunktlasten", 45, 10, "",
                    [](const std::string&) {
                        return std::string("Der Lastfall kann nicht übernommen werden: zusammen 55 Punktlasten, "
                                           "höchstens 50 sind möglich.");
                    }}),
    [](const ::testing::TestParamInfo<SAbgewiesen>& info) { return std::string(info.param.name); });

TEST_F(LastfaelleTest, RandlastenAusserhalbDerTabelleWerdenAbgewiesen)
{
    LoescheLastfall();
    Lastfallkopf.RandlastenVorhanden = 1;
    Lastfallkopf.AnzRandlasten = 1;
    Randlasten[1].Rand = 1;
    Randlasten[1].Abschnitt = 2;
    Randlasten[1].Typ = TypKraefte;
    ASSERT_EQ(Speichere(2, "Rand"), 1);
    Bytes eload = Inhalt(Pos() + "ELOAD02.P");
    ASSERT_EQ(eload.size(), 28u);
    // The segment is a 16-bit value at offset 22, low byte first: 20 + 1 * 256 = 276. The file
    // length stays valid, so only a check of the value itself can reject it.
    eload[22] = 20;  // segment 276
    eload[23] = 1;
    SchreibeDateiAtomar(Pos() + "ELOAD02.P", eload);
    // Empties the current case, so that AnzRandlasten = 0 afterwards proves that nothing was taken
    // over.
    LoescheLastfall();
    Quelle(Pos(), ".P", "02");
    EXPECT_EQ(UebernimmLastfall(0), 0);
    EXPECT_EQ(Lastfallkopf.AnzRandlasten, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "ELOAD02.P ist beschädigt.");
}

TEST_F(LastfaelleTest, EntfernenNimmtDenFallAusVerzeichnisListeUndEcho)
{
    ASSERT_EQ(Speichere(1, "eins"), 1);
    ASSERT_EQ(Speichere(2, "zwei"), 1);
    ASSERT_EQ(Speichere(3, "drei"), 1);
    // EntferneLastfall has no argument and removes the case whose number is current.
    SetzeNummer(2);
    EntferneLastfall();
    EXPECT_EQ(LFVerzeichnis.AnzLF, 2);
    // Case 3 moves up into slot 2 but keeps its number: slots are closed up, cases are not
    // renumbered.
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 3);
    EXPECT_FALSE(DateiVorhanden(Pos() + "PL02.P"));
    EXPECT_EQ(Text(Pos() + "D2.TXT").find("zwei"), std::string::npos);
    EXPECT_NE(Text(Pos() + "D2.TXT").find(" Lastfall 3 : drei"), std::string::npos);
    // Compared as a whole, so a leftover line of case 2 or a damaged neighbouring block would
    // show.
    EXPECT_EQ(Text(Pos() + "ECHO_L.P"), "LASTF\x8E" "LLE\nLF 1\n0 0\nTITEL\neins\nLF 3\n0 0\nTITEL\ndrei\n");
    EXPECT_EQ(Inhalt(Pos() + "D2LOG"), (Bytes{2, 0, 1, 0, 3, 0}));
}

} // namespace
