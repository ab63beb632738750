// What the small dialogs, the polygon table, the further table kinds and the
// mask panel store, and the view's handlers of the messages and commands
// that no shown window or menu sends.

#include "Eingabetest.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Editorzustand.h"
#include "Eingabetabellen.h"
#include "Geometrietabellen.h"
#include "Kleineingaben.h"
#include "Kodierung.h"
#include "Linien.h"
#include "Linieneingabe.h"

#include <map>

using namespace geo;

namespace {

// Reads a whole file as raw bytes. The marker for an unreadable file keeps a missing file apart
// from an empty one, which would come back as an empty string.
std::string Datei(const std::string& pfad)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return "<fehlt>";
    return std::string(b.begin(), b.end());
}

// A table of texts: rows 0..n, columns 0..m.
class CTesttabelle : public CTabellenzugriff {
public:
    // The sizes include row 0 and column 0. A table of 276 rows and 3 columns therefore has rows 1
    // to 275 for points, with x in column 1 and y in column 2.
    CTesttabelle(int zeilen, int spalten) : m_Zeilen(zeilen), m_Spalten(spalten) {}
    int Zeilen() const override { return m_Zeilen; }
    int Spalten() const override { return m_Spalten; }
    std::string Text(int z, int s) const override
    {
        // Looked up with find because the method is const and operator[] would insert the key. A
        // cell that was never set reads as empty text, just like one set to "".
        const auto da = m_Texte.find({z, s});
        return da == m_Texte.end() ? std::string() : da->second;
    }
    void SetzeText(int z, int s, const std::string& t) override { m_Texte[{z, s}] = t; }
    void Zeile(int z, const std::string& x, const std::string& y)
    {
        SetzeText(z, 1, x);
        SetzeText(z, 2, y);
    }

private:
    int m_Zeilen, m_Spalten;
    std::map<std::pair<int, int>, std::string> m_Texte;
};

class Kleineingaben : public EingabeTest {
protected:
    Kleineingaben() { Starte("P1"); }
};

// ---------------------------------------------------------------- polygon table

TEST_F(Kleineingaben, EckpunktlisteAusDerTabelle)
{
    // The expected number of sides is one less than the number of full rows read from the top: no
    // row gives -1, one row 0, two rows 1. A half-filled row ends the list and turns the return
    // value to false, while a wholly empty row ends it without that. In "Luecke" row 4 is empty,
    // so row 5 is not counted and rows 1 to 3 give 2 sides.
    struct SFall {
        const char* name;
        std::vector<std::pair<int, std::pair<const char*, const char*>>> zeilen;
        int seiten;
        bool melden;
    } faelle[] = {
        {"leer", {}, -1, true},
        {"ein Punkt", {{1, {"1", "2"}}}, 0, true},
        {"zwei ganze, dritte leer", {{1, {"0", "0"}}, {2, {"4", "0"}}}, 1, true},
        {"dritte nur x", {{1, {"0", "0"}}, {2, {"4", "0"}}, {3, {"5", ""}}}, 1, false},
        {"Luecke", {{1, {"0", "0"}}, {2, {"1", "0"}}, {3, {"1", "1"}}, {5, {"3", "3"}}}, 2, true},
    };
    for (const SFall& f : faelle) {
        CTesttabelle t(276, 3);
        for (const auto& [z, xy] : f.zeilen)
            t.Zeile(z, xy.first, xy.second);
        EXPECT_EQ(LeseEckpunktliste(t), f.melden) << f.name;
        EXPECT_EQ(AnzPolygonseiten, f.seiten) << f.name;
    }
}

TEST_F(Kleineingaben, EckpunktlisteKommaUndNachbarn)
{
    CTesttabelle t(276, 3);
    t.Zeile(1, "1,25", "0");
    t.Zeile(2, "3", "2,5");
    LeseEckpunktliste(t);
    // The comma is read as a decimal point. Each entry also carries its successor's coordinates,
    // so point 1 holds 1.25 from its own row and, in xn and yn, the 3 and 2.5 of row 2.
    EXPECT_FLOAT_EQ(Polygonpunkt[1].x, 1.25f);
    EXPECT_FLOAT_EQ(Polygonpunkt[1].xn, 3.0f);
    EXPECT_FLOAT_EQ(Polygonpunkt[1].yn, 2.5f);
}

