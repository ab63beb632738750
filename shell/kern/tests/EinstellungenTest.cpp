// The settings records byte by byte, the control sequences both ways, the
// text settings files.

#include "Shelltest.h"

#include "Eingabehilfen.h"
#include "Shelleinstellungen.h"
#include "Textdruck.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

using namespace zel;

namespace {

// Checks how the settings are stored in and read back from the files of the program directory,
// both the binary records and the text files. One group of tests pins sizes and byte offsets of
// what the writers make, another feeds hand-made files to the readers and compares what comes
// back. Most of the field rules sit in one table whose rows pair a closure that writes a file with
// one that reads a single field. The parser and formatter of the printer control sequences and the
// helpers for typed numbers are tested directly, without files.
class EinstellungenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // Some settings live outside the fixture, such as Textskalierung, which the preview rows
        // read as a global. They are reset here so that values from one test do not reach the
        // next.
        EinstellungenZuruecksetzen();
    }
    Bytes Datei(const char* name) const
    {
        Bytes b;
        // The result of the read is dropped, so a caller that indexes into the bytes depends on a
        // size check or on a write that has just succeeded.
        LeseDatei(prog.Pfad() + name, b);
        return b;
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
    // Four rows of six 16-bit values, one column for each paper size A0 to A5. They fill bytes 6
    // to 53, and the value of row r and column c lies at 6 + 2 * (6 * r + c).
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
    // Bytes 54, 55, 90 and 91 are the gaps before the fields at 56 and 92, byte 96 is the MitDxf
    // flag, unset by default, and 97 to 99 fill the record up to 100. They must be written as 0,
    // so that equal settings give equal files.
    for (std::size_t o : {54U, 55U, 90U, 91U, 96U, 97U, 98U, 99U})
        EXPECT_EQ(b[o], 0) << o;
}

TEST_F(EinstellungenTest, UnbearbeiteteFelderBleibenWieGelesen)
{
    // Each byte gets its own value, 1 to 100, so a field written back at a wrong place or with
    // bytes swapped shows up in the comparison.
    Bytes b(100);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i + 1);
    // the direction of the axis texts one of its two choices (2), the paper
    // size A3, the letter sizes 2.5 and 0.75, the other fields the pattern,
    // each a value its field may hold
    b[88] = 2;
    b[89] = 0;
    // The low byte comes first, so 3 and 0 read as 3. The untouched bytes 3 and 4 at offset 2 give
    // 4 * 256 + 3 = 1027, a scale the reader accepts.
    b[0] = 3;
    b[1] = 0;
    // The pattern at offset 56 happens to form about 31.2, which DxfHoehe may hold. At 64 and 72
    // it would form numbers far above 100, which the reader replaces by the default, so these two
    // fields need real values for the comparison to hold.
    const double breite = 2.5;
    const double hoehe = 0.75;
    std::memcpy(b.data() + 64, &breite, 8);
    std::memcpy(b.data() + 72, &hoehe, 8);
    Schreibe(prog.Pfad() + "PSCALA", std::string(b.begin(), b.end()));
    Plotskalierung r;
    ASSERT_TRUE(LesePscala(r));
    // Only this field is changed between reading and writing, as a dialog would do it; everything
    // else has to pass through the struct unharmed.
    r.Verkleinerung = 0.5F;
    ASSERT_TRUE(SchreibePscala(r));
    const Bytes n = Datei("PSCALA");
    ASSERT_EQ(n.size(), 100U);
    // The two loops leave out the gaps at 54, 55, 90 and 91, whose contents need not survive, and
    // the changed field at 92.
    for (std::size_t i = 0; i < 54; ++i)
        EXPECT_EQ(n[i], b[i]) << i;
    for (std::size_t i = 56; i < 90; ++i)
        EXPECT_EQ(n[i], b[i]) << i;
    EXPECT_EQ(F32(n, 92), 0.5F);
    // The flag byte holds 97 and must come back as 97; turning it into 1 would break this.
    EXPECT_EQ(n[96], b[96]);
}

TEST_F(EinstellungenTest, KurzeDateiGiltAlsFehlend)
{
    // One byte short of the 100-byte record. The reader has to return false and leave the default
    // 4 in place, not the 257 that the first two bytes 0x01 0x01 would give.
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
    // The size belongs to the file format: the last text of PGLINFO starts at 168 and is 82 bytes
    // wide, which ends at 250.
    EXPECT_EQ(Datei("PGLINFO").size(), 250U);
    EXPECT_EQ(Datei("LASINFO").size(), 328U);
    const Bytes p = Datei("PLOTINFO");
    ASSERT_EQ(p.size(), 14U);
    EXPECT_EQ(I16(p, 0), 9600);
    EXPECT_EQ(I16(p, 2), 1);
    EXPECT_EQ(I16(p, 4), 8);
    EXPECT_EQ(p[6], 'N');
    // The port name has five bytes, 7 to 11, for four characters and the closing NUL. Reading it
    // as a C string relies on that NUL, as the Parallel flag follows directly at 12.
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
    // The three texts lie end to end: 6 + 81 = 87 and 87 + 81 = 168. A change in the width of one
    // of them moves all that follow. The directory was not set by the call above, so it is the
    // program directory by default.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 6)), prog.Pfad());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 87)), "/FL /M0.9 /D+W");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 168)), "/FV");
}

