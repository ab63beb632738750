#pragma once
// The window tests' access to a dialog's controls: a control found by its
// name or number, a field typed into key by key, and a click on the
// indicator of a check box or radio button.

#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

// The control of the dialog with the name; none throws "kein Element <name>".
template <typename T>
T& Dialogteil(QWidget& dialog, const QString& name)
{
    T* w = dialog.findChild<T*>(name);
    if (!w)
        throw std::runtime_error("kein Element " + name.toStdString());
    return *w;
}

template <typename T>
T& Dialogteil(QWidget& dialog, int nummer)
{
    return Dialogteil<T>(dialog, QString::number(nummer));
}

template <typename T>
T& Dialogteil(QWidget& dialog, const char* name)
{
    return Dialogteil<T>(dialog, QString::fromLatin1(name));
}

// Replaces the text of the field key by key, as the user would; an empty
// text deletes the selected text with Backspace.
inline void TippeInsFeld(QLineEdit& feld, const QString& text)
{
    feld.setFocus();
    feld.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&feld, Qt::Key_Backspace);
    else
        QTest::keyClicks(&feld, text);
}

// Clicks a check box or radio button on its indicator (a click right of its
// text misses it).
inline void KlickeAufIndikator(QWidget& knopf)
{
    QTest::mouseClick(&knopf, Qt::LeftButton, {}, QPoint(6, knopf.height() / 2));
}
