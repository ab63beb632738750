/*
 * Translates Qt keys, modifiers and mouse buttons into the programs' key codes and flag bits,
 * without any state. A key is tried as a letter, digit or function key by arithmetic, then looked
 * up in the two tables, of which only the operator table depends on the keypad modifier. The flag
 * functions test each supported modifier or button by itself and combine the bits.
 */
#include "Tastentabelle.h"

#include "Tastencodes.h"

#include <QKeyEvent>

namespace {

struct SEintrag {
    int qt;
    int code;
};

// Keys that keep their code whatever the modifiers.
constexpr SEintrag k_Tasten[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},  // Shift+Tab
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
};

// Operator keys: on the number pad and on the main block.
struct SOperator {
    int qt;
    // In both code columns 0 means no code there: an asterisk counts only on the number pad, a
    // semicolon only on the main block.
    int block;
    int ziffernblock;
};
// Period and comma share VK_DECIMAL on the pad, whose decimal key gives one or the other depending
// on the keyboard layout.
constexpr SOperator k_Operatoren[] = {
    {Qt::Key_Asterisk, 0, VK_MULTIPLY},
    {Qt::Key_Plus, VK_OEM_PLUS, VK_ADD},
    {Qt::Key_Minus, VK_OEM_MINUS, VK_SUBTRACT},
    {Qt::Key_Period, VK_OEM_PERIOD, VK_DECIMAL},
    {Qt::Key_Comma, VK_OEM_COMMA, VK_DECIMAL},
    {Qt::Key_Slash, VK_OEM_2, VK_DIVIDE},
    {Qt::Key_Semicolon, VK_OEM_1, 0},
};

} // namespace

int Tastencode(int qtTaste, Qt::KeyboardModifiers modifikatoren)
{
    const bool ziffernblock = modifikatoren.testFlag(Qt::KeypadModifier);
    // Qt reports the same key for small and capital letters, so both give the capital: Key_C
    // becomes 'A' + 2 = 'C'.
    if (qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z)
        return 'A' + (qtTaste - Qt::Key_A);
    // Key_7 gives VK_NUMPAD0 + 7 on the pad and '7' elsewhere.
    if (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return ziffernblock ? VK_NUMPAD0 + (qtTaste - Qt::Key_0) : '0' + (qtTaste - Qt::Key_0);
    // F13 and above match nothing further down and end at 0.
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F12)
        return VK_F1 + (qtTaste - Qt::Key_F1);
    // The keypad modifier plays no part here, so an arrow on the pad has the code of the separate
    // one.
    for (const SEintrag& e : k_Tasten)
        if (e.qt == qtTaste)
            return e.code;
    for (const SOperator& o : k_Operatoren)
        if (o.qt == qtTaste)
            return ziffernblock ? o.ziffernblock : o.block;
    return 0;
}

int Tastencode(const QKeyEvent& ereignis)
{
    return Tastencode(ereignis.key(), ereignis.modifiers());
}

int Umschaltzustand(Qt::KeyboardModifiers modifikatoren)
{
    int z = 0;
    if (modifikatoren.testFlag(Qt::ShiftModifier))
        z |= TASTE_SHIFT;
    if (modifikatoren.testFlag(Qt::ControlModifier))
        z |= TASTE_CTRL;
    if (modifikatoren.testFlag(Qt::AltModifier))
        z |= TASTE_ALT;
    return z;
}

// The Alt key has no bit in this result, unlike in Umschaltzustand.
int Maustastenzustand(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers modifikatoren)
{
    int f = 0;
    if (knoepfe.testFlag(Qt::LeftButton))
        f |= MK_LBUTTON;
    if (knoepfe.testFlag(Qt::RightButton))
        f |= MK_RBUTTON;
    if (knoepfe.testFlag(Qt::MiddleButton))
        f |= MK_MBUTTON;
    if (modifikatoren.testFlag(Qt::ShiftModifier))
        f |= MK_SHIFT;
    if (modifikatoren.testFlag(Qt::ControlModifier))
        f |= MK_CONTROL;
    return f;
}