TEST_F(EinstellungenTest, Plotmedium)
{
    // With no file present the medium is 1. A 0 in PMEDIUM then reads as 2, and a medium written
    // afterwards has to win over that old value.
    EXPECT_EQ(LesePlotmedium(), 1);
    Schreibe(prog.Pfad() + "PMEDIUM", std::string(2, '\0'));
    EXPECT_EQ(LesePlotmedium(), 2);
    ASSERT_TRUE(SchreibePlotmedium(1));
    EXPECT_EQ(LesePlotmedium(), 1);
}

// The typed notation and the bytes it stands for. An empty bytes means an accepted but empty
// sequence, which is not the same as a refused one.
struct SSequenzfall {
    const char* text;
    std::string bytes;
};

TEST_F(EinstellungenTest, SteuersequenzenGeparst)
{
    // Blanks and plus signs only separate, and # starts a decimal code that runs to the next
    // separator; other characters stand for themselves. So "#27 + % + 0" gives 0x1b, '%' and '0',
    // while in "#27abc" the letters belong to the code and vanish. A code keeps its low 8 bits:
    // 283 - 256 = 27. A literal blank, plus or # therefore has to be typed as #32, #43 or #35.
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
        // The check comes before the dereference below, which would be undefined for a refused
        // sequence. A sequence ended at once by code 0 still has a value, the empty string.
        ASSERT_TRUE(r.has_value()) << f.text;
        EXPECT_EQ(*r, f.bytes) << f.text;
    }
    // a code longer than any buffer: its whole run is the code
    const auto lang = ParseSteuersequenz("#65" + std::string(200, 'x') + " B");
    // 65 is 'A', the 200 letters after it are swallowed with the code, and the B behind the blank
    // starts a new part.
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ(*lang, "AB");
}

TEST_F(EinstellungenTest, SequenzUeber80BytesWirdAbgelehnt)
{
    // 80 bytes and the closing NUL just fill the 81-byte sequence fields of LASINFO.
    EXPECT_EQ(ParseSteuersequenz(std::string(80, 'A'))->size(), 80U);
    EXPECT_FALSE(ParseSteuersequenz(std::string(81, 'A')).has_value());
    // The limit counts the bytes produced and not the characters typed: 81 codes make 81 bytes and
    // are refused, while the round trip below parses 80 bytes from a much longer text.
    std::string codes;
    for (int i = 0; i < 81; ++i)
        codes += "#27 + ";
    EXPECT_FALSE(ParseSteuersequenz(codes).has_value());
}

TEST_F(EinstellungenTest, GezeigteSequenzParstZurueck)
{
    // The blank, the plus and the # have a meaning in the notation, so they must be shown as
    // codes; shown as they are, the parser would take them for syntax.
    EXPECT_EQ(ZeigeSteuersequenz("A +#"), "A + #32 + #43 + #35");
    EXPECT_EQ(ZeigeSteuersequenz("\x1b%0B;"), "#27 + % + 0 + B + ;");
    std::string alle;
    // Starts at 1, since a code 0 ends a sequence and could not come back.
    for (int c = 1; c < 256; ++c)
        alle.push_back(static_cast<char>(c));
    // The 255 bytes go through in pieces of 80, 80, 80 and 15, because the parser refuses more
    // than 80. From 124 on the bytes come back only if they are shown as codes, as the parser
    // drops them when typed directly.
    for (std::size_t a = 0; a < alle.size(); a += 80) {
        const std::string teil = alle.substr(a, 80);
        EXPECT_EQ(ParseSteuersequenz(ZeigeSteuersequenz(teil)), teil) << a;
    }
}

TEST_F(EinstellungenTest, Atoi)
{
    EXPECT_EQ(Atoi("  -12x"), -12);
    EXPECT_EQ(Atoi("x12"), 0);
    // Only the low 16 bits are kept: 65537 - 65536 = 1.
    EXPECT_EQ(Atoi16("65537"), 1);
    EXPECT_EQ(Atoi16("3"), 3);
}

TEST_F(EinstellungenTest, Drucker1IniVorgabeUndZeilen)
{
    // Without a file the reader gives the defaults, and writing them fixes the order of the lines:
    // font, size, left margin, upper margin.
    ASSERT_TRUE(SchreibeDrucker1Ini(LeseDrucker1Ini()));
    EXPECT_EQ(Text(prog.Pfad() + "DRUCKER1.INI"), "Courier New\n10\n20\n10\n");
    // The font line is kept whole, however long, apart from blanks and the line end behind it, and
    // is converted from cp1252, where 0xf6 is ö. A number line gives its first word, so " 12 pt"
    // becomes "12". The last line needs no line end.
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
    // Longer than a fixed line buffer of 256 bytes would hold, to show that the header line is not
    // cut. The ü is one byte, 0xfc, in the file.
    k.Zeile1 = "Büro " + std::string(300, 'k');
    k.Zeile2 = "Zweite";
    ASSERT_TRUE(SchreibeKopfzeilen(k));
    EXPECT_EQ(Text(prog.Pfad() + "INC1"), "B\xfcro " + std::string(300, 'k'));
    // The count is a 16-bit number with the low byte first, not text like INC1.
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
    // Each line falls back on its own: the width is taken from the file with its CR ignored, and
    // only the unreadable height gets the default 480.
    Schreibe(prog.Pfad() + "WDEV", "1024\r\nabc\r\n");
    g = LeseWdev();
    EXPECT_EQ(g.Breite, 1024);
    EXPECT_EQ(g.Hoehe, 480);
}

