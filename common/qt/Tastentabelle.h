#pragma once
// The one table from Qt's keys and modifiers onto the key codes the
// programs' computing code knows (Tastencodes.h).

#include <Qt>

class QKeyEvent;

// Code of a key; 0 for a key the programs do not know. Digits and the
// operator keys of the number pad (keypad modifier) get their own codes.
int Tastencode(int qtTaste, Qt::KeyboardModifiers modifikatoren = Qt::NoModifier);
int Tastencode(const QKeyEvent& ereignis);

// TASTE_SHIFT, TASTE_CTRL and TASTE_ALT of the modifiers.
int Umschaltzustand(Qt::KeyboardModifiers modifikatoren);
