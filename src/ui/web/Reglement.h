#pragma once

#include <QWidget>

namespace vyr {

class IMessages;
class NavigateurWeb;

// The award's rules page, the browser filling the window.
class Reglement : public QWidget
{
    Q_OBJECT
public:
    // serveur: the award site's base address as set; a bad one is told through messages.
    Reglement(const QString& serveur, IMessages& messages, QWidget* parent = nullptr);

    NavigateurWeb* navigateur() const { return m_navigateur; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    NavigateurWeb* m_navigateur;
    bool m_centree = false;
};

} // namespace vyr