// ---- every settings field: a value that is no usable one gives the
// field's default, the edges of its range stay as read

namespace {

// The bytes the writer makes.
template <typename F>
std::string Geschrieben(F schreibe)
{
    // The values go through the same writer class as the records, so a patched field has the byte
    // order and width the reader expects.
    Bytes b;
    CBinaerSchreiber s(b);
    schreibe(s);
    return std::string(b.begin(), b.end());
}

std::string F64s(double w)
{
    return Geschrieben([&](CBinaerSchreiber& s) { s.F64(w); });
}

std::string F32s(float w)
{
    return Geschrieben([&](CBinaerSchreiber& s) { s.F32(w); });
}

// Numbers compared as text, so that a NaN read is a difference too.
std::string Z(double w)
{
    // 17 significant digits tell any two different doubles apart, so 100 and the next double above
    // it give different texts. As text a NaN also equals an expected NaN, which a comparison of
    // the numbers would never grant.
    return FormatiereC("%.17g", w);
}

template <typename Satz>
std::string Satzbytes(const Satz& r)
{
    // Makes the record's bytes in memory without touching a file, as the base into which the table
    // rows patch single fields.
    return Geschrieben([&](CBinaerSchreiber& s) { SchreibeSatz(s, r); });
}

// A field of a settings record as its reader gives it: a number (as Z
// shows it) or the text of a fixed field.
template <typename Satz, typename T>
std::function<std::string()> Gelesen(bool (*lies)(Satz&), T Satz::*feld)
{
    // The reader runs only when the returned closure is called, after the row has written its
    // file. Reader and member pointer are copied into it, so it stays valid after Gelesen returns.
    return [=] {
        Satz r;
        // An unusable field must not make the whole record fail: the reader still returns true and
        // only that field gets its default.
        EXPECT_TRUE(lies(r));
        // The branch has to be chosen at compile time, as an array cannot be cast to double. The
        // numeric fields, such as 16-bit numbers, flag bytes and floats, convert to double without
        // loss.
        if constexpr (std::is_array_v<T>)
            return Feldtext(r.*feld);
        else
            return Z(static_cast<double>(r.*feld));
    };
}

// One row of the table: schreibe is called first, then lies, and the result is compared with
// erwartet as text. The first three members only name the row in a failure message.
struct SFeldfall {
    const char* datei;
    const char* feld;
    const char* wert;                  // what stands in the file
    std::function<void()> schreibe;    // writes the file(s)
    std::function<std::string()> lies; // the field as the reader gives it
    std::string erwartet;
};

} // namespace

