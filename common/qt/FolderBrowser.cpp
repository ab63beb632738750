/*
 * Runs Qt's folder dialog and hands the result back as a byte string. DoModal builds the dialog on
 * its stack and publishes it in m_Dialog and m_Status, so the methods that set the selection, the
 * status text or the OK button have an effect just while it runs. OnInit presets the start folder,
 * and each change of the selection then passes through OnSelChanged into m_Gewaehlt and the status
 * line.
 */
#include "FolderBrowser.h"

#include "Dateiwahl.h"
#include "Dialoghaken.h"
#include "QtDateinamen.h"
#include "Zustandsdateien.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QDialogButtonBox>

namespace {

std::string S(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

} // namespace

// Leaves m_Modus at 0, which Titel answers with its default text.
CFolderBrowser::CFolderBrowser(const std::string& start, int flags, QWidget* eltern)
    : m_Eltern(eltern), m_Flags(flags), m_Start(start)
{
}

CFolderBrowser::CFolderBrowser(const std::string& start, int flags, QWidget* eltern, int modus)
    : m_Eltern(eltern), m_Flags(flags), m_Modus(modus), m_Start(start)
{
}

CFolderBrowser::~CFolderBrowser() = default;

std::string CFolderBrowser::ShortenText(const std::string& text)
{
    // The leading colons pick the free function; without them the method would call itself without
    // end.
    return ::ShortenText(text);
}

QString CFolderBrowser::Titel(int modus)
{
    switch (modus) {
    case 1: return QString::fromUtf8("Ziel angeben:");
    case 2: return QString::fromUtf8("Datenpfad (Pfad von dem das Verzeichnis ZOZEVAV... verzweigt)");
    default: return QString::fromUtf8("Pfad + Position");
    }
}

int CFolderBrowser::DoModal()
{
    m_Gewaehlt = m_Start;
    QFileDialog dialog(m_Eltern, Titel(m_Modus));
    // Only Qt's own dialog has the layout and the button box that the status line and EnableOK
    // reach into.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, (m_Flags & 1) != 0);
    RichteDateiwahlEin(dialog);
    m_Dialog = &dialog;
    m_Status = new QLabel(&dialog);
    m_Status->setObjectName(QStringLiteral("status"));
    if (auto* raster = qobject_cast<QGridLayout*>(dialog.layout()))
        raster->addWidget(m_Status, raster->rowCount(), 0, 1, raster->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog,
                     [this](const QString& pfad) { OnSelChanged(pfad); });
    // Comes after m_Dialog and m_Status are set, as SetSelection and SetStatusText do nothing
    // while these are null.
    OnInit();
    const int ergebnis = ZeigeModal(dialog);
    int rueckgabe = 2;
    if (ergebnis == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        m_Gewaehlt = S(dialog.selectedFiles().constFirst());
        rueckgabe = 1;
    } else {
        // Selections made before the cancel have already overwritten m_Gewaehlt through
        // OnSelChanged.
        m_Gewaehlt = m_Start;
    }
    // The dialog is a local object and the label its child; both are gone after the return, so no
    // pointer to them may stay.
    m_Dialog = nullptr;
    m_Status = nullptr;
    return rueckgabe;
}

void CFolderBrowser::OnInit()
{
    SetSelection(m_Start);
    SetStatusText(ShortenText(m_Start));
}

void CFolderBrowser::OnSelChanged(const QString& pfad)
{
    if (pfad.isEmpty())
        return;
    m_Gewaehlt = S(pfad);
    SetStatusText(ShortenText(m_Gewaehlt));
}

void CFolderBrowser::SetSelection(const std::string& pfad)
{
    if (!m_Dialog)
        return;
    const QString ordner = DateinameWieQFile(pfad);
    if (!QDir(ordner).exists())
        return;
    // Opens the parent with the folder selected in it: "/a/b" shows "/a" with "b" marked. The root
    // has no parent and is opened itself.
    QDir oben(ordner);
    if (oben.cdUp()) {
        m_Dialog->setDirectory(oben);
        m_Dialog->selectFile(ordner);
    } else {
        m_Dialog->setDirectory(ordner);
    }
}

void CFolderBrowser::SetStatusText(const std::string& text)
{
    if (m_Status)
        m_Status->setText(QString::fromStdString(text));
}

void CFolderBrowser::EnableOK(int an)
{
    if (!m_Dialog)
        return;
    if (auto* knoepfe = m_Dialog->findChild<QDialogButtonBox*>())
        if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Open))
            ok->setEnabled(an != 0);
}
