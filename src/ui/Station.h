#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vyr {

class LogStore;
class Session;

// "Selection Indicatif": chooses the station call sign, creates its log when it has none,
// switches the settings section and reloads the QSO list.
class Station : public QDialog
{
    Q_OBJECT
public:
    Station(Session& session, LogStore& log, QWidget* parent = nullptr);

signals:
    // A call sign was accepted, its log loaded: the main window shows it and restores its band
    // and mode.
    void indicatifChoisi();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void valider();

    Session& m_session;
    LogStore& m_log;
    QLineEdit* m_champ = nullptr;
    QPushButton* m_validation = nullptr;
};

} // namespace vyr
