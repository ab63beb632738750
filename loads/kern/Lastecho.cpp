/*
 * Turns the load case held in memory into its block of the keyword text and takes such texts apart
 * again. Writing builds the block from the global tables, which must be filled beforehand, and
 * hands it to SetzeBlockInDatei together with the parser ZerlegeEcho. Reading sends the file
 * through the same parser, picks one block and looks up its section GLEICHLAST. The section search
 * and the check for a cut end share the line walk SucheZeile, so a title spelled like a keyword is
 * passed over in both.
 */
#include "Lastecho.h"

#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Liste.h"
#include "Plattform.h"

#include <algorithm>
#include <charconv>

namespace last {

namespace {

// Names and titles pass through here before they enter a block, because the format is read back
// line by line and a break inside a name would shift what follows.
std::string Oem(const std::string& utf8)
{
    return EineZeile(Utf8ZuCp850(utf8));
}

// Eight is the least width, not a limit: 1.5 becomes "   1.500", while 123456.789 takes ten
// characters. Digits past the third decimal are lost, so a load recovered from the echo is a
// rounded one.
std::string Wert(double w)
{
    return FormatiereC("%8.3lf", w);
}

std::string Werte(std::initializer_list<double> w)
{
    std::string t;
    for (double x : w) {
        // The blank keeps neighbours apart even when a number fills or exceeds its eight
        // characters.
        if (!t.empty())
            t += ' ';
        t += Wert(x);
    }
    return t + "\n";
}

std::string Echopfad()
{
    return PositionspfadMitEndung(Datei::EchoL);
}

// A word that is a number as a whole (decimal point, no locale).
bool Zahlwort(const std::string& wort, double& wert)
{
    const char* ende = wort.data() + wort.size();
    const auto [p, fehler] = std::from_chars(wort.data(), ende, wert);
    // Parsing must reach the end of the word: "1.5x" stops at the x and "1,5" at the comma, so
    // both are refused. Words such as "inf" do pass, which is why the caller adds a range check.
    return fehler == std::errc() && p == ende;
}

// The lines of a text, each without its line end.
std::vector<std::string> Zeilen(const std::string& text)
{
    return Textzeilen(Bytes(text.begin(), text.end()));
}

// Walks the lines of a part of the echo as its reader takes them: the line
// after TITEL is the title, whatever it reads. Returns the first other line
// for which gefunden(i) holds, zeilen.size() when none.
template <typename Bedingung>
std::size_t SucheZeile(std::span<const std::string> zeilen, Bedingung gefunden)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The test comes before the skip, so the condition also sees the line TITEL itself. With
        // LF 1, 0 0, TITEL, GLEICHLAST, GLEICHLAST a search for GLEICHLAST returns index 4, since
        // index 3 is the title.
        if (gefunden(i))
            return i;
        if (zeilen[i] == "TITEL")
            ++i;  // the title
    }
    return zeilen.size();
}

// The last line of the part is TITEL or GLEICHLAST (no title), whose next
// line is missing: the title, or the values.
bool WartetAufNaechsteZeile(std::span<const std::string> zeilen)
{
    // Looking at the last line alone would not do: after TITEL, a last line TITEL or GLEICHLAST is
    // the title and waits for nothing. The walk skips it and finds no match.
    return SucheZeile(zeilen, [&](std::size_t i) {
               return i + 1 == zeilen.size() && (zeilen[i] == "TITEL" || zeilen[i] == "GLEICHLAST");
           }) < zeilen.size();
}

} // namespace

std::string EchoKopfzeile()
{
    return Oem("LASTFÄLLE");
}

void SchreibeLastfallblock(std::string& t, std::int16_t n)
{
    const Lastfallkopfsatz& k = Lastfallkopf;
    t += FormatiereC("LF %i\n", n);
    // Point loads are counted first here, although their section follows that of the line loads.
    t += FormatiereC("%i %i\n", k.AnzPunktlasten, k.AnzLinienlasten);
    t += "TITEL\n";
    t += Oem(k.Titel) + "\n";
    if (k.GleichlastVorhanden == 1) {
        t += "GLEICHLAST\n";
        t += Werte({k.gx, k.gy});
    }
    if (k.AnzLinienlasten > 0) {
        t += "LINIENLASTEN\n";
        for (int i = 1; i <= k.AnzLinienlasten; ++i) {
            const Linienlastsatz& l = Linienlasten[i];
            t += FormatiereC("%i %s\n", i, Oem(Linienlastnamen[i]).c_str());
            t += Werte({l.x_von, l.y_von, l.x_nach, l.y_nach, l.px_links, l.py_links, l.px_rechts, l.py_rechts});
        }
    }
    if (k.AnzPunktlasten > 0) {
        t += "PUNKTLASTEN\n";
        for (int i = 1; i <= k.AnzPunktlasten; ++i) {
            const Punktlastsatz& p = Punktlasten[i];
            t += FormatiereC("%i %s\n", i, Oem(Punktlastnamen[i]).c_str());
            t += Werte({p.x, p.y, p.Px, p.Py});
        }
    }
    if (k.RandlastenVorhanden == 1) {
        t += "RANDLASTEN\n";
        t += FormatiereC("%i\n", k.AnzRandlasten);
        for (int i = 1; i <= k.AnzRandlasten; ++i) {
            const Randlastsatz& r = Randlasten[i];
            t += FormatiereC("%i %i %i %s\n", r.Rand, r.Abschnitt, r.Typ,
                             Oem(Randlastnamen[r.Rand][r.Abschnitt]).c_str());
        }
        // A second pass in the same order: the i-th line of values belongs to the i-th line of
        // boundary, section and type above.
        for (int i = 1; i <= k.AnzRandlasten; ++i) {
            const Randlastsatz& r = Randlasten[i];
            const Randabschnittssatz& a = Randabschnitte[r.Rand][r.Abschnitt];
            const Randabschnittszustand& z = Randabschnittszustaende[r.Rand][r.Abschnitt];
            t += Werte({a.x1, a.y1, a.x2, a.y2, z.x_Anfang, z.x_Ende, z.y_Anfang, z.y_Ende});
        }
    }
    // The supports depend on the global count AnzPunktlager, not on the header of the case, so a
    // case without loads lists them too.
    if (AnzPunktlager > 0) {
        t += "PUNKTLAGER\n";
        for (int i = 1; i <= AnzPunktlager; ++i) {
            t += FormatiereC("%i %s\n", i, Oem(Punktlagernamen[i]).c_str());
            t += Werte({Punktlagertabelle[i].x, Punktlagertabelle[i].y, Punktlagerbewegungen[i].wert[1],
                        Punktlagerbewegungen[i].wert[2]});
        }
    }
}

