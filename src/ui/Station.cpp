#include "Station.h"

#include "logstore/Indicatif.h"
#include "logstore/LogStore.h"
#include "logstore/Session.h"
#include "logstore/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vyr {

Station::Station(Session& session, LogStore& log, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_log(log)
{
    setObjectName(QStringLiteral("Station"));
    setWindowTitle(QStringLiteral("Selection Indicatif"));

    auto* titre = new QLabel(QStringLiteral("Indicatif de la Station"), this);
    QFont f = titre->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titre->setFont(f);
    titre->setAlignment(Qt::AlignCenter);

    auto* legende = new QLabel(QStringLiteral("Indicatif"), this);
    m_champ = new QLineEdit(this);
    m_champ->setObjectName(QStringLiteral("New_Indicatif"));
    // No filter here: a pasted character that has no place in a call sign is refused at
    // "Validez" with the dialog's own message, never dropped without a word.
    QPalette p = m_champ->palette();
    p.setColor(QPalette::Base, QColor(192, 255, 192));
    m_champ->setPalette(p);
    legende->setBuddy(m_champ);
    m_champ->setAccessibleName(legende->text());
    m_champ->installEventFilter(this);

    auto* aide = new QLabel(QStringLiteral("!!! Pour la saisie la '/' est remplacée par le '_'"), this);
    m_validation = new QPushButton(QStringLiteral("Validez"), this);
    m_validation->setObjectName(QStringLiteral("Validation"));
    m_validation->setAccessibleName(m_validation->text());
    // Focused by Enter in the field, Enter on it accepts, as in every dialog.
    m_validation->setAutoDefault(true);
    connect(m_validation, &QPushButton::clicked, this, &Station::valider);

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(legende);
    ligne->addWidget(m_champ, 1);
    auto* boite = new QVBoxLayout(this);
    boite->addWidget(titre);
    boite->addLayout(ligne);
    boite->addWidget(aide);
    boite->addWidget(m_validation, 0, Qt::AlignHCenter);
    resize(360, sizeHint().height());

    // Opening: the call sign in force is the stored one, whatever happened before.
    m_session.setIndicatif(m_session.reglages().indicatifStation());
    m_champ->clear();
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

bool Station::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != m_champ || evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    auto* e = static_cast<QKeyEvent*>(evenement);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter does not accept the call sign: it leaves the field for the button.
        QPalette p = m_champ->palette();
        p.setColor(QPalette::Base, Qt::white);
        m_champ->setPalette(p);
        // A keyboard move, as Tab would make it: the style then draws the button's focus.
        setAttribute(Qt::WA_KeyboardFocusChange);
        m_validation->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString t = e->text();
    if (t.size() == 1) {
        const QChar c = t.at(0);
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            m_champ->insert(c.toUpper());
            return true;
        }
        if (c == QChar(Indicatif::kSigneAffiche)) {
            m_champ->insert(QString(QChar(Indicatif::kSigneStocke)));
            return true;
        }
    }
    return false;
}

void Station::valider()
{
    auto& messages = m_session.messages();
    auto& reglages = m_session.reglages();
    // Pasted text has not been through the key rules: its small letters a-z are raised here,
    // and nothing else is changed (an "ı" must not pass for an "I").
    QString e = m_champ->text();
    for (QChar& c : e) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    if (e.isEmpty()) {
        messages.inform(QStringLiteral("Vous devez entrer un indicatif"));
        return;
    }
    if (e.size() > 12) {
        messages.inform(QStringLiteral("12 caracteres maximum pour l'indicatif"));
        return;
    }
    if (!SettingsStore::indicatifValide(e)) {
        messages.inform(QStringLiteral("L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' "));
        m_champ->clear();
        return;
    }

    const QString chemin = m_session.chemin(e + QStringLiteral("_DID.log"));
    if (QFileInfo::exists(chemin)) {
        // A log that is there but cannot be opened is neither replaced nor loaded: the station
        // stays as it was, so that nothing of that log is lost.
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            messages.inform(QStringLiteral("Le journal « %1 » existe mais ne peut pas être ouvert : %2.\n"
                                           "L'indicatif n'a pas été changé.")
                                .arg(QFileInfo(chemin).fileName(), f.errorString()));
            return;
        }
        m_session.setIndicatif(e);
        reglages.ecrire(Reglage::IndicatifStation, e);
    } else {
        if (!m_log.Creer_Log(e))
            return; // its message is shown; the station stays as it was
        m_session.setIndicatif(e);
        reglages.ecrire(Reglage::IndicatifStation, e);
        reglages.ecrire(Reglage::BandeUtilisee, QStringLiteral("0"), e);
        reglages.ecrire(Reglage::ModeUtilise, QStringLiteral("0"), e);
    }
    reglages.synchroniser(); // a failure is told by the store itself, once

    m_log.Charger_Log();
    emit indicatifChoisi();
    accept();
}

} // namespace vyr
