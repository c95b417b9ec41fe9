#pragma once

#include "import/Confirmations.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

namespace vyr {

class LogStore;
class Session;
class ModeleApercu;

// The preview of the confirmations of an ADIF file: every record with what it would do
// ("confirme le QSO n° N" and the QSO's line, "déjà confirmé", "aucun QSO correspondant",
// "plusieurs QSO possibles : n° ..."), the time window (changed here, the preview follows) and
// the counts. "Confirmer" sets the marks in one rewrite of the log; "Annuler" changes nothing.
class Confirmations_ADIF : public QDialog
{
    Q_OBJECT
public:
    // What the records of the file ask for (Confirmations::lireFichier), one per record.
    Confirmations_ADIF(LogStore& log, const QString& nomFichier, QList<Confirmations::Demande> demandes,
                       QWidget* parent = nullptr);
    Confirmations_ADIF(LogStore& log, const QString& nomFichier, const LectureAdif& lecture, QWidget* parent = nullptr);

private:
    void calculer();
    void confirmer();

    LogStore& m_log;
    QList<Confirmations::Demande> m_demandes; // what the records ask for, worked out once
    ApercuPrepare m_apercu; // what the preview shows, and from what
    QSpinBox* m_fenetre = nullptr;
    ModeleApercu* m_modele = nullptr;
    QLabel* m_bilan = nullptr;
    QPushButton* m_confirmer = nullptr;
};

} // namespace vyr
