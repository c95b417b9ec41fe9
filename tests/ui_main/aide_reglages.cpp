// Helper of tst_reglages_fenetres: the radio dialog on the settings file given first, changed
// to the other radio and validated, stopped at the instant given second (see ArretA.h) for the
// test to kill it there.
#include "ArretA.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Radio.h"
#include "ui/ReglagesRadio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

// Two radios to choose from; none is ever opened.
class DeuxRadios : public vyr::IRadios
{
public:
    QList<vyr::ModeleRadio> modeles() const override
    {
        return { { 1, QStringLiteral("Hamlib"), QStringLiteral("Dummy") },
                 { 2, QStringLiteral("Icom"), QStringLiteral("IC-7300") } };
    }
    std::unique_ptr<vyr::IRadio> creer(const vyr::ConfigRadio&) const override { return nullptr; }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    vyr::test::arretA(argv[2]);
    const QString ini = QString::fromLocal8Bit(argv[1]);
    vyr::SettingsStore reglages(ini);
    vyr::test::MessagesSortie messages;
    vyr::SystemClock horloge;
    vyr::Session session(QFileInfo(ini).absolutePath(), reglages, messages, horloge);
    DeuxRadios radios;
    vyr::ReglagesRadio d(session, radios);
    auto* active = d.findChild<QCheckBox*>(QStringLiteral("Radio_Active"));
    active->setChecked(!active->isChecked());
    d.findChild<QLineEdit*>(QStringLiteral("Radio_Recherche"))->setText(QStringLiteral("IC-7300"));
    d.findChild<QLineEdit*>(QStringLiteral("Radio_Port"))->setText(QStringLiteral("127.0.0.1:4532"));
    auto* vitesse = d.findChild<QComboBox*>(QStringLiteral("Radio_Vitesse"));
    vitesse->setCurrentIndex(vitesse->findData(19200));
    d.findChild<QPushButton*>(QStringLiteral("Radio_Valider"))->click();
    // The instant was never met: the test fails on this.
    std::fputs(d.result() == QDialog::Accepted ? "fini\n" : "echec\n", stdout);
    return 0;
}
