#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

class QPaintDevice;
class QPagedPaintDevice;

namespace vyr::Impression {

// "Courier New", bold, 9 points (Liberation Mono stands in for it where it is not installed).
QFont policeListe();

// Draws the lines one under the other from the top of the page in policeListe(), and starts a
// new page whenever the next line would not fit; no header, footer or page number. The
// painter's previous font is given back before the document ends. nouvellePage turns the page
// (false when the device refuses). Returns false with a French *message when the device cannot
// be painted on or a page cannot be started.
bool imprimerLignes(QPaintDevice& feuille, const std::function<bool()>& nouvellePage, const QStringList& lignes,
                    QString* message);
// The same on a printer or a PDF writer.
bool imprimerLignes(QPagedPaintDevice& feuille, const QStringList& lignes, QString* message);

} // namespace vyr::Impression
