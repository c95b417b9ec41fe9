#pragma once

#include "import/ImportAdif.h"

#include <QDialog>

#include <atomic>
#include <memory>

class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

namespace vyr {

class LogStore;
class Session;

// The preview of an ADIF import: every record of the file with what will become of it (imported,
// or skipped and why, with its line in the file), the counts, and the ADIF fields that the log
// has no column for. The file is read and checked off the window's thread, a progress bar
// showing how far ("Lecture… 42 %"); "Annuler" stops the reading at once and changes nothing.
// "Importer" imports in one rewrite of the log, also off the window's thread: the window waits,
// its buttons off, and the other windows with it (the preview is modal), until the log is written
// whole; the list then takes the new log.
class Import_ADIF : public QDialog
{
    Q_OBJECT
public:
    // Starts reading the file (already opened once by ouvrirFichierAdif, so known to be ADIF).
    Import_ADIF(Session& session, LogStore& log, const QString& chemin, QWidget* parent = nullptr);
    ~Import_ADIF() override;

    // The entries of the file chooser: ADIF files, whatever the case of their extension.
    static QString filtreFichiers();

    // True once the file is read and checked (the preview is shown).
    bool pret() const { return m_pret; }

    // True while "Importer" writes the log.
    bool ecriture() const { return m_ecrire != nullptr; }

    // Nothing closes the window while the log is written: the write ends whole first.
    void reject() override;

signals:
    // The file is read and checked; its preview is shown.
    void apercuPret();

private:
    void lectureTerminee();
    void importer();
    void ecritureTerminee();
    void arreter();

    Session& m_session;
    LogStore& m_log;
    QString m_chemin;
    ImportAdif::Apercu m_apercu;
    Preparation m_etat = Preparation::Arretee;
    QString m_message;
    std::atomic<bool> m_arret { false };
    std::atomic<int> m_pourMille { 0 };
    QThread* m_lecture = nullptr;
    QThread* m_ecrire = nullptr;
    // What the write off the window's thread leaves: its store, its outcome, the messages it gave.
    struct Ecriture;
    std::unique_ptr<Ecriture> m_ecriture;
    QTimer* m_suivi = nullptr;
    bool m_pret = false;
    QLabel* m_fichier = nullptr;
    QLabel* m_bilan = nullptr;
    QLabel* m_champs = nullptr;
    QProgressBar* m_progression = nullptr;
    QListView* m_liste = nullptr;
    QPushButton* m_importer = nullptr;
    QPushButton* m_annuler = nullptr;
};

} // namespace vyr
