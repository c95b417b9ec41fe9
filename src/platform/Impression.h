#pragma once

#include <QString>
#include <QStringList>

namespace vyr {

// Printing a list of lines: the printer dialog first, then the lines in a fixed-pitch font.
// The windows print through this; the Qt implementation shows the real dialog.
class IImpression
{
public:
    enum class Issue {
        Imprime, // the lines went to the printer
        Annule, // the operator closed the printer dialog without printing: nothing printed
        Echec, // the printer refused; *message says why, in French
    };
    virtual ~IImpression() = default;
    virtual Issue imprimer(const QStringList& lignes, QString* message) = 0;
};

} // namespace vyr
