/*
 * Gives the editors their shared helpers for paths, words, prompts, plane geometry and load case
 * stepping. Most work on their arguments alone; the polygon tests read the global Umrisstabelle,
 * the stepping reads Lastfallliste, and PromptForKey uses the key waiter that SetzeTastenwarter
 * stored earlier. PointInOpening and PointInOutline both rest on Winkelsumme, which either reports
 * a vertex or edge hit or hands back an angle sum for them to judge. Point lists start at index 1
 * throughout.
 */
#include "Hilfen.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Tastencodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// A plain pointer that is not deleted here: whoever installs the waiter keeps it alive until
// another one or null replaces it.
CTastenwarter* s_Tastenwarter = nullptr;

} // namespace

int Zeichenzahl(const std::string& text)
{
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

void GetPositionDirectory(char& laufwerk, std::int32_t& laufwerksnummer, std::string& aktuellesVerzeichnis,
                          const std::string& datenpfad, std::string& positionsverzeichnis,
                          const std::string& positionsname)
{
    // The error_code overload reports a failure instead of throwing; the path is then cleared,
    // which gives '\0' as the letter, -64 as the number and "/" as the directory.
    std::error_code fehler;
    std::string aktuell = std::filesystem::current_path(fehler).string();
    if (fehler)
        aktuell.clear();
    laufwerk = aktuell.empty() ? '\0' : aktuell.front();
    // 'C' has code 67 and gives 3; a path that begins with "/" (code 47) gives -17.
    laufwerksnummer = static_cast<unsigned char>(laufwerk) - 64;
    aktuellesVerzeichnis = aktuell;
    if (aktuellesVerzeichnis.empty() || aktuellesVerzeichnis.back() != '/')
        aktuellesVerzeichnis += '/';
    positionsverzeichnis = BildePositionsverzeichnis(datenpfad, positionsname);
}

void ConcatFour(std::string& ziel, const std::string& a, const std::string& b, const std::string& c,
                const std::string& d)
{
    // Joined in a local string first, so ziel may be the same object as one of the four inputs.
    std::string s;
    s.reserve(a.size() + b.size() + c.size() + d.size());
    s += a;
    s += b;
    s += c;
    s += d;
    ziel = std::move(s);
}

void SplitAtBlanks(const std::string& zeile, std::vector<std::string>& worte, std::int16_t& anzahl)
{
    // The empty entry at index 0 makes the words 1-based; an empty or blank line leaves just this
    // entry and the count 0.
    worte.assign(1, std::string());
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && zeile[i] == ' ')
            ++i;
        if (i >= zeile.size())
            break;
        const std::size_t anfang = i;
        while (i < zeile.size() && zeile[i] != ' ')
            ++i;
        worte.push_back(zeile.substr(anfang, i - anfang));
    }
    const std::size_t n = worte.size() - 1;
    // The count stops at the int16 maximum, while worte itself still holds every word.
    anzahl = static_cast<std::int16_t>(std::min<std::size_t>(n, 32767));
}

