#pragma once
// Print tests without a real printer: a printer that prints into a PDF file
// (300 dpi, A4), and the output of the tools (pdfinfo, pdftotext from
// poppler-utils) that read the file back.

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>

// Makes the printer print into the PDF file datei at 300 dpi on A4.
inline void DruckeInPdf(QPrinter& drucker, const QString& datei)
{
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setResolution(300);
    drucker.setPageSize(QPageSize(QPageSize::A4));
}

// What the program writes to standard output; empty when it cannot be
// started, runs longer than 10 s or ends with a code other than 0.
inline QString Programmausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
