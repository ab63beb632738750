#include "Dialograster.h"

#include "Dialoghilfen.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLineEdit* RasterFeld(QDialog* d, QGridLayout* g, int id, const char* beschriftung)
{
    auto* f = new QLineEdit(d);
    f->setObjectName(QString::number(id));
    const int zeile = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(beschriftung), d), zeile, 0);
    g->addWidget(f, zeile, 1);
    return f;
}

QPushButton* RasterOkAbbrechen(QDialog* d, QGridLayout* g)
{
    auto* ok = NeuerKnopf(d, 1, "OK");
    ok->setDefault(true);
    auto* ab = NeuerKnopf(d, 2, "Abbrechen");
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(ab, &QPushButton::clicked, d, &QDialog::reject);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addWidget(ab);
    g->addLayout(zeile, g->rowCount(), 0, 1, 2);
    return ok;
}