// "Schließen P.": row 1 repeated behind the last full row; 275 full rows
// leave no row for it.
TEST_F(Kleineingaben, PolygonSchliessen)
{
    CTesttabelle t(276, 3);
    t.Zeile(1, "0", "0");
    t.Zeile(2, "4", "0");
    t.Zeile(3, "4", "3");
    EXPECT_TRUE(SchliessePolygon(t));
    EXPECT_EQ(t.Text(4, 1), "0");
    EXPECT_EQ(t.Text(4, 2), "0");
    LeseEckpunktliste(t);
    // Rows 1 to 3 plus the repeated first point in row 4 are four points and so three sides.
    // Without the closing row there would be only two.
    EXPECT_EQ(AnzPolygonseiten, 3);
    // Ending with 1 turns each side into a line and then sets the side count back to 0, so the
    // same polygon cannot be taken over a second time.
    ansicht.OnPolygonzugEnde(1);
    EXPECT_EQ(AnzLinien, 3);
    EXPECT_EQ(AnzPolygonseiten, 0);

    CTesttabelle voll(276, 3);
    for (int z = 1; z <= 275; ++z)
        voll.Zeile(z, std::to_string(z), "0");
    // Row 275 is the last one the table has, so there is no place for the closing point and the
    // call returns false. The rows stay as they were: 275 points read as an open polygon of 274
    // sides.
    EXPECT_FALSE(SchliessePolygon(voll));
    LeseEckpunktliste(voll);
    EXPECT_EQ(AnzPolygonseiten, 274);
}

TEST_F(Kleineingaben, PolygonzugEndeMitAbbruchMachtKeineLinie)
{
    CTesttabelle t(276, 3);
    t.Zeile(1, "0", "0");
    t.Zeile(2, "4", "0");
    LeseEckpunktliste(t);
    // Ending with 2 discards the sides instead of drawing them, but the count goes back to 0 all
    // the same.
    ansicht.OnPolygonzugEnde(2);
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(AnzPolygonseiten, 0);
    // an empty table hands over -1 sides: no line
    CTesttabelle leer(276, 3);
    LeseEckpunktliste(leer);
    ansicht.OnPolygonzugEnde(1);
    EXPECT_EQ(AnzLinien, 0);
}

// ---------------------------------------------------------------- table kinds 3 to 17