bool CheckFileExists(const std::string& pfad)
{
    if (std::FILE* f = std::fopen(pfad.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    Meldung(FormatiereC("Der File %s fehlt", pfad.c_str()), "Dateifehler");
    if (Variante == Bibliotheksvariante::Lasteditor)
        Plattform().ProzessBeenden(-1);
    return false;
}

void SetzeTastenwarter(CTastenwarter* warter)
{
    s_Tastenwarter = warter;
}

CTastenwarter* Tastenwarter()
{
    return s_Tastenwarter;
}

std::int32_t PromptForKey(CZeichenflaeche& dc, std::string& text)
{
    // The padding goes into the caller's own string. It comes in steps of four, so 58 characters
    // end up as 62.
    while (Zeichenzahl(text) < 60)
        text += "    ";
    const SPunkt p = dc.GeraetZuLogisch({CAbbildung::Abschneiden(0.05 * ScreenWidth),
                                         CAbbildung::Abschneiden(0.85 * ScreenHeight)});
    dc.Textausgabe(p.x, p.y, text);
    if (s_Tastenwarter == nullptr)
        return 0;
    const int taste = s_Tastenwarter->WarteAufTaste();
    // A negative code, the sign that the program is to end, also comes out as 0.
    return taste == VK_ESCAPE ? 27 : 0;
}

void ShowStatusText(CZeichenflaeche& dc, const std::string& text)
{
    const SPunkt p = dc.GeraetZuLogisch({CAbbildung::Abschneiden(0.25 * ScreenWidth),
                                         CAbbildung::Abschneiden(0.85 * ScreenHeight)});
    dc.Textausgabe(p.x, p.y, text);
}

void PrintBell()
{
    std::printf("%c", 7);
    std::fflush(stdout);
}

void Zeichengroesse(const CZeichenflaeche& dc, const SRechteck& client, int& breite, int& hoehe)
{
    if (dc.Druckt()) {
        breite = CAbbildung::Abschneiden(0.8 * dc.Geraetewert(Geraetekennung::Horzres));
        hoehe = CAbbildung::Abschneiden(0.8 * dc.Geraetewert(Geraetekennung::Vertres));
    } else {
        breite = CAbbildung::Abschneiden(0.9 * (client.right - client.left));
        hoehe = CAbbildung::Abschneiden(0.9 * (client.bottom - client.top));
    }
}

std::int16_t UpdateBoundingBox(const Punktpaar* punkte, std::int16_t n, float& xmin, float& ymin, float& xmax,
                               float& ymax)
{
    if (punkte == nullptr)
        return 0;
    // The bounds are only widened, so the caller has to set them before the first call, for
    // instance to the first point.
    for (int i = 1; i <= n; ++i) {
        const Punktpaar& p = punkte[i];
        if (p.x < xmin)
            xmin = p.x;
        // Not an else branch: with inverted starting bounds one point may have to move both the
        // minimum and the maximum.
        if (p.x > xmax)
            xmax = p.x;
        if (p.y < ymin)
            ymin = p.y;
        if (p.y > ymax)
            ymax = p.y;
    }
    return 0;
}

std::int16_t SegmentDirection(float x1, float y1, float x2, float y2, float& laenge, float& dx, float& dy,
                              float& nx, float& ny, float& ux, float& uy, float& winkel)
{
    dx = x2 - x1;
    dy = y2 - y1;
    laenge = std::sqrt(dx * dx + dy * dy);
    const bool lang = laenge > 1e-6f;
    if (lang) {
        ux = dx / laenge;
        uy = dy / laenge;
    } else {
        ux = 0.1f;
        uy = 0.1f;
    }
    // A segment to the right, unit (1, 0), gets the normal (0, -1).
    nx = uy;
    ny = -ux;
    // Near the axes the sense of direction is lost: a segment running left also gets 0, and one
    // running down also gets +pi / 2. Callers that need the sense must use ux and uy.
    if (std::fabs(uy) < 0.01f)
        winkel = 0;
    else if (std::fabs(ux) < 0.01f)
        winkel = static_cast<float>(Pi / 2);
    else
        winkel = std::atan2(uy, ux);
    return lang ? 1 : 0;
}

namespace {

enum class Lage { Ecke, Kante, Summe };

// summe is a full result only while lage is Summe; after a vertex or edge hit the walk has stopped
// early.
struct SWinkelsumme {
    Lage lage = Lage::Summe;
    double summe = 0;
};

// Angle sum of polygon k seen from (x, y); stops at a vertex or an edge.
SWinkelsumme Winkelsumme(int k, double x, double y)
{
    SWinkelsumme w;
    const auto& p = Umrisstabelle.polygone[static_cast<std::size_t>(k)];
    const int n = static_cast<int>(p.size()) - 1;
    // A polygon without vertices returns the sum 0, which the callers take as outside.
    if (n < 1)
        return w;
    // Vertex order of the walk, closed by the first vertex of the walk.
    std::vector<Punktpaar> weg;
    // The sum is positive only for a counterclockwise walk (x to the right, y up). An inside point
    // therefore reaches +2 pi only if polygon 1 is stored counterclockwise and the openings
    // clockwise, since those are walked backwards.
    weg.reserve(static_cast<std::size_t>(n) + 1);
    if (k == 1)
        for (int i = 1; i <= n; ++i)
            weg.push_back(p[static_cast<std::size_t>(i)]);
    else
        for (int i = n; i >= 1; --i)
            weg.push_back(p[static_cast<std::size_t>(i)]);
    // All vertices are tested before any edge, so a point on a corner is reported as Ecke and not
    // as part of an adjoining edge.
    for (const Punktpaar& q : weg)
        if (std::fabs(q.x - x) < Eps && std::fabs(q.y - y) < Eps) {
            w.lage = Lage::Ecke;
            return w;
        }
    weg.push_back(weg.front());
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) {
        const double ax = weg[i].x - x, ay = weg[i].y - y;
        const double bx = weg[i + 1].x - x, by = weg[i + 1].y - y;
        const double skalar = ax * bx + ay * by;
        double produkt = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
        if (produkt < Eps)
            produkt = Eps;
        const double c = skalar / produkt;
        // A cosine of -1 means the two vertices lie in opposite directions, so the point is
        // between them on the edge.
        if (std::fabs(c + 1) < 1e-5) {
            w.lage = Lage::Kante;
            return w;
        }
        if (std::fabs(c - 1) <= Eps)
            continue;
        double winkel = 0;
        // Handled apart because c is about 0 here and the formula below divides by c squared.
        if (std::fabs(skalar) <= Eps) {
            winkel = Pi / 2;
        } else {
            // This is the arc cosine of |c|. For c = -0.5 the root is sqrt(0.75 / 0.25) = 1.732,
            // the arc tangent pi / 3, and the correction below makes it 2 pi / 3.
            winkel = std::atan(std::sqrt((1 - c * c) / (c * c)));
            if (c < 0)
                winkel = Pi - winkel;
        }
        // The cross product gives the turning sense. From the centre of a counterclockwise square
        // four angles of +pi / 2 add up to 2 pi; from outside, positive and negative angles cancel
        // to 0.
        const double kreuz = ax * by - ay * bx;
        w.summe += kreuz > 0 ? winkel : -winkel;
    }
    return w;
}

} // namespace

void PointInOpening(std::int16_t& nummer, double x, double y, std::int16_t& status)
{
    status = 1;
    for (int k = 2; k <= Umrisstabelle.Anzahl(); ++k) {
        // Set before the test, so after a miss nummer holds the last opening tried; without
        // openings it stays as the caller passed it.
        nummer = static_cast<std::int16_t>(k);
        const SWinkelsumme w = Winkelsumme(k, x, y);
        if (w.lage == Lage::Ecke) {
            status = 2;
            return;
        }
        if (w.lage == Lage::Kante) {
            status = 1;
            return;
        }
        if (std::fabs(w.summe - 2 * Pi) < Eps) {
            status = 0;
            return;
        }
    }
}

void PointInOutline(std::int16_t& nummer, double x, double y, std::int16_t& status)
{
    status = 1;
    nummer = 0;
    for (int k = 1; k <= Umrisstabelle.Anzahl(); ++k) {
        const SWinkelsumme w = Winkelsumme(k, x, y);
        if (w.lage == Lage::Ecke) {
            status = 2;
            nummer = static_cast<std::int16_t>(k);
            return;
        }
        if (w.lage == Lage::Kante) {
            status = 3;
            nummer = static_cast<std::int16_t>(k);
            return;
        }
        if (std::fabs(w.summe - 2 * Pi) < 0.05) {
            // Inside the outer polygon is only a provisional answer: the loop goes on, because an
            // opening may still contain the point and turn the result to outside.
            if (k == 1) {
                status = 0;
                nummer = 1;
            } else {
                status = 1;
                nummer = 0;
                return;
            }
        } else if (std::fabs(w.summe - Pi) < 0.05) {
            status = 3;
            nummer = static_cast<std::int16_t>(k);
            return;
        }
    }
}

std::int16_t PointOnOutlineVertex(double x, double y)
{
    for (int k = 1; k <= Umrisstabelle.Anzahl(); ++k) {
        const auto& p = Umrisstabelle.polygone[static_cast<std::size_t>(k)];
        for (std::size_t i = 1; i < p.size(); ++i)
            if (std::fabs(p[i].x - x) < Eps && std::fabs(p[i].y - y) < Eps)
                return 1;
    }
    return 0;
}

std::int16_t ScaleToPowerOfTen(Punktpaar* punkte, std::int16_t n, std::string& suffix)
{
    suffix.clear();
    if (punkte == nullptr)
        return 0;
    double m = 0;
    for (int i = 1; i <= n; ++i)
        m = std::max(m, std::fabs(static_cast<double>(punkte[i].y)));
    int k = 0;
    double f = 1;
    // Values that are all zero would keep the loop below running for ever, so they get a fixed
    // factor. An empty list has m = 0 too and returns the suffix "*E+5".
    if (m < 1e-20) {
        k = 5;
        f = 1e5;
    } else {
        // For a largest magnitude of 0.034 the products 0.034 and 0.34 truncate to 0 and 3.4 to 3,
        // so k = 2, f = 100 and the suffix is "*E+2".
        while (std::trunc(m * f) < 1) {
            ++k;
            f *= 10;
        }
    }
    for (int i = 1; i <= n; ++i)
        punkte[i].y = static_cast<float>(punkte[i].y * f);
    if (k > 0)
        suffix = FormatiereC("*E+%i", k);
    return 0;
}

std::int16_t StepLoadCaseNumber(std::int16_t& lastfall, std::int32_t /*unbenutzt*/, std::int16_t taste)
{
    // The step starts from the list's current load case, not from the number passed in. lastfall
    // is overwritten even when the new number is not listed, so the caller must look at the result
    // before using it.
    switch (taste) {
    case 7:
    case 199:
    case 200: lastfall = static_cast<std::int16_t>(Lastfallliste.aktuell + 1); break;
    case 8:
    case 207:
    case 208: lastfall = static_cast<std::int16_t>(Lastfallliste.aktuell - 1); break;
    default: break;
    }
    const auto& n = Lastfallliste.nummern;
    return std::find(n.begin(), n.end(), lastfall) != n.end() ? 1 : 0;
}

std::string CommaToPoint(std::string text)
{
    const std::size_t i = text.find(',');
    if (i != std::string::npos)
        text[i] = '.';
    return text;
}

std::int16_t PositionFileExists(const std::string& name)
{
    // Unlike CheckFileExists, a missing file here brings no message and does not end the program.
    const std::string pfad = Positionstexte.verzeichnis + name + Positionstexte.endung;
    if (std::FILE* f = std::fopen(pfad.c_str(), "rb")) {
        std::fclose(f);
        return 1;
    }
    return 0;
}

std::int32_t CompareByteSums(const void* erster, const void* zweiter, std::int16_t anzahl)
{
    const auto* a = static_cast<const unsigned char*>(erster);
    const auto* b = static_cast<const unsigned char*>(zweiter);
    long long summe = 0;
    // Only the total counts, not the order: bytes 1, 2 against 2, 1 give 1 - 1 = 0.
    for (int i = 0; i < anzahl; ++i)
        summe += static_cast<long long>(b[i]) - a[i];
    return summe != 0 ? 1 : 0;
}
