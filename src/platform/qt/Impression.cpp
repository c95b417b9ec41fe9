/*
 * Paints text lines in one fixed bold typewriter font, from the top of each page, and turns pages
 * through a callback; the paged-device overload passes newPage as that callback.
 */
#include "Impression.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vyr::Impression {

QFont policeListe()
{
    QFont police(QStringLiteral("Courier New"));
    police.setPointSize(9);
    police.setBold(true);
    police.setStyleHint(QFont::TypeWriter);
    return police;
}

bool imprimerLignes(QPaintDevice& feuille, const std::function<bool()>& nouvellePage, const QStringList& lignes,
                    QString* message)
{
    QPainter peintre;
    if (!peintre.begin(&feuille)) {
        if (message)
            *message = QStringLiteral("L'impression n'a pas pu commencer : l'imprimante n'est pas disponible.\n"
                                      "Rien n'a été imprimé.");
        return false;
    }
    const QFont ancienne = peintre.font();
    peintre.setFont(policeListe());
    // The metrics are built on the device, so the spacing and ascent match its resolution rather
    // than the screen's.
    const QFontMetrics mesures(peintre.font(), &feuille);
    const int interligne = mesures.lineSpacing();
    const int hauteur = feuille.height();
    // haut is the top of the next line: with a height of 1000 and a spacing of 40, lines go at 0
    // to 960, which is 25 per page.
    int haut = 0;
    bool ok = true;
    for (const QString& ligne : lignes) {
        // A page holds at least one line, however small it is.
        if (haut > 0 && haut + interligne > hauteur) {
            // When the device refuses a page, the remaining lines are dropped, but the painter is
            // still ended below.
            if (!nouvellePage()) {
                ok = false;
                break;
            }
            haut = 0;
        }
        // An empty line draws nothing but still takes its spacing.
        if (!ligne.isEmpty())
            peintre.drawText(0, haut + mesures.ascent(), ligne);
        haut += interligne;
    }
    peintre.setFont(ancienne);
    // Ending the painter can fail even after every page was accepted, and the job then counts as
    // failed.
    if (!peintre.end())
        ok = false;
    if (!ok && message)
        *message = QStringLiteral("L'impression a échoué : l'imprimante n'a pas accepté une page.\n"
                                  "La liste n'a pas été imprimée en entier.");
    return ok;
}

bool imprimerLignes(QPagedPaintDevice& feuille, const QStringList& lignes, QString* message)
{
    return imprimerLignes(
        feuille, [&feuille] { return feuille.newPage(); }, lignes, message);
}

} // namespace vyr::Impression
