#pragma once
// The one table from Qt's keys, mouse buttons and modifiers onto the key
// codes and flags the programs' computing code knows (Tastencodes.h).

#include <Qt>

class QKeyEvent;

// Code of a key; 0 for a key the programs do not know. Digits and the
// operator keys of the number pad (keypad modifier) get their own codes.
int Tastencode(int qtTaste, Qt::KeyboardModifiers modifikatoren = Qt::NoModifier);
int Tastencode(const QKeyEvent& ereignis);

// TASTE_SHIFT, TASTE_CTRL and TASTE_ALT of the modifiers.
int Umschaltzustand(Qt::KeyboardModifiers modifikatoren);

// MK_LBUTTON, MK_RBUTTON, MK_MBUTTON, MK_SHIFT and MK_CONTROL of the buttons
// held and the modifiers of a mouse event.
int Maustastenzustand(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers modifikatoren);
