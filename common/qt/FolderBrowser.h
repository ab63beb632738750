#pragma once
// The folder chooser of the editors and the shell: a folder dialog that
// opens at a start folder and shows the folder selected last, shortened to 35
// characters, in a status line below. Its title depends on the mode: 1 "Ziel
// angeben:", 2 "Datenpfad (Pfad von dem das Verzeichnis ZOZEVAV...
// verzweigt)", any other "Pfad + Position" (the geometry editor's "Öffnen").
// DoModal returns 1 when a folder was chosen and 2 when the dialog was
// cancelled (the chosen folder is then the start text). A start text that is
// no folder (a sentence) is only shown in the status line.
//
// Folder names are the file system's bytes; they cross into Qt decoded.

#include <QString>

#include <string>

class QFileDialog;
class QLabel;
class QWidget;

class CFolderBrowser {
public:
    // flags 1: folders of the file system only.
    CFolderBrowser(const std::string& start, int flags, QWidget* eltern);
    CFolderBrowser(const std::string& start, int flags, QWidget* eltern, int modus);
    virtual ~CFolderBrowser();
    CFolderBrowser(const CFolderBrowser&) = delete;
    CFolderBrowser& operator=(const CFolderBrowser&) = delete;

    virtual int DoModal();
    std::string GetFolderPath() const { return m_Gewaehlt; }
    void SetSelection(const std::string& pfad);
    void SetStatusText(const std::string& text);
    void EnableOK(int an);
    static std::string ShortenText(const std::string& text);
    static QString Titel(int modus);
    int Modus() const { return m_Modus; }

protected:
    virtual void OnInit();
    virtual void OnSelChanged(const QString& pfad);

private:
    QWidget* m_Eltern;
    int m_Flags;
    int m_Modus = 0;
    std::string m_Start;
    std::string m_Gewaehlt;
    QFileDialog* m_Dialog = nullptr;
    QLabel* m_Status = nullptr;
};