int EchoBlocknummer(const std::string& zeile)
{
    // The blank is part of the start line: "LF 12" hands "12" on, "LF12" gives 0. A title "LF 3"
    // would match as well; the parser has to skip titles, for which it is given the word TITEL.
    return zeile.starts_with("LF ") ? Fallnummer(zeile.substr(3)) : 0;
}

SBlockdatei ZerlegeEcho(const Bytes& datei)
{
    SBlockdatei d = ZerlegeBlockdatei(Textzeilen(datei), EchoBlocknummer, "TITEL");
    const bool ohneZeilenende = !datei.empty() && datei.back() != '\n';
    if (d.bloecke.empty()) {
        // nothing is read from these lines; a dangling TITEL would take the
        // start line of a block appended after them as its title
        const std::vector<std::string> zeilen = Zeilen(d.vorspann);
        // WartetAufNaechsteZeile also accepts GLEICHLAST, hence the separate test for TITEL; it in
        // turn rules out a TITEL that is itself a title.
        if (!zeilen.empty() && zeilen.back() == "TITEL" && WartetAufNaechsteZeile(zeilen))
            d.vorspann += "\n";
    } else if (ohneZeilenende || WartetAufNaechsteZeile(Zeilen(d.bloecke.back().text))) {
        // The number has to be saved before pop_back destroys the block that holds it.
        d.abgeschnitten = d.bloecke.back().nummer;
        d.bloecke.pop_back();
    }
    return d;
}

bool ErsetzeEchoBlock(std::int16_t n, bool entfernen)
{
    std::string neu;
    // A removal does not read the load tables, so it works whichever case is loaded.
    if (!entfernen)
        SchreibeLastfallblock(neu, n);
    return SetzeBlockInDatei(Echopfad(), Datei::D2log, "Fehler beim Öffnen der Dateien ECHO_L und LNEU in LWRITE",
                             ZerlegeEcho, EchoKopfzeile() + "\n", n, neu, neu, entfernen);
}

void SchreibeEcho(std::int16_t n)
{
    ErsetzeEchoBlock(n, false);
}

SGleichlastabschnitt LeseGleichlastabschnitt(std::span<const std::string> block)
{
    SGleichlastabschnitt g;
    const std::size_t k = SucheZeile(block, [&](std::size_t i) { return block[i] == "GLEICHLAST"; });
    if (k == block.size())
        return g;
    g.vorhanden = true;
    if (k + 1 == block.size())
        return g;
    // The index is at least 1 here, which leaves 0 free to mean that the values line is absent.
    g.werte = k + 1;
    const std::vector<std::string> w = Woerter(block[g.werte]);
    Gleichlastsatz s;
    // The word count is tested first and guards the access to w[0] and w[1]. A line "   0.000
    // -25.000" yields gx = 0 and gy = -25 if both lie within MaxLastwert; a third word makes the
    // line unusable.
    g.brauchbar = w.size() == 2 && Zahlwort(w[0], s.wert[0]) && Zahlwort(w[1], s.wert[1]) &&
                  SatzInnerhalb(s, MaxLastwert);
    if (g.brauchbar) {
        g.gx = s.wert[0];
        g.gy = s.wert[1];
    }
    return g;
}

// On each path that returns false gx and gy keep the values the caller gave them.
bool LeseEchoGleichlast(std::int16_t n, double& gx, double& gy)
{
    Bytes b;
    if (!LeseDatei(Echopfad(), b))
        return false;
    const SBlockdatei d = ZerlegeEcho(b);
    const auto block = std::find_if(d.bloecke.begin(), d.bloecke.end(),
                                    [n](const SFallblock& f) { return f.nummer == n; });
    if (block == d.bloecke.end())
        return false;
    const SGleichlastabschnitt g = LeseGleichlastabschnitt(Zeilen(block->text));
    if (!g.brauchbar)
        return false;
    gx = g.gx;
    gy = g.gy;
    return true;
}

} // namespace last
