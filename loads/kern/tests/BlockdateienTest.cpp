// The listing D2.TXT and the echo ECHO_L keep one block per stored case
// whatever their logs say: a store replaces the block of its case and no
// other, appends one for a case without a block, leaves no case with two
// blocks and writes the logs anew from the files. A cut echo moves no
// case's lines into another case's block.
#include "Dreifaelle.h"

#include <ostream>

#include "Kodierung.h"
#include "Lastecho.h"

#include <functional>
#include <map>

using namespace last;

namespace {

std::vector<std::int16_t> Log(const Bytes& b)
{
    std::vector<std::int16_t> n;
    for (std::size_t i = 2; i + 1 < b.size(); i += 2)
        n.push_back(I16Bei(b, i));
    EXPECT_EQ(I16Bei(b, 0), static_cast<std::int16_t>(n.size()));
    return n;
}

Bytes Logbytes(std::initializer_list<std::int16_t> nummern)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I16(static_cast<std::int16_t>(nummern.size()));
    for (std::int16_t n : nummern)
        s.I16(n);
    return b;
}

struct SBlockdateiart {
    const char* name;
    bool echo;
};
const SBlockdateiart k_Dateien[] = {{"ECHO_L.P", true}, {"D2.TXT", false}};

// The blocks of a file rearranged by a test: the text before the first
// block, then the blocks as they come.
void BaueUm(const std::string& pfad, bool echo, const std::function<void(std::vector<std::string>&)>& umbau)
{
    const std::string text = Text(pfad);
    const std::vector<SGelesenerBlock> b = LiesBloecke(text, echo);
    // the blocks with their separator lines, as they stand in the file
    std::vector<std::string> teile;
    std::string vorspann = text;
    if (!b.empty()) {
        const std::size_t erster = text.find(b[0].text.substr(0, b[0].text.find('\n') + 1));
        vorspann = text.substr(0, erster);
        std::string rest = text.substr(erster);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const std::size_t naechster =
                i + 1 < b.size() ? rest.find(b[i + 1].text.substr(0, b[i + 1].text.find('\n') + 1), 1)
                                 : rest.size();
            teile.push_back(rest.substr(0, naechster));
            rest = rest.substr(naechster);
        }
    }
    umbau(teile);
    std::string neu = vorspann;
    for (const std::string& t : teile)
        neu += t;
    SchreibeDateiAtomar(pfad, neu);
}

struct SBlockschaden {
    const char* name;
    std::function<void(const std::string& pos)> anrichten;
};
void PrintTo(const SBlockschaden& s, std::ostream* os) { *os << s.name; }

// Block i (0-based) of each file chosen by the test.
std::function<void(const std::string&)> InBeidenDateien(const std::function<void(std::vector<std::string>&)>& umbau,
                                                        bool echo = true, bool d2 = true)
{
    return [=](const std::string& pos) {
        for (const SBlockdateiart& d : k_Dateien)
            if (d.echo ? echo : d2)
                BaueUm(pos + d.name, d.echo, umbau);
    };
}

class BlockdateienTest : public LastTest, public ::testing::WithParamInterface<SBlockschaden> {
protected:
    BlockdateienTest()
    {
        SchreibePosition(PositionP());
        EXPECT_TRUE(Starte());
        EXPECT_TRUE(SpeichereDreiFaelle());
        for (const SBlockdateiart& d : k_Dateien)
            for (const SGelesenerBlock& b : LiesBloecke(Text(Pos() + d.name), d.echo))
                urspruenglich[d.name][b.nummer] = b.text;
    }