TEST_F(Kleineingaben, RegelnNachEnter)
{
    // Each case names the table kind, the cell being left and its text, the automatic switch, the
    // cells filled beforehand, the cell the cursor must go to and the cells to look at afterwards.
    // The longest one, kind 12 leaving cell (3, 1), fills row 3 from row 2 with "a" and "b", puts
    // "Autom." into column 5, starts row 4 with the "9" and the "c" of row 1, and sends the cursor
    // to (4, 2).
    struct SFall {
        int art, zeile, spalte;
        const char* text;
        int autom;
        std::vector<std::pair<std::pair<int, int>, const char*>> vorher;
        int zielZeile, zielSpalte;
        std::vector<std::pair<std::pair<int, int>, const char*>> nachher;
    } faelle[] = {
        {3, 2, 3, "g", 1, {}, 2, 5, {}},
        {11, 2, 5, "s", 1, {}, 3, 1, {{{2, 8}, "Autom."}}},
        {3, 2, 5, "r", 0, {}, 3, 1, {{{2, 8}, ""}}},
        {3, 2, 5, "d", 1, {}, 2, 7, {}},
        {3, 2, 6, "x", 1, {{{2, 5}, "E"}}, 3, 1, {{{2, 8}, "Autom."}}},
        {3, 2, 7, "1", 1, {}, 3, 1, {{{2, 8}, "Autom."}}},
        {3, 2, 7, "1", 0, {}, 2, 8, {}},
        {3, 2, 5, "", 1, {}, 2, 6, {}},
        {4, 1, 6, "1", 1, {}, 2, 1, {{{1, 7}, "Autom."}}},
        {10, 1, 2, "1", 1, {}, 1, 3, {{{1, 3}, "S"}}},
        {12, 1, 2, "1", 1, {}, 1, 3, {{{1, 3}, "F"}}},
        {12, 1, 2, "1", 1, {{{1, 3}, "R"}}, 1, 3, {{{1, 3}, "R"}}},
        {12, 1, 3, "t", 1, {{{1, 1}, "7"}}, 2, 1, {{{1, 5}, "Autom."}, {{2, 1}, "7"}}},
        {10, 2, 3, "e", 1, {}, 2, 4, {{{2, 5}, "Autom."}}},
        {10, 2, 4, "1", 1, {{{2, 5}, "Autom."}}, 3, 1, {}},
        {10, 2, 5, "1", 1, {}, 3, 1, {{{2, 6}, "Autom."}}},
        {12, 3, 1, "9", 0, {{{2, 2}, "a"}, {{2, 3}, "b"}, {{1, 2}, "c"}, {{3, 1}, "9"}}, 4, 2,
         {{{3, 2}, "a"}, {{3, 3}, "b"}, {{3, 5}, "Autom."}, {{4, 1}, "9"}, {{4, 2}, "c"}}},
        {17, 1, 4, "1", 1, {{{1, 6}, "5"}}, 1, 5, {{{1, 5}, "1.0E6"}, {{1, 6}, "5"}}},
        {5, 2, 5, "s", 1, {}, 2, 6, {{{2, 8}, ""}}},
    };
    for (const SFall& f : faelle) {
        CTesttabelle t(10, 9);
        for (const auto& [zelle, text] : f.vorher)
            t.SetzeText(zelle.first, zelle.second, text);
        // The switch is global and decides some cases: kind 3 leaving column 7 with "1" goes to
        // the next row and writes "Autom." when it is 1, but moves on to column 8 when it is 0.
        AutoElementierung = f.autom;
        // The target is preset to the next column of the same row and handed over for the rules to
        // change. An empty text in column 5 of kind 3 leaves it alone and ends at (2, 6), while
        // "g" in column 3 skips column 4 and ends at (2, 5).
        int zr = f.zeile, zc = f.spalte + 1;
        RegelnNachEnter(f.art, t, f.zeile, f.spalte, f.text, zr, zc);
        EXPECT_EQ(zr, f.zielZeile) << "Art " << f.art << " Spalte " << f.spalte << " " << f.text;
        EXPECT_EQ(zc, f.zielSpalte) << "Art " << f.art << " Spalte " << f.spalte << " " << f.text;
        // Only the listed cells are compared. An expected "" also holds for a cell that was never
        // written, so such entries show that no "Autom." was put there.
        for (const auto& [zelle, text] : f.nachher)
            EXPECT_EQ(t.Text(zelle.first, zelle.second), text) << "Art " << f.art << " Zelle " << zelle.first
                                                               << "," << zelle.second;
    }
}

TEST_F(Kleineingaben, Auswahllisten)
{
    using L = std::vector<std::string>;
    // The lists are compared as vectors, so the order of the letters counts as well as their
    // presence. An empty list means that the cell offers no choice.
    const L ertsf{"E", "F", "R", "S", "T"}, fsuw{"F", "S", "U", "W"}, feg{"F", "E", "G"};
    struct SFall {
        int art, spalte;
        L liste;
    } faelle[] = {{3, 3, {"G", "B"}}, {11, 3, {"G", "B"}}, {3, 5, ertsf}, {11, 5, ertsf}, {8, 3, fsuw},
                  {8, 8, feg},        {9, 3, fsuw},        {9, 10, feg},   {10, 3, ertsf},  {12, 3, ertsf},
                  {9, 8, {}},         {3, 4, {}},          {1, 1, {}},     {201, 3, {}},    {13, 3, {}}};
    for (const SFall& f : faelle)
        EXPECT_EQ(Auswahlliste(f.art, f.spalte), f.liste) << f.art << "/" << f.spalte;
}

// Kinds 3 to 5 and 9 to 16 mark the row's point (C numbers: "1,5" is 1);
// other kinds clear the mark.
TEST_F(Kleineingaben, ZeilenpunktMarkieren)
{
    for (int art : {3, 4, 5, 9, 12, 16}) {
        // The mark is preset to the opposite of what is expected, here and in the second loop, so
        // a call that left it untouched would fail.
        PunktMarkiert = 0;
        EXPECT_TRUE(MarkiereZeilenpunkt(art, "1,5", "2")) << art;
        EXPECT_FLOAT_EQ(MarkierterPunkt.x, 1.0f);
        EXPECT_FLOAT_EQ(MarkierterPunkt.y, 2.0f);
        EXPECT_EQ(PunktMarkiert, 1);
    }
    for (int art : {0, 1, 2, 6, 7, 8, 17, 201, 202}) {
        PunktMarkiert = 1;
        EXPECT_FALSE(MarkiereZeilenpunkt(art, "1", "2")) << art;
        EXPECT_EQ(PunktMarkiert, 0);
    }
    // Even a kind that marks points needs both coordinates: with y empty the call returns false.
    EXPECT_FALSE(MarkiereZeilenpunkt(3, "1", ""));
}

