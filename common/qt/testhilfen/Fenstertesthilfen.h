#pragma once
// The window tests of the editors on the offscreen platform: events handled,
// the main window taken over from the program's start and shown, a command
// of its menus triggered, a click into a widget, the pointer moved over it.

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Posted messages handled, pending paintings done.
inline void LeereEreignisse()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The main window of the program's start (which must have made one) kept
// in rahmen, an end of its view counted in beendet; shown at 1000 x 700.
template <class Rahmen>
Rahmen& UebernimmHauptfenster(std::unique_ptr<Rahmen>& rahmen, std::optional<std::unique_ptr<Rahmen>> erzeugt,
                              int& beendet)
{
    EXPECT_TRUE(erzeugt.has_value());
    rahmen = std::move(*erzeugt);
    rahmen->Ansicht()->SetzeBeenden([&beendet] { ++beendet; });
    rahmen->resize(1000, 700);
    rahmen->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(rahmen.get()));
    LeereEreignisse();
    return *rahmen;
}

// The command id of the main window triggered; it must be there and enabled.
template <class Rahmen>
void LoeseBefehlAus(Rahmen& rahmen, int id)
{
    QAction* a = rahmen.Befehl(id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
    LeereEreignisse();
}

// A click with the left button at the pixel p of the widget.
inline void KlickeLinks(QWidget& w, QPoint p)
{
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, p);
    LeereEreignisse();
}

// The pointer moved to the pixel p of the widget, no button held: the move
// event sent to the widget (at a device pixel ratio other than 1 the
// offscreen platform does not deliver the moves of QTest::mouseMove).
inline void BewegeZeiger(QWidget& w, QPoint p)
{
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &bewegung);
}
