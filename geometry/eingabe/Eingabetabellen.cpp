/*
 * Reads, completes and steers the input tables through their cell access. The polygon functions
 * turn rows into Polygonpunkt and can append the first vertex as a closing row, so closing has to
 * come before reading. After Enter, RegelnNachEnter fills the cells that follow from the entry and
 * picks the next cell.
 */
#include "Eingabetabellen.h"

#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Linieneingabe.h"

#include <cctype>
#include <cstdlib>

namespace geo {


bool LeseEckpunktliste(const CTabellenzugriff& t)
{
    int n = 0;
    bool unvollstaendig = false;
    for (int i = 1; i < t.Zeilen() && i <= MaxPolygonpunkte; ++i) {
        const std::string x = t.Text(i, 1);
        // An empty x ends the list normally. An empty y ends it as incomplete, and by then the x
        // of that row is already stored, though n does not count it.
        if (x.empty())
            break;
        Polygonpunkt[i].x = static_cast<float>(LeseZahl(x));
        const std::string y = t.Text(i, 2);
        if (y.empty()) {
            unvollstaendig = true;
            break;
        }
        Polygonpunkt[i].y = static_cast<float>(LeseZahl(y));
        ++n;
    }
    for (int i = 1; i < n; ++i) {
        Polygonpunkt[i].xn = Polygonpunkt[i + 1].x;
        Polygonpunkt[i].yn = Polygonpunkt[i + 1].y;
    }
    // Four corners and the repeated first one are five rows, so n = 5 gives 4 sides. The last
    // vertex gets no next point from the loop above.
    AnzPolygonseiten = static_cast<std::int16_t>(n - 1);
    return !unvollstaendig;
}

int GefuellteZeilen(const CTabellenzugriff& t)
{
    int k = 0;
    while (k + 1 < t.Zeilen() && !t.Text(k + 1, 1).empty() && !t.Text(k + 1, 2).empty())
        ++k;
    return k;
}

bool SchliessePolygon(CTabellenzugriff& t)
{
    const int k = GefuellteZeilen(t);
    // With 6 rows, heading included, 4 filled ones leave row 5 for the closing vertex; 5 filled
    // ones give 6 >= 6 and the table stays as it is.
    if (k == 0 || k + 1 >= t.Zeilen())
        return false;
    t.SetzeText(k + 1, 1, t.Text(1, 1));
    t.SetzeText(k + 1, 2, t.Text(1, 2));
    return true;
}

namespace {

constexpr const char* k_Autom = "Autom.";

bool Eins(char c, const char* menge)
{
    for (; *menge; ++menge)
        if (c == *menge)
            return true;
    return false;
}

} // namespace

void RegelnNachEnter(int art, CTabellenzugriff& t, int r, int c, const std::string& text, int& zr, int& zc)
{
    // For these kinds an empty entry changes no cell and leaves the target as the grid chose it.
    const bool leerEndet = art == 3 || art == 4 || art == 10 || art == 11 || art == 12 || art == 17;
    if (text.empty() && leerEndet)
        return;
    const char erster = text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const bool auto_ = AutoElementierung != 0;
    auto autom = [&](int spalte) {
        if (auto_)
            t.SetzeText(r, spalte, k_Autom);
    };
    auto naechsteZeile = [&] {
        zr = r + 1;
        zc = 1;
    };
    auto beginntMit = [&](int spalte, char z) {
        const std::string s = t.Text(r, spalte);
        return !s.empty() && s[0] == z;
    };
    switch (art) {
    case 3:
    case 11:
        if (c == 3 && erster == 'G') {
            zc = 5;
        } else if (c == 5 && Eins(erster, "FRST")) {
            // After F, R, S or T the row is complete. E and D ask for one more value, so their
            // rows end later, at column 6 or 7.
            autom(8);
            naechsteZeile();
        } else if (c == 5 && erster == 'D') {
            zc = 7;
        } else if (c == 6 && beginntMit(5, 'E')) {
            autom(8);
            naechsteZeile();
        } else if (c == 7 && auto_) {
            autom(8);
            naechsteZeile();
        }
        break;
    case 4:
        if (c == 6 && auto_) {
            autom(7);
            naechsteZeile();
        }
        break;
    case 10:
    case 12:
        // Completes a rectangle. With rows (0, 0) and (0, 3), an x of 4 in row 3 gives (4, 3) and
        // (4, 0). The x is read back from the cell, so the grid must have stored the entry before
        // this call.
        if (art == 12 && c == 1 && r == 3) {
            t.SetzeText(3, 2, t.Text(2, 2));
            t.SetzeText(3, 3, t.Text(2, 3));
            t.SetzeText(3, 5, k_Autom);
            t.SetzeText(4, 1, t.Text(3, 1));
            t.SetzeText(4, 2, t.Text(1, 2));
            zr = 4;
            zc = 2;
        } else if (c == 2 && r == 1) {
            if (t.Text(r, 3).empty())
                t.SetzeText(r, 3, art == 10 ? "S" : "F");
        } else if (c == 3 && Eins(erster, "FRST")) {
            autom(5);
            if (art == 12 && r == 1)
                t.SetzeText(2, 1, t.Text(1, 1));
            naechsteZeile();
        } else if (c == 3 && erster == 'E') {
            autom(5);
        } else if (c == 4 && beginntMit(5, 'A')) {
            // Column 5 starts with A when the E branch above has put "Autom." there; then column 4
            // is the last entry of the row.
            naechsteZeile();
        } else if (c == 5 && auto_) {
            autom(6);
            naechsteZeile();
        }
        break;
    case 17:
        if (c == 4 && r == 1) {
            for (int s : {5, 6})
                if (t.Text(r, s).empty())
                    t.SetzeText(r, s, "1.0E6");
        }
        break;
    default:
        break;
    }
}

bool MarkiereZeilenpunkt(int art, const std::string& x, const std::string& y)
{
    const bool markiert = (art >= 3 && art <= 5) || (art >= 9 && art <= 16);
    if (!markiert) {
        PunktMarkiert = 0;
        return false;
    }
    // An empty x keeps the former one, and an empty y leaves PunktMarkiert unchanged, so a
    // half-filled row marks no new point.
    if (!x.empty())
        MarkierterPunkt.x = static_cast<float>(std::atof(x.c_str()));
    if (y.empty())
        return false;
    MarkierterPunkt.y = static_cast<float>(std::atof(y.c_str()));
    PunktMarkiert = 1;
    return true;
}

std::vector<std::string> Auswahlliste(int art, int spalte)
{
    // RegelnNachEnter tests these letters in the same columns; a new letter here needs its branch
    // there.
    const std::vector<std::string> ertsf{"E", "F", "R", "S", "T"};
    const std::vector<std::string> fsuw{"F", "S", "U", "W"};
    const std::vector<std::string> feg{"F", "E", "G"};
    if ((art == 3 || art == 11) && spalte == 3)
        return {"G", "B"};
    if ((art == 3 || art == 11) && spalte == 5)
        return ertsf;
    if ((art == 8 || art == 9) && spalte == 3)
        return fsuw;
    if ((art == 8 && spalte == 8) || (art == 9 && spalte == 10))
        return feg;
    if ((art == 10 || art == 12) && spalte == 3)
        return ertsf;
    return {};
}

} // namespace geo