// ---------------------------------------------------------------- tolerance

TEST_F(Kleineingaben, Toleranz)
{
    const std::string fmargin = arbeit + "FMARGIN";
    struct SFall {
        const char* text;
        float wert;
        const char* datei;
    } faelle[] = {{"0,02", 0.02f, "0.020000"}, {"1,5,3", 1.5f, "1.500000"}};
    // The number ends at the second comma, so "1,5,3" gives 1.5. The file holds the value with a
    // decimal point and six places, whatever was typed.
    for (const SFall& f : faelle) {
        std::string fehler;
        ASSERT_TRUE(UebernehmeToleranz(Punkttoleranz, ToleranzText(Punkttoleranz), f.text, fehler)) << f.text;
        EXPECT_FLOAT_EQ(Punkttoleranz, f.wert);
        EXPECT_EQ(Datei(fmargin), f.datei);
    }
    // "Standardeinstellung" writes 0.05 and keeps the running tolerance
    Punkttoleranz = 0.02f;
    // The text returned has two decimals, the file six. The running value is set to 0.02
    // beforehand, so taking over the default by mistake would show.
    EXPECT_EQ(SchreibeStandardtoleranz(), "0.05");
    EXPECT_EQ(Datei(fmargin), "0.050000");
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.02f);
    // shown precision: 0.004 shown "0.00" and kept
    Punkttoleranz = 0.004f;
    const std::string gezeigt = ToleranzText(Punkttoleranz);
    EXPECT_EQ(gezeigt, "0.00");
    std::string fehler;
    // Passing the shown text as the typed one stands for a field left untouched. Reading "0.00"
    // back would give 0, which is not allowed as a tolerance, so the unrounded value must be kept
    // and is written to the file in full.
    ASSERT_TRUE(UebernehmeToleranz(Punkttoleranz, gezeigt, gezeigt, fehler));
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.004f);
    EXPECT_EQ(Datei(fmargin), "0.004000");
}

// With no tolerance no two points coincide: 0, negative values and what
// is not a number are refused and nothing is written.
TEST_F(Kleineingaben, ToleranzNichtPositivAbgelehnt)
{
    const std::string fmargin = arbeit + "FMARGIN";
    Punkttoleranz = 0.005f;
    // "nan" and "inf" are spellings the C number functions accept, and a nan compares false with
    // everything, so a plain test for "not above 0" would let it pass. The first argument, 0.01,
    // differs from the global 0.005 to make any assignment visible.
    for (const char* text : {"0", "-1", "0,0", "abc", "nan", "inf"}) {
        std::string fehler;
        EXPECT_FALSE(UebernehmeToleranz(0.01f, "0.01", text, fehler)) << text;
        EXPECT_EQ(fehler, "Die Toleranz muss größer als 0 sein.");
        EXPECT_FLOAT_EQ(Punkttoleranz, 0.005f);
        EXPECT_EQ(Datei(fmargin), "<fehlt>");
    }
}

// ---------------------------------------------------------------- snapping, title, rectangle

TEST_F(Kleineingaben, FangenSchreibtAchtBytes)
{
    UebernehmeFangen("0.05", "0,1", 1);
    EXPECT_FLOAT_EQ(Fangradius, 0.1f);
    EXPECT_EQ(FangenEin, 1);
    const std::string b = Datei(arbeit + "FANGEN");
    // The length 8 is given because a string built from the bare literal would stop at its first
    // zero byte. The radius takes the first four bytes and the switch the last four.
    EXPECT_EQ(b, std::string("\xcd\xcc\xcc\x3d\x01\x00\x00\x00", 8));
    // Shown and typed text are the same, so the radius must come out with unchanged bytes. Only
    // the switch goes from 1 to 0.
    UebernehmeFangen(FangradiusText(Fangradius), FangradiusText(Fangradius), 0);
    EXPECT_EQ(Datei(arbeit + "FANGEN"), std::string("\xcd\xcc\xcc\x3d\x00\x00\x00\x00", 8));
}

