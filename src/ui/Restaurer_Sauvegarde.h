#pragma once

#include "logstore/Sauvegardes.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QLabel;
class QListView;
class QListWidget;
class QPushButton;
class QStringListModel;

namespace vyr {

class LogStore;
class Session;

// "Restaurer une sauvegarde…": the backups of the current station, newest first, each with its
// moment, its number of QSOs and the change that followed it; for the chosen one, the QSOs it has
// that the log has not, and the reverse. "Restaurer" asks, then puts it back as the log (the log
// store backs the current log up first) and closes the window.
class Restaurer_Sauvegarde : public QDialog
{
    Q_OBJECT
public:
    Restaurer_Sauvegarde(Session& session, LogStore& log, QWidget* parent = nullptr);

private:
    void choisir(int row);
    void restaurer();
    // "12/12/2026 à 18:31:07"
    static QString moment(const Sauvegarde& s);

    Session& m_session;
    LogStore& m_log;
    QList<Sauvegarde> m_sauvegardes; // newest first, as listed
    QHash<QString, Modification> m_modifications;
    QListWidget* m_liste = nullptr;
    QLabel* m_titreSauvegarde = nullptr;
    QLabel* m_titreJournal = nullptr;
    QStringListModel* m_seulementSauvegarde = nullptr;
    QStringListModel* m_seulementJournal = nullptr;
    QPushButton* m_restaurer = nullptr;
};

} // namespace vyr
