#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace vyr {

// The embedded browser of the web windows. They only ask it to go to an address; loading,
// display and error pages are the engine's own.
class NavigateurWeb : public QWidget
{
    Q_OBJECT
public:
    explicit NavigateurWeb(QWidget* parent = nullptr);

    void naviguer(const QUrl& adresse);
    // The address last asked for (empty when none was).
    QUrl adresseDemandee() const { return m_adresse; }
    QWebEngineView* vue() const { return m_vue; }

signals:
    void navigationDemandee(const QUrl& adresse);

private:
    QWebEngineView* m_vue;
    QUrl m_adresse;
};

} // namespace vyr