TEST_F(EinstellungenTest, UnbrauchbareWerteGebenDieVorgabe)
{
    // PAGENR is written to the position directory v, the other files of the table to the program
    // directory p.
    const std::string v = LeerePosition("WAND");
    const std::string p = prog.Pfad();
    auto datei = [&](const std::string& name, const std::string& inhalt) { Schreibe(p + name, inhalt); };
    // The writer of a record's file: the record's bytes with those of one
    // field, at its offset, replaced.
    auto satz = [&](const char* name, const auto& r) {
        // Works in two steps: satz keeps a copy of the good record, and each call with an offset
        // and bytes returns a closure holding its own patched copy. The replacement has the length
        // of what it replaces, so the file keeps its size and is not rejected as too short. For
        // example, ps(56, F64s(nan)) writes 100 bytes that differ from the defaults only in 56 to
        // 63.
        return [&datei, name, bytes = Satzbytes(r)](std::size_t stelle, const std::string& feld) {
            std::string b = bytes;
            b.replace(stelle, feld.size(), feld);
            return [&datei, name, b] { datei(name, b); };
        };
    };
    Plotumwandlung pgl;
    // The rows with an unclosed Optionen overwrite all 81 bytes of this text, so the same text
    // expected there comes from the reader's default and not from the file.
    SetzeUmwandlungDurchProgramm(pgl, "/FL /M0.9 /D+W");
    Druckersteuerung las;
    // Start and Ende are filled, so the record stays a real one around the field that a row
    // replaces.
    SetzeFeldtext(las.Start, "\x1b%0B;");
    SetzeFeldtext(las.Ende, "E");
    const auto ps = satz("PSCALA", Plotskalierung{});
    const auto pg = satz("PGLINFO", pgl);
    const auto la = satz("LASINFO", las);
    const auto pl = satz("PLOTINFO", Plotterschnittstelle{});
    // These closures are shared by the rows of a field. The type of the member pointer decides
    // whether the field is compared as a number or as text.
    const auto dxf = Gelesen(LesePscala, &Plotskalierung::DxfHoehe);
    const auto breite = Gelesen(LesePscala, &Plotskalierung::PltBreite);
    const auto hoehe = Gelesen(LesePscala, &Plotskalierung::PltHoehe);
    const auto skala = Gelesen(LesePscala, &Plotskalierung::Textskalierung);
    const auto richtung = Gelesen(LesePscala, &Plotskalierung::Schriftrichtung);
    const auto verkl = Gelesen(LesePscala, &Plotskalierung::Verkleinerung);
    const auto format = Gelesen(LesePscala, &Plotskalierung::Papierformat);
    const auto massstab = Gelesen(LesePscala, &Plotskalierung::Massstab);
    const auto mitDxf = Gelesen(LesePscala, &Plotskalierung::MitDxf);
    const auto verzeichnis = Gelesen(LesePglinfo, &Plotumwandlung::Verzeichnis);
    const auto optionen = Gelesen(LesePglinfo, &Plotumwandlung::Optionen);
    const auto weitere = Gelesen(LesePglinfo, &Plotumwandlung::Weitere);
    const auto art = Gelesen(LesePglinfo, &Plotumwandlung::DurchProgramm);
    const auto wert1 = Gelesen(LesePglinfo, &Plotumwandlung::Wert1);
    const auto start = Gelesen(LeseLasinfo, &Druckersteuerung::Start);
    const auto ende = Gelesen(LeseLasinfo, &Druckersteuerung::Ende);
    const auto modus = Gelesen(LeseLasinfo, &Druckersteuerung::Grafikmodus);
    const auto port = Gelesen(LesePlotinfo, &Plotterschnittstelle::Port);
    const auto baud = Gelesen(LesePlotinfo, &Plotterschnittstelle::Baudrate);
    const auto stop = Gelesen(LesePlotinfo, &Plotterschnittstelle::Stopbits);
    const auto bits = Gelesen(LesePlotinfo, &Plotterschnittstelle::Datenbits);
    const auto paritaet = Gelesen(LesePlotinfo, &Plotterschnittstelle::Paritaet);
    const auto parallel = Gelesen(LesePlotinfo, &Plotterschnittstelle::Parallel);
    const auto medium = [] { return Z(LesePlotmedium()); };
    // PMEDIUM1 and PMEDIUM; a value below -32768 leaves the file out
    constexpr int ohne = -40000;
    // Both files are removed first, because the rows share one directory and a PMEDIUM1 left by an
    // earlier row would outrank the PMEDIUM under test. medien(32767, 0) writes both: the first is
    // unusable, so the 0 of the second counts and gives 2.
    auto medien = [&](int m1, int m) {
        return [=, &datei] {
            std::filesystem::remove(p + "PMEDIUM1");
            std::filesystem::remove(p + "PMEDIUM");
            if (m1 != ohne)
                datei("PMEDIUM1", Int16(m1));
            if (m != ohne)
                datei("PMEDIUM", Int16(m));
        };
    };
    // Reads the scale the way the preview gets it, through a global set by LesePositionsdaten and
    // not through LesePscala. The expected value at the lower edge is 0.01F, whose 17 digits
    // differ from those of the double 0.01 in the file.
    const auto vorschau = [] {
        LesePositionsdaten();
        return Z(Textskalierung);
    };
    // Unlike the record readers, the readers of the text settings return the struct itself and no
    // success flag, so the closures from here on pick the field directly.
    const auto idz = [] { return Z(LeseKopfzeilen().Anzahl); };
    const auto inc1 = [] { return LeseKopfzeilen().Zeile1; };
    const auto schrift = [] { return LeseDrucker1Ini().Schrift; };
    const auto groesse = [] { return LeseDrucker1Ini().Groesse; };
    const auto links = [] { return LeseDrucker1Ini().LinkerRand; };
    const auto oben = [] { return LeseDrucker1Ini().ObererRand; };
    auto drucker = [&](const std::string& text) { return [=, &datei] { datei("DRUCKER1.INI", text); }; };
    const auto wbreite = [] { return Z(LeseWdev().Breite); };
    const auto whoehe = [] { return Z(LeseWdev().Hoehe); };
    // The text is copied into the closure, since the temporary string of the table row is gone by
    // the time the closure runs.
    auto wdev = [&](const std::string& text) { return [=, &datei] { datei("WDEV", text); }; };
    const auto seite = [] { return Z(LesePagenr().Seite); };
    const auto stil = [] { return Z(LesePagenr().Stil); };
    const auto datum = [] { return Z(LesePagenr().Datum); };
    auto pagenr = [&](int s, int b, int st, int d) {
        // The four 16-bit numbers are joined in file order, with page, style and date as the
        // first, third and fourth. A failed ASSERT leaves only this closure, and the row's
        // comparison still runs.
        return [=] { ASSERT_TRUE(SchreibeDateiAtomar(v + "PAGENR", Int16(s) + Int16(b) + Int16(st) + Int16(d))); };
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The reduction is a 4-byte field, so it needs float patterns of its own; eight bytes would
    // also overwrite what follows it.
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const float finf = std::numeric_limits<float>::infinity();
    // Fills an 81-byte field to its last byte and leaves no room for a NUL, which makes the text
    // unclosed and so unusable.
    const std::string ohneNul81(81, 'A');
    // Pads with NULs to the field width, so that no rest of the old text stays behind the new one.
    // n must not be below the length of t, as the unsigned difference would wrap to a huge count.
    auto text = [](const std::string& t, std::size_t n) { return t + std::string(n - t.size(), '\0'); };

    // Most fields are tried just inside and just outside their range. "Above 0" takes even the
    // smallest double, 4.9e-324, but neither 0 nor -0, and the limit 100 still holds while the
    // next double above it gives the default. Fields without a range are tried with extreme values
    // that must come back as they are. Every row rewrites the file it reads, so the rows do not
    // depend on their order.
    const SFeldfall faelle[] = {
        // PSCALA: the letter sizes finite, above 0 and at most 100
        {"PSCALA", "DxfHoehe", "nan", ps(56, F64s(nan)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "inf", ps(56, F64s(inf)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "-inf", ps(56, F64s(-inf)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "DBL_MAX", ps(56, F64s(DBL_MAX)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "-DBL_MAX", ps(56, F64s(-DBL_MAX)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "kleinste", ps(56, F64s(4.9e-324)), dxf, Z(4.9e-324)},
        {"PSCALA", "DxfHoehe", "0", ps(56, F64s(0.0)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "-0", ps(56, F64s(-0.0)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "-0.5", ps(56, F64s(-0.5)), dxf, Z(0.1)},
        {"PSCALA", "DxfHoehe", "0.01", ps(56, F64s(0.01)), dxf, Z(0.01)},
        {"PSCALA", "DxfHoehe", "1.5", ps(56, F64s(1.5)), dxf, Z(1.5)},
        {"PSCALA", "DxfHoehe", "100", ps(56, F64s(100.0)), dxf, Z(100.0)},
        {"PSCALA", "DxfHoehe", "100 + 1 ulp", ps(56, F64s(std::nextafter(100.0, 200.0))), dxf,
         Z(0.1)},
        {"PSCALA", "PltBreite", "nan", ps(64, F64s(-nan)), breite, Z(1.0)},
        {"PSCALA", "PltBreite", "inf", ps(64, F64s(inf)), breite, Z(1.0)},
        {"PSCALA", "PltBreite", "0", ps(64, F64s(0.0)), breite, Z(1.0)},
        {"PSCALA", "PltBreite", "-0.5", ps(64, F64s(-0.5)), breite, Z(1.0)},
        {"PSCALA", "PltBreite", "101", ps(64, F64s(101.0)), breite, Z(1.0)},
        {"PSCALA", "PltBreite", "0.01", ps(64, F64s(0.01)), breite, Z(0.01)},
        {"PSCALA", "PltBreite", "0.5", ps(64, F64s(0.5)), breite, Z(0.5)},
        {"PSCALA", "PltBreite", "100", ps(64, F64s(100.0)), breite, Z(100.0)},
        {"PSCALA", "PltHoehe", "nan", ps(72, F64s(nan)), hoehe, Z(1.0)},
        {"PSCALA", "PltHoehe", "-inf", ps(72, F64s(-inf)), hoehe, Z(1.0)},
        {"PSCALA", "PltHoehe", "-2.5", ps(72, F64s(-2.5)), hoehe, Z(1.0)},
        {"PSCALA", "PltHoehe", "0", ps(72, F64s(0.0)), hoehe, Z(1.0)},
        {"PSCALA", "PltHoehe", "1e300", ps(72, F64s(1e300)), hoehe, Z(1.0)},
        {"PSCALA", "PltHoehe", "0.01", ps(72, F64s(0.01)), hoehe, Z(0.01)},
        {"PSCALA", "PltHoehe", "100", ps(72, F64s(100.0)), hoehe, Z(100.0)},
        // the reduction finite, above 0 and at most 1 (1: none)
        {"PSCALA", "Verkleinerung", "nan", ps(92, F32s(fnan)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "inf", ps(92, F32s(finf)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "-inf", ps(92, F32s(-finf)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "FLT_MAX", ps(92, F32s(FLT_MAX)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "-FLT_MAX", ps(92, F32s(-FLT_MAX)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "0", ps(92, F32s(0.0F)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "-0.5", ps(92, F32s(-0.5F)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "1.5", ps(92, F32s(1.5F)), verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "1 + 1 ulp", ps(92, F32s(std::nextafter(1.0F, 2.0F))),
         verkl, Z(1.0)},
        {"PSCALA", "Verkleinerung", "kleinste", ps(92, F32s(1.4e-45F)), verkl, Z(1.4e-45F)},
        {"PSCALA", "Verkleinerung", "0.01", ps(92, F32s(0.01F)), verkl, Z(0.01F)},
        {"PSCALA", "Verkleinerung", "0.5", ps(92, F32s(0.5F)), verkl, Z(0.5)},
        {"PSCALA", "Verkleinerung", "1", ps(92, F32s(1.0F)), verkl, Z(1.0)},
        // the direction 1 or 2
        {"PSCALA", "Schriftrichtung", "0", ps(88, Int16(0)), richtung, Z(1)},
        {"PSCALA", "Schriftrichtung", "3", ps(88, Int16(3)), richtung, Z(1)},
        {"PSCALA", "Schriftrichtung", "-1", ps(88, Int16(-1)), richtung, Z(1)},
        {"PSCALA", "Schriftrichtung", "-32768", ps(88, Int16(-32768)), richtung, Z(1)},
        {"PSCALA", "Schriftrichtung", "1", ps(88, Int16(1)), richtung, Z(1)},
        {"PSCALA", "Schriftrichtung", "2", ps(88, Int16(2)), richtung, Z(2)},
        // the paper size DIN A0 to A5 (a column of the plot area tables)
        {"PSCALA", "Papierformat", "-1", ps(0, Int16(-1)), format, Z(4)},
        {"PSCALA", "Papierformat", "6", ps(0, Int16(6)), format, Z(4)},
        {"PSCALA", "Papierformat", "-32768", ps(0, Int16(-32768)), format, Z(4)},
        {"PSCALA", "Papierformat", "32767", ps(0, Int16(32767)), format, Z(4)},
        {"PSCALA", "Papierformat", "0", ps(0, Int16(0)), format, Z(0)},
        {"PSCALA", "Papierformat", "5", ps(0, Int16(5)), format, Z(5)},
        // the scale 1:1 to 1:32767
        {"PSCALA", "Massstab", "0", ps(2, Int16(0)), massstab, Z(1)},
        {"PSCALA", "Massstab", "-1", ps(2, Int16(-1)), massstab, Z(1)},
        {"PSCALA", "Massstab", "-32768", ps(2, Int16(-32768)), massstab, Z(1)},
        {"PSCALA", "Massstab", "1", ps(2, Int16(1)), massstab, Z(1)},
        {"PSCALA", "Massstab", "2", ps(2, Int16(2)), massstab, Z(2)},
        {"PSCALA", "Massstab", "32767", ps(2, Int16(32767)), massstab, Z(32767)},
        // the plot programs' own fields no dialog shows: as read
        {"PSCALA", "Wert4", "-32768", ps(4, Int16(-32768)),
         Gelesen(LesePscala, &Plotskalierung::Wert4), Z(-32768)},
        {"PSCALA", "Plotrahmen A5 oben", "-32768", ps(52, Int16(-32768)),
         [] {
             // Written out by hand, because Gelesen takes a whole member and not one element of a
             // two-dimensional array.
             Plotskalierung r;
             EXPECT_TRUE(LesePscala(r));
             // Row 3, column 5 is the last of the 24 frame values: 6 + 2 * (3 * 6 + 5) = 52, the
             // offset patched above.
             return Z(r.Plotrahmen[3][5]);
         },
         Z(-32768)},
        // a flag byte: set when not 0
        {"PSCALA", "MitDxf", "255 (gesetzt)", ps(96, std::string(1, '\xff')), mitDxf, Z(255)},
        // the text scale no dialog shows is written back as read; the
        // preview uses it from 0.01 to 100 only
        {"PSCALA", "Textskalierung", "nan", ps(80, F64s(nan)), skala, Z(nan)},
        {"PSCALA", "Textskalierung (Vorschau)", "nan", ps(80, F64s(nan)), vorschau, Z(1.0)},
        {"PSCALA", "Textskalierung (Vorschau)", "inf", ps(80, F64s(inf)), vorschau, Z(1.0)},
        {"PSCALA", "Textskalierung (Vorschau)", "0.005", ps(80, F64s(0.005)), vorschau,
         Z(1.0)},
        {"PSCALA", "Textskalierung (Vorschau)", "101", ps(80, F64s(101.0)), vorschau, Z(1.0)},
        {"PSCALA", "Textskalierung (Vorschau)", "0.01", ps(80, F64s(0.01)), vorschau,
         Z(0.01F)},
        {"PSCALA", "Textskalierung (Vorschau)", "100", ps(80, F64s(100.0)), vorschau,
         Z(100.0)},
        // PMEDIUM1 1 or 2; else PMEDIUM 0, 1 or 2 (0 the plotter); else 1
        {"PMEDIUM1", "Medium", "0", medien(0, ohne), medium, Z(1)},
        {"PMEDIUM1", "Medium", "3", medien(3, ohne), medium, Z(1)},
        {"PMEDIUM1", "Medium", "-1", medien(-1, ohne), medium, Z(1)},
        {"PMEDIUM1", "Medium", "32767, PMEDIUM 0", medien(32767, 0), medium, Z(2)},
        {"PMEDIUM1", "Medium", "1", medien(1, 0), medium, Z(1)},
        {"PMEDIUM1", "Medium", "2", medien(2, ohne), medium, Z(2)},
        {"PMEDIUM", "Medium", "3", medien(ohne, 3), medium, Z(1)},
        {"PMEDIUM", "Medium", "-32768", medien(ohne, -32768), medium, Z(1)},
        {"PMEDIUM", "Medium", "0", medien(ohne, 0), medium, Z(2)},
        {"PMEDIUM", "Medium", "1", medien(ohne, 1), medium, Z(1)},
        {"PMEDIUM", "Medium", "2", medien(ohne, 2), medium, Z(2)},
        // PGLINFO: texts closed within their fields; the rest as read
        {"PGLINFO", "Verzeichnis", "81 Zeichen", pg(6, ohneNul81), verzeichnis, p},
        {"PGLINFO", "Verzeichnis", "80 Zeichen", pg(6, text(std::string(80, 'A'), 81)),
         verzeichnis, std::string(80, 'A')},
        {"PGLINFO", "Optionen", "81 Zeichen", pg(87, ohneNul81), optionen, "/FL /M0.9 /D+W"},
        {"PGLINFO", "Optionen", "leer", pg(87, std::string(81, '\0')), optionen, ""},
        {"PGLINFO", "Optionen", "80 Zeichen", pg(87, text(std::string(80, 'x'), 81)), optionen,
         std::string(80, 'x')},
        {"PGLINFO", "Weitere", "82 Zeichen", pg(168, std::string(82, 'y')), weitere, "/FV"},
        {"PGLINFO", "Weitere", "81 Zeichen", pg(168, text(std::string(81, 'y'), 82)), weitere,
         std::string(81, 'y')},
        {"PGLINFO", "DurchProgramm", "255", pg(0, std::string(1, '\xff')), art, Z(255)},
        {"PGLINFO", "Wert1", "-32768", pg(2, Int16(-32768)), wert1, Z(-32768)},
        // LASINFO: the sequences closed within their fields
        {"LASINFO", "Start", "81 Zeichen", la(4, ohneNul81), start, ""},
        {"LASINFO", "Start", "80 Zeichen", la(4, text(std::string(80, 'S'), 81)), start,
         std::string(80, 'S')},
        {"LASINFO", "Ende", "81 Zeichen", la(85, ohneNul81), ende, ""},
        {"LASINFO", "Ende", "E", la(85, text("E", 81)), ende, "E"},
        {"LASINFO", "Grafikmodus", "255", la(0, std::string(1, '\xff')), modus, Z(255)},
        // PLOTINFO: one of the four ports; the typed numbers every value
        {"PLOTINFO", "Port", "LPT3", pl(7, text("LPT3", 5)), port, "COM1"},
        {"PLOTINFO", "Port", "COM12", pl(7, "COM12"), port, "COM1"},
        {"PLOTINFO", "Port", "leer", pl(7, std::string(5, '\0')), port, "COM1"},
        {"PLOTINFO", "Port", "LPT1", pl(7, text("LPT1", 5)), port, "LPT1"},
        {"PLOTINFO", "Port", "LPT2", pl(7, text("LPT2", 5)), port, "LPT2"},
        {"PLOTINFO", "Port", "COM2", pl(7, text("COM2", 5)), port, "COM2"},
        {"PLOTINFO", "Baudrate", "-32768", pl(0, Int16(-32768)), baud, Z(-32768)},
        {"PLOTINFO", "Baudrate", "32767", pl(0, Int16(32767)), baud, Z(32767)},
        {"PLOTINFO", "Stopbits", "0", pl(2, Int16(0)), stop, Z(0)},
        {"PLOTINFO", "Datenbits", "-1", pl(4, Int16(-1)), bits, Z(-1)},
        {"PLOTINFO", "Paritaet", "0", pl(6, std::string(1, '\0')), paritaet, Z(0)},
        {"PLOTINFO", "Paritaet", "0xE4", pl(6, "\xe4"), paritaet, Z(0xE4)},
        {"PLOTINFO", "Parallel", "2", pl(12, "\x02"), parallel, Z(2)},
        // IDZ, INC1: every count, every text
        {"IDZ", "Anzahl", "-32768", [&] { datei("IDZ", Int16(-32768)); }, idz, Z(-32768)},
        {"IDZ", "Anzahl", "32767", [&] { datei("IDZ", Int16(32767)); }, idz, Z(32767)},
        {"IDZ", "Anzahl", "1 Byte", [&] { datei("IDZ", "\x02"); }, idz, Z(0)},
        {"INC1", "Zeile1", "nan", [&] { datei("INC1", "nan"); }, inc1, "nan"},
        // DRUCKER1.INI: a font name; sizes and margins whole numbers
        {"DRUCKER1.INI", "Schrift", "leer", drucker("\n12\n25\n5\n"), schrift, "Courier New"},
        {"DRUCKER1.INI", "Schrift", "Arial", drucker("Arial\n12\n25\n5\n"), schrift, "Arial"},
        {"DRUCKER1.INI", "Groesse", "nan", drucker("Arial\nnan\n25\n5\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "inf", drucker("Arial\ninf\n25\n5\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "-inf", drucker("Arial\n-inf\n25\n5\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "abc", drucker("Arial\nabc\n25\n5\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "99999999999", drucker("Arial\n99999999999\n25\n5\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "fehlt", drucker("Arial\n"), groesse, "10"},
        {"DRUCKER1.INI", "Groesse", "2147483647", drucker("Arial\n2147483647\n25\n5\n"), groesse, "2147483647"},
        {"DRUCKER1.INI", "Groesse", "-2147483647", drucker("Arial\n-2147483647\n25\n5\n"), groesse, "-2147483647"},
        {"DRUCKER1.INI", "Groesse", "0", drucker("Arial\n0\n25\n5\n"), groesse, "0"},
        {"DRUCKER1.INI", "Groesse", "12pt", drucker("Arial\n12pt\n25\n5\n"), groesse, "12pt"},
        {"DRUCKER1.INI", "LinkerRand", "nan", drucker("Arial\n12\nnan\n5\n"), links, "20"},
        {"DRUCKER1.INI", "LinkerRand", "2147483648", drucker("Arial\n12\n2147483648\n5\n"), links, "20"},
        {"DRUCKER1.INI", "LinkerRand", "-", drucker("Arial\n12\n-\n5\n"), links, "20"},
        {"DRUCKER1.INI", "LinkerRand", "0", drucker("Arial\n12\n0\n5\n"), links, "0"},
        {"DRUCKER1.INI", "ObererRand", "-inf", drucker("Arial\n12\n25\n-inf\n"), oben, "10"},
        {"DRUCKER1.INI", "ObererRand", "fehlt", drucker("Arial\n12\n25\n"), oben, "10"},
        {"DRUCKER1.INI", "ObererRand", "-1", drucker("Arial\n12\n25\n-1\n"), oben, "-1"},
        // WDEV: 0 to 2147483647 ("%i")
        {"WDEV", "Breite", "nan", wdev("nan\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "inf", wdev("inf\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "-inf", wdev("-inf\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "-1", wdev("-1\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "2147483648", wdev("2147483648\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "99999999999999999999", wdev("99999999999999999999\n600\n"), wbreite, Z(640)},
        {"WDEV", "Breite", "0", wdev("0\n600\n"), wbreite, Z(0)},
        {"WDEV", "Breite", "2147483647", wdev("2147483647\n600\n"), wbreite, Z(2147483647)},
        {"WDEV", "Breite", "0x10", wdev("0x10\n600\n"), wbreite, Z(16)},
        {"WDEV", "Hoehe", "-5", wdev("800\n-5\n"), whoehe, Z(480)},
        {"WDEV", "Hoehe", "nan", wdev("800\nnan\n"), whoehe, Z(480)},
        {"WDEV", "Hoehe", "1", wdev("800\n1\n"), whoehe, Z(1)},
        // PAGENR: every page number; the other styles print as style 0, a
        // date flag other than 1 prints no date
        {"PAGENR", "Seite", "-32768", pagenr(-32768, 1, 0, 0), seite, Z(-32768)},
        {"PAGENR", "Stil", "7", pagenr(1, 1, 7, 0), stil, Z(7)},
        {"PAGENR", "Datum", "2", pagenr(1, 1, 0, 2), datum, Z(2)},
    };
    for (const SFeldfall& f : faelle) {
        // Names file, field and value in each failure of this round, including one raised inside
        // the reader closure, which knows nothing of the row.
        SCOPED_TRACE(std::string(f.datei) + " " + f.feld + " = " + f.wert);
        f.schreibe();
        // A failed comparison does not stop the loop, so one run shows every field that deviates.
        EXPECT_EQ(f.lies(), f.erwartet);
    }
}

// What a dialog stores is what the reader gives back: a record handed to
// the writer with unusable values is stored with the defaults.
TEST_F(EinstellungenTest, SchreiberSpeichertNurBrauchbareWerte)
{
    Plotskalierung r;
    r.DxfHoehe = std::numeric_limits<double>::quiet_NaN();
    r.Verkleinerung = std::numeric_limits<float>::infinity();
    r.Schriftrichtung = 0;
    r.Papierformat = 9;
    r.Massstab = 0;
    r.PltBreite = -1.0;
    // The one usable value among the bad ones: it has to be stored as it is, which shows that the
    // defaults are put in field by field and not for the whole record.
    r.PltHoehe = 2.0;
    ASSERT_TRUE(SchreibePscala(r));
    const Bytes b = Datei("PSCALA");
    EXPECT_EQ(F64(b, 56), 0.1);
    EXPECT_EQ(F32(b, 92), 1.0F);
    EXPECT_EQ(I16(b, 88), 1);
    EXPECT_EQ(I16(b, 0), 4);
    EXPECT_EQ(I16(b, 2), 1);
    EXPECT_EQ(F64(b, 64), 1.0);
    EXPECT_EQ(F64(b, 72), 2.0);
    Plotterschnittstelle s;
    // Five bytes copy the closing NUL as well. The text is properly closed and is refused only
    // because LPT9 is not one of the four ports COM1, COM2, LPT1 and LPT2.
    std::memcpy(s.Port, "LPT9", 5);
    ASSERT_TRUE(SchreibePlotinfo(s));
    // The temporary byte vector lives to the end of the full expression, long enough for the
    // string to be copied from its buffer.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Datei("PLOTINFO").data() + 7)), "COM1");
}

// Typed into a field of real numbers: what gives no finite number counts as
// no number (0); the float field also beyond the float range.
TEST_F(EinstellungenTest, GetippteZahlenEndlich)
{
    // The decimal separator may be a comma. 1e400 is beyond double and gives 0 in both columns,
    // while 1e39 is a finite double but beyond the float range of about 3.4e38, so only the float
    // column is 0. The long number is FLT_MAX itself and must still be taken.
    const struct {
        const char* text;
        double zahl;
        float floatzahl;
    } faelle[] = {
        {"0,5", 0.5, 0.5F},    {"nan", 0.0, 0.0F},        {"inf", 0.0, 0.0F},  {"-inf", 0.0, 0.0F},
        {"1e400", 0.0, 0.0F},  {"1e39", 1e39, 0.0F},      {"-1e39", -1e39, 0.0F},
        {"3.4028234663852886e38", 3.4028234663852886e38, FLT_MAX},
        {"abc", 0.0, 0.0F},    {"-2,25", -2.25, -2.25F},
    };
    for (const auto& f : faelle) {
        // Compared through Z, so that a NaN slipping through is shown as such in the failure
        // message.
        EXPECT_EQ(Z(LeseEndlicheZahl(f.text)), Z(f.zahl)) << f.text;
        EXPECT_EQ(Z(LeseEndlicheFloatzahl(f.text)), Z(f.floatzahl)) << f.text;
    }
}

TEST_F(EinstellungenTest, BlockierteDateiWirdNichtGeschrieben)
{
    // The directory stands where the file should go. The writer has to report the failure and
    // leave the directory there, even though it is empty and could be removed.
    std::filesystem::create_directory(prog.Pfad() + "PSCALA");
    EXPECT_FALSE(SchreibePscala(Plotskalierung{}));
    EXPECT_TRUE(std::filesystem::is_directory(prog.Pfad() + "PSCALA"));
}

} // namespace
