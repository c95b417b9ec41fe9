#pragma once

#include <QObject>

class QAction;
class QLabel;

namespace vyr {

class IRadios;
class Main;
class RadioControleur;
class Session;

// The radio in the main window: "Radio…" at the end of the "Options" menu, the radio's status
// in the status bar, and each reading handed to the entry panel as a band and a log mode. The
// radio is read from the settings at once, and again after "Valider" in "Radio…". The radio's
// library is asked for only when the radio is on or "Radio…" is opened.
class LiaisonRadio : public QObject
{
    Q_OBJECT
public:
    LiaisonRadio(Main& main, Session& session, const IRadios& radios, RadioControleur& controleur);

    // Starts or stops the radio as the settings say.
    void appliquerReglages();
    // "Radio…": the radio is left alone while its settings are open (the test may need its port).
    void ouvrirReglages();

private:
    // True when the radio's library can be used; otherwise says why.
    bool moduleDisponible();
    void lu(qint64 hz, const QString& mode);

    Main& m_main;
    Session& m_session;
    const IRadios& m_radios;
    RadioControleur& m_controleur;
    QLabel* m_statut;
};

} // namespace vyr
