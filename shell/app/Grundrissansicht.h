#pragma once
// The shell's one view: paints the ground plan through the Qt drawing
// surface; Space switches the preview, the right button switches it on or
// starts the result graphics, Esc ends the program (exit code 0). The frame
// title follows the current position ("Wandscheibe Position %s").

#include "Druckertreiber.h"

#include <QWidget>

#include <functional>

namespace zelfenster {

class CQView : public QWidget, public CDruckbareAnsicht {
public:
    explicit CQView(QWidget* eltern);
    void ZeichneSeite(CZeichenflaeche& dc, int seite) override;
    // Paints into any paint device the size of the view (benchmark, tests).
    void Male(QPaintDevice& geraet);
    // Called after Space switched the ground plan (the frame's check marks).
    std::function<void()> umgeschaltet;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
};

} // namespace zelfenster
