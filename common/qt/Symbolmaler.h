#pragma once
// The programs' own button icons, drawn whenever Qt asks for a picture, in
// the colours of the application's palette at that moment. A desktop's dark
// theme, or a palette changed while a program runs, thus gives icons whose
// strokes stand out from the bar; nothing has to redraw them (a button
// repaints itself when the palette changes).
//
// An icon is drawn by a function on a face of a fixed size in pixels (16 x
// 16, 16 x 15), scaled to the size asked for with its proportions kept and
// centred, so it is sharp at any scale factor. The disabled, active and
// selected pictures are the style's variants of the normal one, as for an
// icon made from a pixmap.
//
// Colours: strokes drawn on the bar take the palette's button-text colour;
// a colour of the icon's own (a blue letter, a red support) is kept where it
// stands out from the bar by the contrast ratio of the Web Content
// Accessibility Guidelines (at least 4.5, Farbpaare.h), and where it does
// not, it keeps its hue and becomes as much lighter (on a dark bar) or
// darker (on a light one) as reaches that ratio, so that the marking stays.
// Strokes on the icon's own light faces (the lines on a sheet of paper) keep
// black.

#include "Farbpaare.h"

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QSize>

#include <functional>

class QPainter;

// The colours an icon is drawn with.
struct SSymbolfarben {
    QPalette palette;  // the application's palette
    QColor stift;      // strokes on the bar: the button-text colour
    // wunsch where it stands out from the bar (window and button colour),
    // else wunsch made lighter or darker as far as it needs to
    QColor Lesbar(const QColor& wunsch) const;
};

// Draws the icon on its face (coordinates of the face, in pixels).
using Symbolmaler = std::function<void(QPainter&, const SSymbolfarben&)>;

// An icon drawn by maler on a face of the size flaeche.
QIcon GemaltesSymbol(Symbolmaler maler, QSize flaeche);

// The colours of the palette.
SSymbolfarben Symbolfarben(const QPalette& palette);
