// The listing D2.TXT and the echo ECHO_L keep one block per stored case
// whatever their logs say: a store replaces the block of its case and no
// other, appends one for a case without a block, leaves no case with two
// blocks and writes the logs anew from the files.
#include "Dreifaelle.h"

#include <ostream>

#include "Kodierung.h"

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

} // namespace
