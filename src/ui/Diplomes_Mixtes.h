#pragma once

#include "awards/Diplome.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace vyr {

class Session;

// How far the log is from the four levels of one award class. Each reached level enables its
// "Voir la liste" button, which hands the list title to ouvrirListe.
class Diplomes_Mixtes : public QWidget
{
    Q_OBJECT
public:
    Diplomes_Mixtes(Session& session, const QString& classeDiplome,
                    std::function<void(const QString& titreListe)> ouvrirListe, QWidget* parent = nullptr);

    QString classeDiplome() const { return m_classe; }
    const Diplome::Decompte& decompte() const { return m_decompte; }

private:
    QString m_classe;
    Diplome::Decompte m_decompte;
    std::function<void(const QString&)> m_ouvrirListe;
};

} // namespace vyr