    // Stores case n anew (a new title and other loads) and checks both
    // files against what they held before.
    void SpeichereUndPruefe(int n, const std::string& titel)
    {
        std::map<std::string, std::vector<SGelesenerBlock>> vorher;
        for (const SBlockdateiart& d : k_Dateien)
            vorher[d.name] = LiesBloecke(Text(Pos() + d.name), d.echo);
        SetzeFall(n, titel);
        Punktlasten[1].Py = 7.0f;
        ASSERT_EQ(SpeichereLastfall(), 1);
        for (const SBlockdateiart& d : k_Dateien) {
            SCOPED_TRACE(d.name);
            const std::string text = Text(Pos() + d.name);
            const std::vector<SGelesenerBlock> nachher = LiesBloecke(text, d.echo);
            std::map<int, int> anzahl;
            std::vector<std::int16_t> reihe;
            for (const SGelesenerBlock& b : nachher) {
                ++anzahl[b.nummer];
                reihe.push_back(static_cast<std::int16_t>(b.nummer));
            }
            for (const auto& [k, a] : anzahl)
                EXPECT_EQ(a, 1) << "Lastfall " << k;
            // every other case keeps its (first) block as it was
            std::map<int, std::string> alt;
            for (const SGelesenerBlock& b : vorher[d.name])
                alt.emplace(b.nummer, b.text);
            for (const auto& [k, t] : alt) {
                if (k == n)
                    continue;
                bool da = false;
                for (const SGelesenerBlock& b : nachher)
                    da = da || (b.nummer == k && b.text == t);
                EXPECT_TRUE(da) << "Block " << k << " verändert oder verloren";
            }
            // the stored case has its new block
            bool neu = false;
            const std::string kopf = d.echo ? "LF " + std::to_string(n) + "\n1 1\nTITEL\n" + titel + "\n"
                                            : " Lastfall " + std::to_string(n) + " : " + titel + "\n";
            for (const SGelesenerBlock& b : nachher)
                neu = neu || (b.nummer == n && b.text.starts_with(kopf));
            EXPECT_TRUE(neu);
            // the log lists the blocks of the file in their order
            EXPECT_EQ(Log(Inhalt(Pos() + (d.echo ? "D2LOG" : "D2LOGW"))), reihe);
        }
    }

    std::map<std::string, std::map<int, std::string>> urspruenglich;
};

