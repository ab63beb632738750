#pragma once
// Colours that read on one another, under any palette.
//
// Contrast is measured as the Web Content Accessibility Guidelines (WCAG 2)
// define it: the relative luminance L of an sRGB colour (each channel made
// linear: c / 12.92 up to 0.04045, else ((c + 0.055) / 1.055)^2.4; weighted
// 0.2126 red, 0.7152 green, 0.0722 blue) and the ratio (L1 + 0.05) /
// (L2 + 0.05) of the lighter colour's to the darker's, from 1 (equal) to 21
// (black on white). Text reads well from 4.5 on.
//
// A text and its background come from one source: either both from the
// desktop's palette, or both fixed by the program. A background the program
// fixes (a cell's light yellow, a bar's grey) gets its text colour with it
// (SetzeFarbpaar), so that a dark desktop palette never puts its light text
// on the program's light background. An own colour that marks something (a
// blue letter on a tool button) keeps its hue and is made lighter or darker
// as far as needed to stand out from the palette's background
// (MitKontrast).

#include <QColor>
#include <QPalette>

#include <initializer_list>

// The least contrast ratio of a text to its background.
inline constexpr double k_Lesekontrast = 4.5;

// The relative luminance of the colour (0 black to 1 white), as described
// above.
double RelativeLeuchtdichte(const QColor& farbe);

// The contrast ratio of two colours (1 to 21), as described above.
double Farbkontrast(const QColor& a, const QColor& b);

// Black or white, whichever stands out more from the background grund.
QColor TextfarbeAuf(const QColor& grund);

// The colour wunsch where it reaches the contrast mindest to every one of the
// backgrounds; else the same hue and saturation (HSL) with the lightness
// changed as little as reaches it, toward white or black, whichever
// reaches more. Where even white or black does not, that one.
QColor MitKontrast(const QColor& wunsch, std::initializer_list<QColor> gruende, double mindest = k_Lesekontrast);

// A fixed pair in the palette, for every colour group: the background role
// rolle (Window, Button, Base or AlternateBase) becomes grund, its text role
// (WindowText, ButtonText, Text) the text colour that reads on it
// (TextfarbeAuf); disabled text halfway between the two, as a greyed text.
// For Base the placeholder text too, halfway.
void SetzeFarbpaar(QPalette& palette, QPalette::ColorRole rolle, const QColor& grund);
