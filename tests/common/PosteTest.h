#pragma once

#include "FixedClock.h"
#include "ScriptedMessages.h"
#include "TestFolder.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QString>

namespace vyr::test {

// A station as the domain sees it: a data folder, the settings in a folder of their own (so that
// the data folder holds only what the program writes there), scripted messages, a fixed clock
// and the session over them. A test adds what it drives (a log store, a window).
struct PosteTest
{
    TestFolder dossier;
    TestFolder config;
    SettingsStore reglages { config.file(QStringLiteral("DID.ini")) };
    ScriptedMessages messages;
    FixedClock horloge;
    Session session { dossier.path(), reglages, messages, horloge };

    // The current station's call sign, as the settings hold it; none when empty.
    explicit PosteTest(const QString& indicatif = QString())
    {
        if (!indicatif.isEmpty())
            session.setIndicatif(indicatif);
    }
};

} // namespace vyr::test
