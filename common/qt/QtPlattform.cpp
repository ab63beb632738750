#include "QtPlattform.h"

#include "Dialoghaken.h"
#include "QtDateinamen.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

QMessageBox::Icon Bildsymbol(Symbol symbol)
{
    switch (symbol) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

struct SKnopf {
    QMessageBox::StandardButton knopf;
    const char* text;
    Antwort antwort;
};

constexpr SKnopf k_Ok{QMessageBox::Ok, "OK", Antwort::Ok};
constexpr SKnopf k_Ja{QMessageBox::Yes, "&Ja", Antwort::Ja};
constexpr SKnopf k_Nein{QMessageBox::No, "&Nein", Antwort::Nein};
constexpr SKnopf k_Abbrechen{QMessageBox::Cancel, "Abbrechen", Antwort::Abbrechen};
constexpr SKnopf k_Knoepfe[] = {k_Ok, k_Ja, k_Nein, k_Abbrechen};

// Buttons of a box in their order; the first is the default, the last the
// one Escape chooses.
std::vector<SKnopf> Knopfreihe(Knoepfe knoepfe)
{
    switch (knoepfe) {
    case Knoepfe::OkAbbrechen: return {k_Ok, k_Abbrechen};
    case Knoepfe::JaNein: return {k_Ja, k_Nein};
    case Knoepfe::JaNeinAbbrechen: return {k_Ja, k_Nein, k_Abbrechen};
    case Knoepfe::Ok: break;
    }
    return {k_Ok};
}

// The word joiner (U+2060): no width, no glyph, no line break on either side.
constexpr char16_t k_Binder = 0x2060;

// The first "/" of a path: one at the start of the text or after a blank, a
// quote or an opening bracket, with more of the path after it.
bool Pfadbeginn(const QString& text, qsizetype i)
{
    if (text[i] != u'/' || i + 1 >= text.size() || text[i + 1].isSpace())
        return false;
    if (i == 0)
        return true;
    const QChar vor = text[i - 1];
    return vor.isSpace() || vor == u'"' || vor == u'\'' || vor.category() == QChar::Punctuation_Open ||
           vor.category() == QChar::Punctuation_InitialQuote;
}

// The text a box shows: the program's own with a word joiner after the first
// "/" of every path. Qt may break a line after any "/"; right after the first
// one the line would end with "Die Datei /" and the next read like a relative
// path ("daten/ZOZEVAVBEISPIEL/KNOTEN1"). The joiner forbids only that break,
// whatever the width of the box, its scale and its font; breaks after the
// path's later "/" stay.
QString Anzeigetext(const QString& text)
{
    QString gezeigt;
    gezeigt.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        gezeigt += text[i];
        if (Pfadbeginn(text, i))
            gezeigt += QChar(k_Binder);
    }
    return gezeigt;
}

// While the box is open, a copy of its text (a selection of it copied or
// merely selected, the whole box where Qt copies it with Ctrl+C) goes on the
// clipboard without the joiners, so that a path the user copies is the path.
void KopienOhneBinder(QMessageBox& box)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    QObject::connect(ablage, &QClipboard::changed, &box, [ablage](QClipboard::Mode art) {
        const QString gebunden = QStringLiteral("/") + QChar(k_Binder);
        QString kopie = ablage->text(art);
        if (kopie.contains(gebunden))
            ablage->setText(kopie.replace(gebunden, QStringLiteral("/")), art);
    });
}

QWidget* Besitzerfenster()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

std::unique_ptr<QMessageBox> BaueMeldungsfenster(const std::string& text, const std::string& titel,
                                                 Knoepfe knoepfe, Symbol symbol, QWidget* eltern,
                                                 std::optional<Antwort> vorgabe)
{
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setWindowTitle(QString::fromStdString(titel));
    const QString eigen = QString::fromStdString(text);
    const QString gezeigt = Anzeigetext(eigen);
    box->setText(gezeigt);
    box->setTextFormat(Qt::PlainText);
    if (gezeigt != eigen)
        KopienOhneBinder(*box);
    box->setIcon(Bildsymbol(symbol));
    const auto reihe = Knopfreihe(knoepfe);
    for (const SKnopf& k : reihe)
        box->addButton(k.knopf)->setText(QString::fromUtf8(k.text));
    QMessageBox::StandardButton standard = reihe.front().knopf;
    for (const SKnopf& k : reihe)
        if (vorgabe && k.antwort == *vorgabe)
            standard = k.knopf;
    box->setDefaultButton(standard);
    box->setEscapeButton(reihe.back().knopf);
    return box;
}