TEST_F(Kleineingaben, TitelHoechstensSechzigZeichen)
{
    // The result holds a value when the title is refused and is empty when it is accepted: 60
    // characters pass, 61 do not.
    EXPECT_FALSE(PruefeTitel(std::string(60, 'a')).has_value());
    EXPECT_FALSE(PruefeTitel("Ä" + std::string(59, 'a')).has_value());  // characters, not bytes
    EXPECT_TRUE(PruefeTitel(std::string(61, 'a')).has_value());
    // the title reaches the settings block in code page 850
    Projekttitel = "Ä";
    const Bytes b = Einstellungsbytes(Einstellungsblock);
    // The one letter of the title is a single byte here, 0x8E in code page 850, where UTF-8 needs
    // two. Byte 74 is where it lands in the block.
    EXPECT_EQ(b[74], 0x8E);
}

TEST_F(Kleineingaben, RechteckLesen)
{
    float b = 0, h = 0;
    std::string fehler;
    EXPECT_TRUE(LeseRechteck("15", "6", b, h, fehler));
    EXPECT_FLOAT_EQ(b, 15.0f);
    EXPECT_FLOAT_EQ(h, 6.0f);
    // Both sides must be positive numbers: zero, a negative value, an empty field and "nan" are
    // each refused, whichever of the two fields holds them.
    for (auto [x, y] : {std::pair{"0", "6"}, {"15", "-1"}, {"", "3"}, {"nan", "3"}})
        EXPECT_FALSE(LeseRechteck(x, y, b, h, fehler)) << x << " " << y;
}

// ---------------------------------------------------------------- INFOTEXT

TEST_F(Kleineingaben, Zeichnungsinfo)
{
    Positionsname = "P1";
    Projekttitel = "ABC";
    Infotext.clear();
    // Twelve separate lines, end to end on the x axis, give the "Linien: 12" expected below.
    for (int i = 0; i < 12; ++i)
        NeueLinie(static_cast<float>(i), 0.0f, static_cast<float>(i + 1), 0.0f);
    Betonguete = 25;
    Querdehnzahl = 0.16;
    Dicke = 0.2;
    AnzOeffnungen = 1;
    const std::string gezeigt = SchreibeZeichnungsinfo();
    EXPECT_EQ(gezeigt, "Position: P1\r\nTitel: ABC\r\nFile: \r\nLinien: 12\r\nWandscheibe B 25 nue = 0.16\r\n"
                       "Stärke: 0.20 m\r\nÖffnungen: 1\r\n");
    const std::string datei = Datei(geo::Positionsverzeichnis + "INFOTEXT");
    // The file has one byte for each umlaut, unlike the text returned. The literal is split after
    // \xd6 because a hex escape takes in every hex digit that follows, and the two f of "ffnungen"
    // would be read as part of it.
    EXPECT_NE(datei.find("St\xe4rke: 0.20 m\r\n\xd6" "ffnungen: 1\r\n"), std::string::npos);
}

// ---------------------------------------------------------------- mask panel

TEST_F(Kleineingaben, ElementlaengeDerMaske)
{
    // While typing, "0" is replaced by 1.0, characters that belong to no number are dropped, so
    // "2x5" becomes 25, and an empty field gives no value. OK treats "0" differently and passes it
    // on as 0.
    EXPECT_DOUBLE_EQ(*ElementlaengeBeimTippen("0,5"), 0.5);
    EXPECT_DOUBLE_EQ(*ElementlaengeBeimTippen("0"), 1.0);
    EXPECT_DOUBLE_EQ(*ElementlaengeBeimTippen("2x5"), 25.0);
    EXPECT_FALSE(ElementlaengeBeimTippen("").has_value());
    EXPECT_DOUBLE_EQ(ElementlaengeBeiOK("0"), 0.0);
    EXPECT_DOUBLE_EQ(ElementlaengeBeiOK("1,5"), 1.5);
}

