/*
 * Shows the current position's name, data path and free disk space and passes the user's changes
 * on to zel. The state lives in zel: an entry or a choice is handed over first, then FelderSetzen
 * writes the resulting state back, so the fields show what zel holds and not what was typed. Keys
 * arrive through one event filter, choices from the list through a signal, and a timer refreshes
 * the free space and a changed list. The flag m_NameGeaendert separates a typed name from one the
 * program has set.
 */
#include "Positionsleiste.h"

#include "Befehle.h"
#include "Dialoghilfen.h"
#include "Farbpaare.h"
#include "Qtexte.h"
#include "Shellzustand.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>

namespace zelfenster {

CPositionBar::CPositionBar(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("132"));
    // the bar and its buttons on grey, the fields on white, with their texts
    // in black under any palette
    QPalette farben = palette();
    SetzeFarbpaar(farben, QPalette::Window, QColor(199, 199, 199));
    SetzeFarbpaar(farben, QPalette::Button, QColor(199, 199, 199));
    SetzeFarbpaar(farben, QPalette::Base, QColor(255, 255, 255));
    setPalette(farben);
    setAutoFillBackground(true);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    auto knopf = [this, lay](int id, const char* text) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        Nummer(k, id);
        // The buttons never take the keyboard focus. The bar does not connect them either; their
        // owner fetches them with Knopf.
        k->setFocusPolicy(Qt::NoFocus);
        lay->addWidget(k);
        return k;
    };
    knopf(1010, "Pos");
    m_Name = new QComboBox(this);
    m_Name->setObjectName(QStringLiteral("1005"));
    m_Name->setEditable(true);
    m_Name->setInsertPolicy(QComboBox::NoInsert);
    // The typed name is the name taken: no completion from the list, whose
    // lines carry the data path and would turn "WAND2" into a listed
    // "WAND2A"; the list is chosen from by opening it.
    m_Name->setCompleter(nullptr);
    m_Name->setMinimumWidth(150);
    Grossbuchstaben(m_Name->lineEdit());
    lay->addWidget(m_Name);
    knopf(1011, "Datenpfad");
    m_Pfad = new QLineEdit(this);
    m_Pfad->setObjectName(QStringLiteral("1001"));
    m_Pfad->setMinimumWidth(250);
    ZeigeGanz(m_Pfad);
    lay->addWidget(m_Pfad);
    m_Frei = new QLineEdit(this);
    m_Frei->setObjectName(QStringLiteral("1002"));
    m_Frei->setReadOnly(true);
    m_Frei->setFocusPolicy(Qt::NoFocus);
    m_Frei->setMaximumWidth(120);
    lay->addWidget(m_Frei);
    knopf(1044, "Explorer");
    lay->addStretch();

    m_Name->lineEdit()->installEventFilter(this);
    m_Name->installEventFilter(this);
    m_Name->view()->installEventFilter(this);
    m_Pfad->installEventFilter(this);
    // textEdited reports only typing, not setEditText, so refreshing the fields does not count as
    // a new name.
    connect(m_Name->lineEdit(), &QLineEdit::textEdited, this, [this] { m_NameGeaendert = true; });
    connect(m_Name, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        m_NameGeaendert = false;
        zel::BalkenEintragGewaehlt(item);
        FelderSetzen();
        // Runs once control is back in the event loop, after the combo box has finished handling
        // the choice.
        if (fokusAnRahmen)
            QTimer::singleShot(0, this, [this] { fokusAnRahmen(); });
    });
    auto* leerlauf = new QTimer(this);
    connect(leerlauf, &QTimer::timeout, this, [this] { OnUpdateCmdUI(); });
    leerlauf->start(500);
}

QPushButton* CPositionBar::Knopf(int id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

void CPositionBar::FelderSetzen()
{
    // The list goes first, because filling it clears the combo box and its text.
    if (zel::ListeGeaendert)
        ListeFuellen();
    m_Name->setEditText(DateinameWieQFile(zel::PositionName));
    m_Pfad->setText(DateinameWieQFile(zel::DatenpfadOhne));
}

void CPositionBar::ListeFuellen()
{
    // Clearing and adding items moves the current index; the combo box must not report that as a
    // change.
    const QSignalBlocker sperre(m_Name);
    m_Name->clear();
    // zel counts the entries from 1, the combo box from 0: entry 1 becomes item 0.
    for (int k = 1; k <= std::min(zel::ListeAnzahl, zel::MaxListe); ++k)
        m_Name->addItem(DateinameWieQFile(zel::Listeneintrag(k)));
    // The first item added to an empty combo box becomes current and fills the edit field; this
    // undoes it before the position's name is set.
    m_Name->setCurrentIndex(-1);
    m_Name->setEditText(DateinameWieQFile(zel::PositionName));
    // Left set, the flag would make the timer rebuild the list every half second.
    zel::ListeGeaendert = 0;
}

void CPositionBar::OnUpdateCmdUI()
{
    std::optional<std::uint64_t> frei;
    if (!zel::Datenpfad.empty()) {
        const QStorageInfo info(DateinameWieQFile(zel::Datenpfad));
        // bytesFree gives -1 when the size is unknown; cast unchecked, that would become
        // 18446744073709551615. Without a usable value frei stays empty, and FreierPlatzText is
        // called all the same.
        if (info.isValid() && info.isReady() && info.bytesFree() >= 0)
            frei = static_cast<std::uint64_t>(info.bytesFree());
    }
    const QString text = DateinameWieQFile(zel::FreierPlatzText(frei));
    if (m_Frei->text() != text)
        m_Frei->setText(text);
    if (zel::ListeGeaendert)
        ListeFuellen();
}

bool CPositionBar::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(ziel, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
        if (ziel == m_Pfad) {
            m_NameGeaendert = false;
            zel::BalkenPfadEingabe(P(m_Pfad->text()));
            FelderSetzen();
            return true;
        }
        // Enter on a name nobody has typed does nothing, but the key is still consumed.
        if (m_NameGeaendert) {
            if (zel::BalkenNameEingabe(P(m_Name->currentText())))
                m_NameGeaendert = false;
            FelderSetzen();
        }
        return true;
    }
    if (taste == Qt::Key_Delete && ziel == m_Name->view()) {
        const int item = m_Name->view()->currentIndex().row();
        if (item >= 0) {
            zel::BalkenEintragLoeschen(item);
            ListeFuellen();
        }
        // The key is passed on to the list; only the entry's removal happens here.
        return false;
    }
    return QWidget::eventFilter(ziel, ereignis);
}

} // namespace zelfenster
