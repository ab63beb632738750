/*
 * Judges how well colours stand out from one another and picks colours that reach a wanted
 * contrast. RelativeLeuchtdichte feeds Farbkontrast, and the choices made by TextfarbeAuf and
 * MitKontrast rest on that ratio. SetzeFarbpaar writes a background into a palette together with
 * the text colour TextfarbeAuf gives for it. The functions keep no state; the palette passed in is
 * changed in place.
 */
#include "Farbpaare.h"

#include <algorithm>
#include <cmath>

namespace {

double KleinsterKontrast(const QColor& farbe, std::initializer_list<QColor> gruende)
{
    // Starts at the greatest ratio there is, so an empty list of backgrounds yields 21 and
    // MitKontrast then returns the wish as it is.
    double k = 21.0;
    for (const QColor& g : gruende)
        k = std::min(k, Farbkontrast(farbe, g));
    return k;
}

// The colour as it is painted: eight bits a channel.
QColor Gemalt(const QColor& farbe)
{
    const QColor rgb = farbe.toRgb();
    return QColor(rgb.red(), rgb.green(), rgb.blue());
}

QColor Mitte(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

double RelativeLeuchtdichte(const QColor& farbe)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double Farbkontrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLeuchtdichte(a);
    const double lb = RelativeLeuchtdichte(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant; the 0.05
    // also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextfarbeAuf(const QColor& grund)
{
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255);
    // A tie goes to black. For the grey 128 the luminance is about 0.216: black reaches 0.266 /
    // 0.05 = 5.3, white 1.05 / 0.266 = 3.9, so the text is black.
    return Farbkontrast(schwarz, grund) >= Farbkontrast(weiss, grund) ? schwarz : weiss;
}

QColor MitKontrast(const QColor& wunsch, std::initializer_list<QColor> gruende, double mindest)
{
    // Judged after rounding to eight bits, so that the colour that passes the test is exactly the
    // one returned.
    const QColor eigen = Gemalt(wunsch);
    if (KleinsterKontrast(eigen, gruende) >= mindest)
        return eigen;
    const QColor weiss(255, 255, 255), schwarz(0, 0, 0);
    const double kWeiss = KleinsterKontrast(weiss, gruende);
    const double kSchwarz = KleinsterKontrast(schwarz, gruende);
    const bool heller = kWeiss >= kSchwarz;
    const QColor ende = heller ? weiss : schwarz;
    if (std::max(kWeiss, kSchwarz) < mindest)
        return ende;
    // Lightness in steps of about one level of a channel, from the colour's
    // own toward the end: the first that reaches. Stepping, not halving, as
    // the contrast to a background between the colour and the end first
    // falls and then rises again.
    const QColor hsl = eigen.toHsl();
    const float farbton = hsl.hslHueF();  // -1 for a grey
    const float saettigung = hsl.hslSaturationF();
    const float start = hsl.lightnessF();
    const float ziel = heller ? 1.0f : 0.0f;
    constexpr int k_Schritte = 510;
    for (int i = 1; i <= k_Schritte; ++i) {
        const float l = start + (ziel - start) * static_cast<float>(i) / k_Schritte;
        // The clamp catches float rounding at the last steps, as fromHslF refuses a lightness
        // outside 0 to 1.
        const QColor farbe = Gemalt(QColor::fromHslF(farbton, saettigung, std::clamp(l, 0.0f, 1.0f)));
        if (KleinsterKontrast(farbe, gruende) >= mindest)
            return farbe;
    }
    return ende;
}

void SetzeFarbpaar(QPalette& palette, QPalette::ColorRole rolle, const QColor& grund)
{
    // Base and AlternateBase share the role Text, so when both are set the later call decides the
    // text colour.
    const QPalette::ColorRole textrolle = rolle == QPalette::Window   ? QPalette::WindowText
                                          : rolle == QPalette::Button ? QPalette::ButtonText
                                                                      : QPalette::Text;
    const QColor text = TextfarbeAuf(grund);
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(gruppe, rolle, grund);
        palette.setColor(gruppe, textrolle, gruppe == QPalette::Disabled ? Mitte(grund, text) : text);
        if (rolle == QPalette::Base)
            palette.setColor(gruppe, QPalette::PlaceholderText, Mitte(grund, text));
    }
}
