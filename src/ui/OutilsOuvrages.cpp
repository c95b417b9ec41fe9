#include "OutilsOuvrages.h"

#include "logstore/LogStore.h"
#include "reflist/MajNoms.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace vyr {

bool majNomsOuvragesAvecProgression(Session& session, LogStore& journal, QWidget* parent)
{
    QProgressDialog progression(QStringLiteral("Mise à jour du nom des ouvrages…"), QString(), 0, 0, parent);
    progression.setObjectName(QStringLiteral("Progression_MajNoms"));
    progression.setWindowTitle(QStringLiteral("VYR_DID"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setCancelButton(nullptr); // the rewrite is whole or nothing; it is not stopped halfway
    progression.setMinimumDuration(500);
    progression.setAutoClose(false);
    progression.setAutoReset(false);
    const bool fait = majNomsOuvrages(session, journal, [&](int n, int total) {
        if (progression.maximum() != total)
            progression.setMaximum(total);
        // Every 64 QSOs is enough for the bar and keeps the window answering.
        if (n % 64 == 0 || n == total) {
            progression.setValue(n);
            QCoreApplication::processEvents();
        }
    });
    progression.reset();
    return fait;
}

} // namespace vyr
