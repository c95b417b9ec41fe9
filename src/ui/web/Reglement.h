#pragma once

#include <QWidget>

namespace vyr {

class NavigateurWeb;
class Session;

// The award's rules page, the browser filling the window.
class Reglement : public QWidget
{
    Q_OBJECT
public:
    explicit Reglement(Session& session, QWidget* parent = nullptr);

    NavigateurWeb* navigateur() const { return m_navigateur; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    NavigateurWeb* m_navigateur;
    bool m_centree = false;
};

} // namespace vyr
