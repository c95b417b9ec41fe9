#pragma once

#include "platform/Downloader.h"

#include <QString>

#include <functional>

namespace vyr {

class Session;
struct ChangementsListe;

inline const QString kCheminListeOuvrages = QStringLiteral("/files/Liste_Ouvrages.csv");
inline const QString kMessagePasInternet = QStringLiteral("Attention pas d'acces à Internet");

// Fetches the address and writes the body to the file whole (scratch file, then rename).
// An answer without a body, or with an HTTP error status, is no file: the operator sees
// "Attention pas d'acces à Internet" and the file stays as it was. A cancelled download says
// so. A file that cannot be written is told in French. True when the file was replaced.
bool Download(Session& session, IDownloader& reseau, const QUrl& url, const QString& saveAs);

// The update of the reference list, at start-up ("MaJ Auto" = "Oui") and from the menu:
// download, stored revision, new revision (first 17 characters of line 1 of the copy on disk),
// one of the two messages, new revision stored. A failing step does not stop the next one.
// Without a usable address of the list server nothing is sent and the operator is told which
// address to set.
// When the download brings a list other than the one on disk, the one it replaces is kept as
// "Liste_Ouvrages_precedente.csv", the message gains the count of abbeys added, renamed and
// removed, and montrerChangements (when given) receives the whole comparison.
void Maj_Ouvrages(Session& session, IDownloader& reseau,
                  const std::function<void(const ChangementsListe&)>& montrerChangements = {});

// At start-up: Maj_Ouvrages when the station's "MaJ Auto" is "Oui", nothing otherwise.
// True when the update ran.
bool majOuvragesAuDemarrage(Session& session, IDownloader& reseau);

} // namespace vyr
