#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace vyr {

class Session;

// The standard ADIF export: the file (call sign + "_DID_standard.adi" in the data folder
// unless the operator chooses another) and the digital mode that "NUM" becomes, remembered for
// the station. "Exporter" writes the file and closes; "Annuler" writes nothing.
class Export_ADIF_Standard : public QDialog
{
    Q_OBJECT
public:
    explicit Export_ADIF_Standard(Session& session, QWidget* parent = nullptr);

    // Asks for the file to write, starting from the one shown; an empty text when the operator
    // gives up. The system's file dialog unless a test puts its own answer here.
    std::function<QString(QWidget* parent, const QString& propose)> choisirFichier;

private:
    void exporter();

    Session& m_session;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_fichier = nullptr;
};

} // namespace vyr
