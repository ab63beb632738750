#pragma once
// Counts the paint events a widget receives (window tests and benchmarks).

#include <QEvent>
#include <QObject>
#include <QWidget>

class CMalzaehler : public QObject {
public:
    explicit CMalzaehler(QWidget* w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++anzahl;
        return false;
    }
};