TEST_P(BlockdateienTest, JederFallBehaeltGenauEinenBlock)
{
    GetParam().anrichten(Pos());
    SpeichereUndPruefe(1, "neu eins");
    SpeichereUndPruefe(2, "neu zwei");
    SpeichereUndPruefe(1, "wieder eins");
    SpeichereUndPruefe(1, "nochmals eins");
    // at the end: 1, 2 and 3 once each, block 3 as the first store left it
    for (const SBlockdateiart& d : k_Dateien) {
        SCOPED_TRACE(d.name);
        std::map<int, std::string> bloecke;
        for (const SGelesenerBlock& b : LiesBloecke(Text(Pos() + d.name), d.echo))
            EXPECT_TRUE(bloecke.emplace(b.nummer, b.text).second);
        ASSERT_EQ(bloecke.size(), 3u);
        EXPECT_EQ(bloecke[3], urspruenglich[d.name][3]);
        EXPECT_TRUE(bloecke[1].find("nochmals eins") != std::string::npos);
        EXPECT_TRUE(bloecke[2].find("neu zwei") != std::string::npos);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

const auto k_Ohne = [](int fall) {
    return [fall](std::vector<std::string>& t) { t.erase(t.begin() + fall - 1); };
};

INSTANTIATE_TEST_SUITE_P(
    DreiFaelle, BlockdateienTest,
    ::testing::Values(
        SBlockschaden{"LogsUmgekehrt",
                 [](const std::string& pos) {
                     for (const char* log : {"D2LOG", "D2LOGW"})
                         SchreibeDateiAtomar(pos + log, Logbytes({3, 2, 1}));
                 }},
        SBlockschaden{"D2LogFehlt", [](const std::string& pos) { EntferneDatei(pos + "D2LOG"); }},
        SBlockschaden{"D2LogwFehlt", [](const std::string& pos) { EntferneDatei(pos + "D2LOGW"); }},
        SBlockschaden{"BeideLogsFehlen",
                 [](const std::string& pos) {
                     EntferneDatei(pos + "D2LOG");
                     EntferneDatei(pos + "D2LOGW");
                 }},
        SBlockschaden{"LogNenntFremdeFaelle",
                 [](const std::string& pos) {
                     for (const char* log : {"D2LOG", "D2LOGW"})
                         SchreibeDateiAtomar(pos + log, Logbytes({1, 7, 2}));
                 }},
        SBlockschaden{"EchoOhneBlock2", InBeidenDateien(k_Ohne(2), true, false)},
        SBlockschaden{"ListeOhneBlock2", InBeidenDateien(k_Ohne(2), false, true)},
        SBlockschaden{"Block2Doppelt", InBeidenDateien([](std::vector<std::string>& t) { t.push_back(t[1]); })},
        SBlockschaden{"Block3VorBlock2", InBeidenDateien([](std::vector<std::string>& t) { std::swap(t[1], t[2]); })}),
    [](const ::testing::TestParamInfo<SBlockschaden>& info) { return std::string(info.param.name); });

// A name read with line ends in it (a damaged name file) stays on its own
// line in the echo and the listing: it starts no block of another case, so
// the next store keeps block 3.
TEST_F(LastTest, NameMitZeilenendeBeginntKeinenBlock)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    ASSERT_TRUE(SpeichereDreiFaelle());
    const std::string echo3 = LiesBloecke(Text(Pos() + "ECHO_L.P"), true)[2].text;
    Bytes name(81, 0);
    const std::string falsch = "x\nLF 3\n\n Lastfall 3 : y";
    std::copy(falsch.begin(), falsch.end(), name.begin());
    SchreibeDateiAtomar(Pos() + "SOUTXT01.P", name);
    ASSERT_TRUE(Starte());
    EXPECT_EQ(Punktlastnamen[1], falsch);
    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    for (const SBlockdateiart& d : k_Dateien) {
        const std::vector<SGelesenerBlock> b = LiesBloecke(Text(Pos() + d.name), d.echo);
        ASSERT_EQ(b.size(), 3u) << d.name;
        EXPECT_EQ(b[0].nummer, 1);
        EXPECT_EQ(b[2].nummer, 3);
    }
    EXPECT_EQ(LiesBloecke(Text(Pos() + "ECHO_L.P"), true)[2].text, echo3);
    EXPECT_TRUE(EnthaeltZeile(Text(Pos() + "ECHO_L.P"), "1 x LF 3   Lastfall 3 : y"));
}

// An echo cut somewhere in its last block, case 3's, with case 1's block
// gone: each case stored then. Read back by the echo's own reader, the
// stored case has its block as its own, and every other block reads as it
// did or, when the file ended inside it (inside a line, or right after
// TITEL or GLEICHLAST, whose next line belongs to them), is gone with a
// message that names its case; the block appended for case 1 is never read
// as case 3's title.
struct SSchnitt {
    const char* name;
    // the echo's text from its header, block 2 and block 3 as stored
    std::function<std::string(const std::string& kopf, const std::string& b2, const std::string& b3)> echo;
    int abgeschnitten;  // the case of the block the file ends inside of, 0: none
};
void PrintTo(const SSchnitt& s, std::ostream* os) { *os << s.name; }

// The start of a block up to the end of the first occurrence of bis.
std::string Bis(const std::string& block, const std::string& bis)
{
    const std::size_t i = block.find(bis);
    EXPECT_NE(i, std::string::npos) << bis;
    return i == std::string::npos ? block : block.substr(0, i + bis.size());
}

class AbgeschnittenesEchoTest : public LastTest, public ::testing::WithParamInterface<SSchnitt> {
protected:
    AbgeschnittenesEchoTest()
    {
        SchreibePosition(PositionP());
        EXPECT_TRUE(Starte());
        EXPECT_TRUE(SpeichereDreiFaelle());
        gut = LiesOrdner(Pos());
    }

    Dateien gut;
};

TEST_P(AbgeschnittenesEchoTest, KeinFallErhaeltDieZeilenEinesAnderen)
{
    const SSchnitt& s = GetParam();
    const std::string echo = Text(Pos() + "ECHO_L.P");
    const std::vector<SGelesenerBlock> b = LiesBloecke(echo, true);
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(b[2].nummer, 3);
    ASSERT_TRUE(b[2].text.starts_with("LF 3\n1 1\nTITEL\nFall 3\nGLEICHLAST\n   0.000   -3.000\nLINIENLASTEN\n"));
    const std::string kopf = echo.substr(0, echo.find("LF 1\n"));
    ASSERT_EQ(kopf, Utf8ZuCp850("LASTFÄLLE\n"));
    const std::string beschaedigt = s.echo(kopf, b[1].text, b[2].text);
    // the blocks as they read, without the one the file ends inside of
    std::vector<SGelesenerBlock> erhalten;
    for (const SGelesenerBlock& g : LiesBloecke(beschaedigt, true))
        if (g.nummer != s.abgeschnitten)
            erhalten.push_back(g);

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("Lastfall " + std::to_string(n) + " gespeichert");
        Dateien d = gut;
        d["ECHO_L.P"].assign(beschaedigt.begin(), beschaedigt.end());
        SchreibeOrdner(Pos(), d);
        ASSERT_TRUE(Starte());
        plattform.meldungen.clear();
        SetzeFall(n, "neu " + std::to_string(n));
        ASSERT_EQ(SpeichereLastfall(), 1);
        std::string neu;
        SchreibeLastfallblock(neu, static_cast<std::int16_t>(n));

        // expected: the blocks that stay, that of n replaced in its place
        // or appended
        std::vector<SGelesenerBlock> erwartet = erhalten;
        bool ersetzt = false;
        for (SGelesenerBlock& g : erwartet)
            if (g.nummer == n) {
                g.text = neu;
                ersetzt = true;
            }
        if (!ersetzt)
            erwartet.push_back({n, neu});

        const Bytes nachher = Inhalt(Pos() + "ECHO_L.P");
        const SBlockdatei gelesen = ZerlegeEcho(nachher);
        EXPECT_EQ(gelesen.abgeschnitten, 0);
        ASSERT_EQ(gelesen.bloecke.size(), erwartet.size());
        std::vector<std::int16_t> reihe;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(gelesen.bloecke[i].nummer, erwartet[i].nummer) << i;
            EXPECT_EQ(gelesen.bloecke[i].text, erwartet[i].text) << i;
            reihe.push_back(static_cast<std::int16_t>(erwartet[i].nummer));
        }
        EXPECT_EQ(Log(Inhalt(Pos() + "D2LOG")), reihe);
        // the listing is not touched by the echo's damage
        const std::vector<SGelesenerBlock> liste = LiesBloecke(Text(Pos() + "D2.TXT"), false);
        ASSERT_EQ(liste.size(), 3u);

        if (s.abgeschnitten > 0 && s.abgeschnitten != n) {
            ASSERT_EQ(plattform.meldungen.size(), 1u);
            EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler");
            const std::string k = std::to_string(s.abgeschnitten);
            EXPECT_EQ(plattform.meldungen[0].text,
                      "Die Datei " + Pos() + "ECHO_L.P ist beschädigt: sie endet mitten im Block des Lastfalls " +
                          k + ". Dieser Block wird entfernt; die gespeicherten Lasten des Lastfalls " + k +
                          " bleiben erhalten.");
        } else {
            EXPECT_TRUE(plattform.meldungen.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schnitte, AbgeschnittenesEchoTest,
    ::testing::Values(
        // after whole lines after which block 3 can be followed by another:
        // it stays as it reads
        SSchnitt{"NachLF3", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "LF 3\n"); }, 0},
        SSchnitt{"NachDenAnzahlen", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\n1 1\n"); }, 0},
        SSchnitt{"NachDemTitel", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\nFall 3\n"); }, 0},
        SSchnitt{"NachDenWertenDerGleichlast",
                 [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\n   0.000   -3.000\n"); }, 0},
        // right after TITEL (the next block would be read as its title) or
        // GLEICHLAST (without its values), or inside a line: block 3 goes
        SSchnitt{"NachTITEL", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\nTITEL\n"); }, 3},
        SSchnitt{"TITELOhneZeilenende", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\nTITEL"); }, 3},
        SSchnitt{"NachGLEICHLAST", [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\nGLEICHLAST\n"); },
                 3},
        SSchnitt{"InDenWertenDerGleichlast",
                 [](auto& k, auto& b2, auto& b3) { return k + b2 + Bis(b3, "\nGLEICHLAST\n   0.000   -3"); }, 3},
        SSchnitt{"LetzteZeileOhneZeilenende",
                 [](auto& k, auto& b2, auto& b3) { return k + b2 + b3.substr(0, b3.size() - 1); }, 3},
        // inside the start line of block 3: the file ends inside a line of
        // block 2
        SSchnitt{"InDerZeileLF3", [](auto& k, auto& b2, auto&) { return k + b2 + "LF "; }, 2},
        // no block, the header followed by a TITEL without its title: the
        // block appended after it is no title either
        SSchnitt{"KopfMitTITEL", [](auto& k, auto&, auto&) { return k + "TITEL\n"; }, 0}),
    [](const ::testing::TestParamInfo<SSchnitt>& info) { return std::string(info.param.name); });

// Deleting cases with the echo cut right after case 3's TITEL: deleting
// case 2 drops the cut block too, with its message; deleting case 3 drops
// it without one. The other blocks stay as they were.
TEST_F(LastTest, LoeschenMitAbgeschnittenemEcho)
{
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    ASSERT_TRUE(SpeichereDreiFaelle());
    const Dateien gut = LiesOrdner(Pos());
    const std::string echo(gut.at("ECHO_L.P").begin(), gut.at("ECHO_L.P").end());
    const std::string beschaedigt = Bis(echo, "LF 3\n1 1\nTITEL\n");
    const std::vector<SGelesenerBlock> b = LiesBloecke(echo, true);
    ASSERT_EQ(b.size(), 3u);
    for (const int geloescht : {2, 3}) {
        SCOPED_TRACE("Lastfall " + std::to_string(geloescht) + " gelöscht");
        Dateien d = gut;
        d["ECHO_L.P"].assign(beschaedigt.begin(), beschaedigt.end());
        Bytes marken;
        CBinaerSchreiber m(marken);
        for (int n = 1; n <= 3; ++n)
            m.I16(n == geloescht ? 0 : 1);
        d["LFDEL.P"] = marken;
        SchreibeOrdner(Pos(), d);
        ASSERT_TRUE(Starte());
        plattform.meldungen.clear();
        LoescheLastfaelle();
        // case 1's block, and case 2's when it stays, as they were
        const std::vector<SGelesenerBlock> nachher = LiesBloecke(Text(Pos() + "ECHO_L.P"), true);
        ASSERT_EQ(nachher.size(), geloescht == 2 ? 1u : 2u);
        for (std::size_t i = 0; i < nachher.size(); ++i) {
            EXPECT_EQ(nachher[i].nummer, b[i].nummer);
            EXPECT_EQ(nachher[i].text, b[i].text);
        }
        if (geloescht == 2) {
            ASSERT_EQ(plattform.meldungen.size(), 1u);
            EXPECT_EQ(plattform.meldungen[0].text,
                      "Die Datei " + Pos() + "ECHO_L.P ist beschädigt: sie endet mitten im Block des Lastfalls 3. "
                      "Dieser Block wird entfernt; die gespeicherten Lasten des Lastfalls 3 bleiben erhalten.");
        } else {
            EXPECT_TRUE(plattform.meldungen.empty());
        }
    }
}

} // namespace