Antwort AntwortFuer(const QMessageBox& box, QAbstractButton* knopf)
{
    const QMessageBox::StandardButton gewaehlt = box.standardButton(knopf ? knopf : box.escapeButton());
    for (const SKnopf& k : k_Knoepfe)
        if (k.knopf == gewaehlt)
            return k.antwort;
    return Antwort::Abbrechen;
}

Antwort CQtPlattform::Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                              Symbol symbol)
{
    auto box = BaueMeldungsfenster(text, titel, knoepfe, symbol, Besitzerfenster());
    ZeigeModal(*box);
    return AntwortFuer(*box, box->clickedButton());
}

Antwort CQtPlattform::MeldungMitVorgabe(const std::string& text, const std::string& titel,
                                        Knoepfe knoepfe, Symbol symbol, Antwort vorgabe)
{
    auto box = BaueMeldungsfenster(text, titel, knoepfe, symbol, Besitzerfenster(), vorgabe);
    ZeigeModal(*box);
    return AntwortFuer(*box, box->clickedButton());
}

void CQtPlattform::Signalton()
{
    QApplication::beep();
}

void CQtPlattform::SpieleWav(const std::string& pfad)
{
    const QString datei = DateinameWieQFile(pfad);
    if (!QFileInfo(datei).isFile())
        return;
    for (const char* spieler : {"paplay", "aplay"}) {
        const QString programm = QStandardPaths::findExecutable(QString::fromLatin1(spieler));
        if (!programm.isEmpty()) {
            QProcess::startDetached(programm, {datei});
            return;
        }
    }
}

void CQtPlattform::ProzessBeenden(int code)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

QString FindeHilfedatei(const QString& verzeichnis, const std::string& datei)
{
    const QString gesucht = QFileInfo(QString::fromStdString(datei)).completeBaseName();
    const QDir dir(verzeichnis);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name)) {
        if (f.completeBaseName().compare(gesucht, Qt::CaseInsensitive) == 0)
            return f.absoluteFilePath();
    }
    return QString();
}

void CQtPlattform::OeffneHilfe(const std::string& datei)
{
    const QString pfad = FindeHilfedatei(QCoreApplication::applicationDirPath(), datei);
    if (!pfad.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

CQtStatusanzeige::CQtStatusanzeige(QLabel* status, QLabel* rechterStatus)
    : m_Status(status), m_RechterStatus(rechterStatus)
{
}

void CQtStatusanzeige::SetzeStatus(const std::string& text)
{
    m_Status->setText(QString::fromStdString(text));
    m_Status->repaint();
}

void CQtStatusanzeige::SetzeRechtenStatus(const std::string& text)
{
    m_RechterStatus->setText(QString::fromStdString(text));
    m_RechterStatus->repaint();
}

CQtFortschritt::CQtFortschritt(QProgressBar* balken) : m_Balken(balken) {}

void CQtFortschritt::SetzeBereich(int von, int bis)
{
    m_Von = von;
    m_Bis = bis;
    m_Prozent = -1;
    m_Balken->setRange(von, bis);
}

void CQtFortschritt::SetzePosition(int position)
{
    int prozent = position >= m_Bis ? 100 : 0;
    if (m_Bis > m_Von) {
        const long long anteil = 100LL * (static_cast<long long>(position) - m_Von) /
                                 (static_cast<long long>(m_Bis) - m_Von);
        prozent = static_cast<int>(std::clamp(anteil, 0LL, 100LL));
    }
    if (prozent == m_Prozent)
        return;
    m_Prozent = prozent;
    m_Balken->setValue(position);
    m_Balken->repaint();
}

void SetzeZahlenformatC()
{
    std::setlocale(LC_NUMERIC, "C");
}

QString Schriftfamilie(const QString& familie)
{
    struct SErsatz {
        const char* windows;
        const char* ersatz;
    };
    static constexpr SErsatz k_Ersatz[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const SErsatz& e : k_Ersatz)
        if (familie.compare(QLatin1String(e.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.ersatz);
    return familie;
}

QFont Dialogschrift(const QString& familie, int punkte)
{
    return QFont(Schriftfamilie(familie), punkte);
}

QFont Festbreitschrift(int punkte)
{
    QFont f = Dialogschrift(QStringLiteral("Courier New"), punkte);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

void SetzeEigeneSchrift(QWidget* feld, const QFont& schrift)
{
    feld->setProperty(k_EigeneSchrift, true);
    feld->setFont(schrift);
}
