#pragma once
// Building blocks of the solver's settings dialogs: the rows of text and
// number field in a grid, and the data exchange from the dialog's members
// into a button group and an edit field. Controls are named by their numbers
// with Nummer (Dialoghilfen.h).

#include "Dialoghilfen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <utility>

namespace dravofenster {

// One row per field from row 0 on: its text (a label of the parent, the
// field its buddy) in column 0, the field in column 1, at most maxBreite
// pixels wide.
inline void SetzeFeldzeilen(QGridLayout* raster, QWidget* eltern,
                            std::initializer_list<std::pair<const char*, QLineEdit*>> zeilen,
                            int maxBreite = QWIDGETSIZE_MAX)
{
    int z = 0;
    for (const auto& [text, feld] : zeilen) {
        auto* beschriftung = new QLabel(QString::fromUtf8(text), eltern);
        beschriftung->setBuddy(feld);
        feld->setMaximumWidth(maxBreite);
        raster->addWidget(beschriftung, z, 0);
        raster->addWidget(feld, z, 1);
        ++z;
    }
}

// Selects the button with the index, or none for an index outside the group.
inline void SetzeAuswahl(QButtonGroup* gruppe, int index)
{
    if (QAbstractButton* knopf = gruppe->button(index)) {
        knopf->setChecked(true);
        return;
    }
    gruppe->setExclusive(false);
    for (QAbstractButton* k : gruppe->buttons())
        k->setChecked(false);
    gruppe->setExclusive(true);
}

// The text into the field without notifications, so that only the user's
// edits reach the field's checks. An unchanged field keeps its cursor.
inline void SetzeText(QLineEdit* feld, const std::string& text)
{
    const QString neu = QString::fromStdString(text);
    if (feld->text() != neu) {
        const QSignalBlocker sperre(feld);
        feld->setText(neu);
    }
}

} // namespace dravofenster
