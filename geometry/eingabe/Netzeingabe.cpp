/*
 * Turns the regular mesh's parameters in MASTERELEMENT into dialog texts and turns edited texts
 * back into stored values. NetzeingabeAusMasterelement makes the texts; the caller keeps that
 * result as gezeigt and hands it with the edited copy to UebernehmeNetzeingabe. Comparing the two
 * tells untouched fields, whose exact value is taken from MASTERELEMENT at the time of OK, so the
 * record must not change in between. Storing begins only after the last check has passed.
 */
#include "Netzeingabe.h"

#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Plattform.h"
#include "Regelnetz.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace geo {

namespace {

// Only the text counts, not whether the user typed: with 0.12345 shown as "0.123", typing "0.123"
// again still gives 0.12345.
double Wert(const std::string& gezeigt, const std::string& eingabe, double genau)
{
    return eingabe == gezeigt ? genau : LeseZahl(eingabe);
}

// An edited text is a number when it is empty (0) or a decimal number, a
// comma allowed, with nothing but blanks after it and within the range of a
// double: "abc", "1x6" and "1e400" are none.
bool IstZahl(const std::string& gezeigt, const std::string& eingabe)
{
    if (eingabe == gezeigt)
        return true;
    std::string t = eingabe;
    std::replace(t.begin(), t.end(), ',', '.');
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos)
        return true;
    errno = 0;
    char* ende = nullptr;
    // Made once and kept for the whole run; with it the decimal point is read as such whatever
    // locale the program has set.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const double w = strtod_l(t.c_str() + a, &ende, c);
    if (ende == t.c_str() + a)
        return false;
    // ERANGE is also set for numbers too small for a double, so "1e-400" passes here and only an
    // overflow is refused. A typed "inf" sets no error and is left to the range checks of
    // UebernehmeNetzeingabe.
    if (errno == ERANGE && std::isinf(w))
        return false;
    for (; *ende; ++ende)
        if (*ende != ' ')
            return false;
    return true;
}

} // namespace

SNetzeingabe NetzeingabeAusMasterelement()
{
    const Masterelementsatz& m = MASTERELEMENT;
    SNetzeingabe e;
    e.laenge = FormatiereC("%.3f", m.dx);
    e.hoehe = FormatiereC("%.3f", m.dy);
    e.nx = m.nx;
    e.ny = m.ny;
    e.emodul = FormatiereC("%.1E", m.E);
    e.querdehnzahl = FormatiereC("%.3f", m.nu);
    e.dicke = FormatiereC("%.3f", m.t);
    return e;
}

long Knotenschaetzung(long nx, long ny)
{
    // The larger count is the one taken twice: 10 by 4 elements give max(61, 49) = 61, above the
    // 11 * 5 = 55 corner nodes of such a grid.
    return std::max(nx * ny + 2 * nx + 1, nx * ny + 2 * ny + 1);
}

bool UebernehmeNetzeingabe(const SNetzeingabe& gezeigt, const SNetzeingabe& eingabe, SNetzfehler& fehler)
{
    const Masterelementsatz& m = MASTERELEMENT;
    const double dx = Wert(gezeigt.laenge, eingabe.laenge, m.dx);
    const double dy = Wert(gezeigt.hoehe, eingabe.hoehe, m.dy);
    const double e = Wert(gezeigt.emodul, eingabe.emodul, m.E);
    const double nu = Wert(gezeigt.querdehnzahl, eingabe.querdehnzahl, m.nu);
    const double t = Wert(gezeigt.dicke, eingabe.dicke, m.t);
    // Raised to 1 so that a zero or negative count cannot make the estimate small or negative; the
    // check for counts below 1 looks at the unraised numbers in eingabe.
    const long nx = std::max(eingabe.nx, 1);
    const long ny = std::max(eingabe.ny, 1);

    auto verweigere = [&](std::string text, std::string titel, int feld) {
        fehler = {std::move(text), std::move(titel), feld};
        return false;
    };
    if (Knotenschaetzung(nx, ny) > MaxKnoten)
        return verweigere("Sie haben die maximale Knotenzahl überschritten!\n"
                          "Bitte geben Sie die Geometrie erneut ein",
                          Anwendungstitel(), 1006);
    // The node limit does not cover this: 150 by 1 elements are estimated at only 451 nodes but
    // are one column too many.
    if (nx > MaxNetzSpalten || ny > MaxNetzZeilen)
        return verweigere("Zu viele Elemente: höchstens 149 in x-Richtung und 399 in y-Richtung.", "Fehler",
                          nx > MaxNetzSpalten ? 1006 : 1007);
    if (eingabe.nx < 1 || eingabe.ny < 1)
        return verweigere("Die Anzahl der Elemente muss mindestens 1 sein.", "Fehler",
                          eingabe.nx < 1 ? 1006 : 1007);
    // The order of the entries decides which field is reported when several hold no number.
    const struct {
        const std::string& gezeigt;
        const std::string& eingabe;
        int feld;
    } texte[] = {{gezeigt.laenge, eingabe.laenge, 1000},
                 {gezeigt.hoehe, eingabe.hoehe, 1005},
                 {gezeigt.emodul, eingabe.emodul, 1019},
                 {gezeigt.querdehnzahl, eingabe.querdehnzahl, 1020},
                 {gezeigt.dicke, eingabe.dicke, 1023}};
    for (const auto& t : texte)
        if (!IstZahl(t.gezeigt, t.eingabe))
            return verweigere(FormatiereC("%s ist keine Zahl.", t.eingabe.c_str()), "Fehler", t.feld);
    // Tested after narrowing to float, so a positive double such as 1e-50, which becomes 0 as a
    // float, is refused too.
    auto positiv = [](double w) { return std::isfinite(w) && static_cast<float>(w) > 0.0f; };
    if (!positiv(dx) || !positiv(dy))
        return verweigere("Elementlänge und Elementhöhe müssen größer als 0 sein.", "Fehler",
                          positiv(dx) ? 1005 : 1000);
    if (!positiv(e))
        return verweigere("Der Elastizitätsmodul muss größer als 0 sein.", "Fehler", 1019);
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused.
    if (!(nu >= 0.0 && nu <= 0.5))
        return verweigere("Die Querdehnzahl muss zwischen 0 und 0.5 liegen.", "Fehler", 1020);
    if (!positiv(t))
        return verweigere("Die Dicke der Scheibe muss größer als 0 sein.", "Fehler", 1023);

    Masterelementsatz& z = MASTERELEMENT;
    z.dx = dx;
    z.dy = dy;
    z.nx = static_cast<std::int32_t>(nx);
    z.ny = static_cast<std::int32_t>(ny);
    z.E = e;
    z.nu = nu;
    z.t = t;
    // Sides of 0.05 and 0.2 give 0.005; sides of 0.5 would give 0.05 and are cut to 0.01.
    Punkttoleranz = static_cast<float>(std::min(0.1 * std::min(dx, dy), 0.01));
    return true;
}

} // namespace geo