TEST_F(Kleineingaben, MaskeneingabeEndeNurBeiAenderung)
{
    Elementlaenge = 1.0;
    ansicht.OnTabellarischeEingabe();
    NetzVorhanden = 1;
    // Measured from the length 1.0 at which the input was opened, 0.005 is too small a change to
    // count and the mesh stays valid, while the 0.02 below clears the flag.
    Elementlaenge = 1.005;
    ansicht.OnMaskeneingabeEnde(1);
    EXPECT_EQ(NetzVorhanden, 1);
    Elementlaenge = 1.02;
    ansicht.OnMaskeneingabeEnde(1);
    EXPECT_EQ(NetzVorhanden, 0);
}

TEST_F(Kleineingaben, VerzeichnisnameHinterZozevav)
{
    // What follows the prefix is the position name, put into capitals: "p1" becomes "P1". A folder
    // name without the prefix gives an empty name.
    EXPECT_EQ(PositionAusOrdnername("ZOZEVAVp1"), "P1");
    EXPECT_EQ(PositionAusOrdnername("ZOZEVAVAB"), "AB");
    EXPECT_EQ(PositionAusOrdnername("anders"), "");
}

// ---------------------------------------------------------------- commands

// A window whose dialogs answer from the test.
class CDialogfenster : public CAufzeichnendesFenster {
public:
    bool Rechteckdialog(std::string& x, std::string& y) override
    {
        // Counted before anything else, so a test can show that the dialog was not opened at all.
        ++rechteck;
        x = rx;
        y = ry;
        return rechteckOk;
    }
    bool Titeldialog(std::string& t) override
    {
        // The text is handed over even when the dialog is cancelled, so the view has to go by the
        // return value and not by the string.
        t = titel;
        return titelOk;
    }
    void AktualisiereMaske(int w) override { masken.push_back(w); }
    void SymbolleistenStil() override { ++stil; }
    void Zeichnungsinfodialog() override { ++info; }
    void Fangendialog() override { ++fangen; }
    void Toleranzdialog() override { ++toleranz; }
    void Verzeichnisdialog() override { ++verzeichnis; }
    void SchliesseEingabefenster() override { ++eingabeZu; }
    void SchliesseInnenwandfenster() override { ++innenZu; }
    int rechteck = 0, stil = 0, info = 0, fangen = 0, toleranz = 0, verzeichnis = 0, eingabeZu = 0, innenZu = 0;
    // This titel hides the base class's member of the same name, which SetzeTitel writes. The view
    // can set the window caption without changing the title the dialog will answer with.
    std::string rx, ry, titel;
    bool rechteckOk = true, titelOk = true;
    std::vector<int> masken;
};

// Works with a second view on the scripted window, started in the same order as the fixture's own.
// Both views share the global editor state, so Starte has to run first. f is declared before v
// because v is built with a reference to it and must be destroyed first.
class Befehle : public EingabeTest {
protected:
    Befehle()
    {
        Starte("P1");
        v.PreCreateWindow();
        v.OnCreate();
    }
    CDialogfenster f;
    CMOLTUView v{f};
};

// 32870 after "Ja": a plate of four supported lines; after "Nein" the
// drawing stays as it was and no dialog opens.
TEST_F(Befehle, RechteckigeScheibe)
{
    NeueLinie(0, 0, 1, 1);
    plattform.antworten = {Antwort::Nein};
    v.OnRechteckigeScheibe();
    EXPECT_EQ(AnzLinien, 1);
    EXPECT_EQ(f.rechteck, 0);
    EXPECT_EQ(Positionsname, "P1");
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Bildschirm löschen ?");
    // The question's default answer is no, so a hasty Enter does not clear the drawing.
    EXPECT_EQ(plattform.meldungen[0].vorgabe, Antwort::Nein);

    plattform.antworten = {Antwort::Ja};
    f.rx = "15";
    f.ry = "6";
    v.OnRechteckigeScheibe();
    ASSERT_EQ(AnzLinien, 4);
    const float ecken[5][2] = {{0, 0}, {15, 0}, {15, 6}, {0, 6}, {0, 0}};
    for (int l = 1; l <= 4; ++l) {
        const Liniensatz& s = Linientabelle[l];
        EXPECT_FLOAT_EQ(X1(s), ecken[l - 1][0]);
        EXPECT_FLOAT_EQ(Y2(s), ecken[l][1]);
        EXPECT_EQ(Buchstabe(s), "S");
        EXPECT_EQ(s.Lagerart, CodeStarr);
        EXPECT_EQ(s.Stiftart, 2);
        EXPECT_EQ(s.LagerGesetzt, 1);
    }
    // The new plate brings its own defaults for element length, title, thickness and concrete
    // grade, and the position is no longer P1.
    EXPECT_DOUBLE_EQ(Elementlaenge, 1.0);
    EXPECT_EQ(Projekttitel, "Test");
    EXPECT_DOUBLE_EQ(Dicke, 0.2);
    EXPECT_EQ(Betonguete, 25);
    EXPECT_EQ(Positionsname, "NEU");
}

