#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace vyr {

class IImpression;
class Session;

// The confirmed QSOs that count toward one list title (class and level): shown sorted, saved
// and printed under that title.
class Liste_HF : public QWidget
{
    Q_OBJECT
public:
    Liste_HF(Session& session, const QString& titreListe, QWidget* parent = nullptr);
    ~Liste_HF() override;

    // Printing goes through the real printer dialog unless another printer is given here.
    void setImpression(IImpression* impression);

    QString titreListe() const { return m_titre; }
    const QStringList& entrees() const { return m_entrees; }

private:
    void enregistrer();
    void imprimer();

    Session& m_session;
    QString m_titre;
    QStringList m_entrees;
    std::unique_ptr<IImpression> m_impressionQt;
    IImpression* m_impression = nullptr;
};

} // namespace vyr
