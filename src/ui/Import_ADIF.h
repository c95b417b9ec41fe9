#pragma once

#include "import/ImportAdif.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;

namespace vyr {

class LogStore;
class Session;

// The preview of an ADIF import: every record of the file with what will become of it (imported,
// or skipped and why, with its line in the file), the counts, and the ADIF fields that the log
// has no column for. "Importer" imports in one rewrite of the log; "Annuler" changes nothing.
class Import_ADIF : public QDialog
{
    Q_OBJECT
public:
    Import_ADIF(Session& session, LogStore& log, const QString& nomFichier, LectureAdif lecture,
                QWidget* parent = nullptr);

    // The entries of the file chooser: ADIF files, whatever the case of their extension.
    static QString filtreFichiers();

private:
    void importer();

    Session& m_session;
    LogStore& m_log;
    LectureAdif m_lecture;
    QListView* m_liste = nullptr;
    QPushButton* m_importer = nullptr;
};

} // namespace vyr
