#pragma once

#include "platform/Radio.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QThread;
class QTimer;

namespace vyr {

class Sondeur;

// Reads the radio about once a second on a thread of its own, since a call to the radio may
// block for seconds, and tells the window thread what it read. One command at a time goes to
// the radio: the next reading is planned only when the last one has ended, and a tuning asked
// while the radio is busy replaces any tuning not yet sent, so nothing piles up. A radio that
// stops answering is reported as silent within the silence delay and is opened again, one try
// per polling interval, until it answers.
class RadioControleur : public QObject
{
    Q_OBJECT
public:
    struct Delais
    {
        int sondage = 1000; // ms between the end of one reading and the next
        int silence = 2500; // ms without an answer before the radio is reported silent
    };

    explicit RadioControleur(const IRadios& radios, QObject* parent = nullptr);
    ~RadioControleur() override;

    void setDelais(const Delais& delais);
    // The longest time from the last answer to the silent status: the silence delay and one
    // turn of the watch that notices it.
    int delaiAvantSilence() const;

    // Starts reading the radio of this configuration (closing any other first).
    void demarrer(const ConfigRadio& config);
    // Stops reading and closes the radio.
    void arreter();

    bool actif() const { return m_actif; }
    // The frequency of the last answer, in hertz; 0 while stopped or silent.
    qint64 frequence() const { return m_statut == statutSilence() ? 0 : m_frequence; }
    QString statut() const { return m_statut; }
    // Why the last try failed (empty once the radio answers), for a tooltip of the status.
    QString raison() const { return m_raison; }

    static QString statutArrete();
    static QString statutSilence();

public slots:
    // Tunes the radio to hz (a spot's frequency, say); nothing happens while it is stopped.
    void accorder(qint64 hz);
    // The same, setting the mode too (a Hamlib mode name such as "USB").
    void accorderMode(qint64 hz, const QString& mode);

signals:
    // Each answer of the radio.
    void lu(qint64 hz, const QString& mode);
    void statutChange(const QString& statut);

private:
    friend class Sondeur;
    void recevoir(int generation, bool ok, const LectureRadio& lecture, const QString& erreur);
    void surveiller();
    void changerStatut(const QString& statut);

    QThread* m_thread = nullptr;
    Sondeur* m_sondeur = nullptr;
    QTimer* m_garde = nullptr;
    QElapsedTimer m_derniereReponse;
    Delais m_delais;
    bool m_actif = false;
    int m_generation = 0;
    QString m_statut;
    QString m_raison;
    qint64 m_frequence = 0;
};

} // namespace vyr
