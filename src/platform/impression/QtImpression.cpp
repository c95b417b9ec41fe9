/*
 * Shows the print dialog over the parent window, then paints the lines on the chosen printer; a
 * cancelled dialog, a painting failure and a printer error give the three issues.
 */
#include "QtImpression.h"

#include "platform/qt/Impression.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vyr {

IImpression::Issue QtImpression::imprimer(const QStringList& lignes, QString* message)
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, m_parent.data());
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialogue.exec() != QDialog::Accepted)
        return Issue::Annule;
    if (!Impression::imprimerLignes(imprimante, lignes, message))
        return Issue::Echec;
    // Painting can succeed while the printer still reports an error, and that also counts as a
    // failure.
    if (imprimante.printerState() == QPrinter::Error) {
        if (message)
            *message = QStringLiteral("L'imprimante a signalé une erreur : la liste n'a peut-être pas été imprimée.");
        return Issue::Echec;
    }
    return Issue::Imprime;
}

} // namespace vyr
