#pragma once

#include "platform/Downloader.h"

#include <QPointer>
#include <QWidget>

namespace vyr {

// The GET over Qt Network. While it runs the operator sees a progress dialog that can be
// cancelled; after `delaiMs` without any byte received it gives up, so a dead server never
// holds the program, while a slow but live one is waited for.
class QtDownloader : public IDownloader
{
public:
    static constexpr int kDelaiParDefautMs = 30000;

    explicit QtDownloader(QWidget* parent = nullptr, int delaiMs = kDelaiParDefautMs);
    void setParent(QWidget* parent) { m_parent = parent; }
    void setDelai(int delaiMs) { m_delaiMs = delaiMs; }
    int delai() const { return m_delaiMs; }
    // How long the request may run before the progress dialog appears (0: at once).
    void setDelaiAffichage(int ms) { m_delaiAffichageMs = ms; }

    Reponse get(const QUrl& url) override;

private:
    QPointer<QWidget> m_parent;
    int m_delaiMs;
    int m_delaiAffichageMs = 400;
};

} // namespace vyr