TEST_F(Befehle, TitelUndMaske)
{
    Projekttitel = "alt";
    f.titel = "Äpfel";
    f.titelOk = false;
    v.OnTitel();
    EXPECT_EQ(Projekttitel, "alt");
    EXPECT_TRUE(f.masken.empty());
    f.titelOk = true;
    v.OnTitel();
    EXPECT_EQ(Projekttitel, "Äpfel");
    // One refresh with the value 1, from the accepted title alone. The cancelled dialog before it
    // asked for none.
    EXPECT_EQ(f.masken, (std::vector<int>{1}));
}

// The switches without a trigger toggle and redraw; the others open their
// dialog or do nothing.
TEST_F(Befehle, Schalter)
{
    struct SFall {
        void (CMOLTUView::*befehl)();
        int* schalter;
    } faelle[] = {{&CMOLTUView::OnLagertext, &Lagertext},
                  {&CMOLTUView::OnEingabeSchalter, &Eingabeschalter},
                  {&CMOLTUView::OnSchalterE, &SchalterE}};
    for (const SFall& fall : faelle) {
        const int vorher = *fall.schalter;
        const int inv = f.invalidiert;
        (v.*fall.befehl)();
        // The starting value is read and not assumed: 0 must become 1, anything else 0. Each call
        // asks for exactly one redraw.
        EXPECT_EQ(*fall.schalter, vorher == 0 ? 1 : 0);
        EXPECT_EQ(f.invalidiert, inv + 1);
        (v.*fall.befehl)();
        EXPECT_EQ(*fall.schalter, vorher == 0 ? 0 : vorher == 1 ? 1 : 0);
    }
    FlacheSymbolleisten = 1;
    v.OnFlacheSymbolleisten();
    EXPECT_EQ(FlacheSymbolleisten, 0);
    EXPECT_EQ(f.stil, 1);
    // Preset to 1 so that its clearing by the outline test can be seen.
    ScheibeFarbig = 1;
    v.OnTestDesRandes();
    EXPECT_EQ(ScheibeFarbig, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Rand ist geschlossen. Scheibe läßt sich farbig anlegen.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Test des Randes");
    v.OnInformation();
    v.OnFangen();
    v.OnToleranz();
    v.OnVerzeichnis();
    EXPECT_EQ(f.info + f.fangen + f.toleranz + f.verzeichnis, 4);
    // These commands are expected to do nothing, which is checked here by the number of lines
    // staying the same.
    const int linien = AnzLinien;
    for (auto b : {&CMOLTUView::OnTastatureingabe, &CMOLTUView::OnEchoFile, &CMOLTUView::OnTabellarisch,
                   &CMOLTUView::OnPolygonzug, &CMOLTUView::OnLinie})
        (v.*b)();
    EXPECT_EQ(AnzLinien, linien);
    const std::uint8_t marken = ::EndpunkteMarkieren;
    v.OnEndpunkteMarkieren();
    EXPECT_NE(::EndpunkteMarkieren, marken);
    EXPECT_EQ(v.GibNull(), 0);
}

TEST_F(Befehle, EingabeEndeUndInnenwaende)
{
    Hinweistext = "x";
    v.OnEingabeEnde(1);
    EXPECT_EQ(f.eingabeZu, 1);
    EXPECT_EQ(Hinweistext, "");
    // Set to 0 first, so the command number found afterwards can only come from the call with 4.
    // The call with 1 above closes the input window and empties the hint.
    AktuellerBefehl = 0;
    v.OnEingabeEnde(4);
    EXPECT_EQ(AktuellerBefehl, ID_TABELLARISCHE_EINGABE);
    v.OnInnenwaendeEnde(2);
    EXPECT_EQ(f.innenZu, 1);
}

} // namespace
