/*
 * Assembles the common parts of dialogs: labelled edits, OK and Abbrechen buttons, and the
 * transfer of the text-printing settings to and from their edits. Controls are children of the
 * dialog and are found again by number, so they must be built before Text() or the print-setting
 * functions run.
 */
#include "Dialograster.h"

#include "Dialoghilfen.h"
#include "Qtexte.h"
#include "Shelleinstellungen.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelfenster {

QLineEdit* RasterFeld(QDialog* d, QGridLayout* g, int id, const char* beschriftung)
{
    auto* f = new QLineEdit(d);
    Nummer(f, id);
    // Taken once, because adding the label already raises rowCount(): in a grid of 3 rows, label
    // and edit both go into row 3.
    const int zeile = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(beschriftung), d), zeile, 0);
    g->addWidget(f, zeile, 1);
    return f;
}

// Gives a null pointer if no edit has this number. The print-setting functions below dereference
// the result directly, so all four of their edits must exist.
QLineEdit* Text(QWidget* d, int id)
{
    return d->findChild<QLineEdit*>(QString::number(id));
}

QPushButton* Knopfzeile(QDialog* d, QLayout* lay, int okNummer, const char* ok, const char* abbrechen)
{
    auto* okKnopf = NeuerKnopf(d, okNummer, ok);
    auto* ab = NeuerKnopf(d, 2, abbrechen);
    QObject::connect(ab, &QPushButton::clicked, d, &QDialog::reject);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(okKnopf);
    zeile->addWidget(ab);
    // lay must be a box or a grid; in another kind of layout the row would be placed nowhere.
    if (auto* box = qobject_cast<QBoxLayout*>(lay))
        box->addLayout(zeile);
    else if (auto* g = qobject_cast<QGridLayout*>(lay))
        g->addLayout(zeile, g->rowCount(), 0, 1, g->columnCount());
    return okKnopf;
}

void OkAbbrechen(QDialog* d, QLayout* lay, const char* ok, const char* abbrechen)
{
    auto* okKnopf = Knopfzeile(d, lay, 1, ok, abbrechen);
    okKnopf->setDefault(true);
    // accept() is virtual, so the click runs the derived dialog's own checks.
    QObject::connect(okKnopf, &QPushButton::clicked, d, &QDialog::accept);
}

QVBoxLayout* OkAbbrechenSpalte(QDialog* d, const char* ok, const char* abbrechen)
{
    auto* spalte = new QVBoxLayout;
    auto* okKnopf = NeuerKnopf(d, 1, ok);
    okKnopf->setDefault(true);
    auto* ab = NeuerKnopf(d, 2, abbrechen);
    spalte->addWidget(okKnopf);
    spalte->addWidget(ab);
    QObject::connect(okKnopf, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(ab, &QPushButton::clicked, d, &QDialog::reject);
    // The column has no parent yet; the caller must add it to a layout.
    return spalte;
}

void ZeigeDruckeinstellung(QWidget* d, SDruckfelder f)
{
    const zel::Textdruckeinstellung e = zel::LeseDrucker1Ini();
    Text(d, f.schrift)->setText(U(e.Schrift));
    Text(d, f.groesse)->setText(U(e.Groesse));
    Text(d, f.linkerRand)->setText(U(e.LinkerRand));
    Text(d, f.obererRand)->setText(U(e.ObererRand));
}

void SchreibeDruckeinstellung(QWidget* d, SDruckfelder f)
{
    zel::Textdruckeinstellung e;
    e.Schrift = S(Text(d, f.schrift)->text());
    e.Groesse = S(Text(d, f.groesse)->text());
    e.LinkerRand = S(Text(d, f.linkerRand)->text());
    e.ObererRand = S(Text(d, f.obererRand)->text());
    zel::SchreibeDrucker1Ini(e);
}

} // namespace zelfenster
