/*
 * Builds the radio settings dialog from the saved settings: a checkbox, a model list filtered by a
 * search field through a proxy model, a port field and a speed combo. The chosen model number
 * lives in m_numero and changes only when the list's current index becomes valid, so it survives a
 * search that hides the model. config() combines it with the port and speed. tester() opens and
 * reads the radio on its own QThread and sends the result back through shared state. accept()
 * requires a model when reading is on, then writes and syncs the four settings before closing.
 */
#include "ReglagesRadio.h"

#include "logstore/Session.h"
#include "logstore/SettingsStore.h"
#include "radio/RadioBandeMode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace vyr {

namespace {

// The role under which each model item keeps its number, separate from its display text.
constexpr int kNumero = Qt::UserRole + 1;

// Shared between the test thread and the window through a shared_ptr, so it lives as long as
// either side still holds it.
struct ResultatTest
{
    bool ok = false;
    LectureRadio lecture;
    QString erreur;
};

} // namespace

const QList<int>& ReglagesRadio::vitesses()
{
    // 0 means the model's own speed, as the combo's caption for it shows.
    static const QList<int> v = { 0, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 };
    return v;
}

ReglagesRadio::ReglagesRadio(Session& session, const IRadios& radios, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_radios(radios)
{
    setObjectName(QStringLiteral("Radio"));
    setWindowTitle(QStringLiteral("Radio"));
    const SettingsStore& r = session.reglages();

    m_active = new QCheckBox(QStringLiteral("&Lire la bande et le mode sur la radio"), this);
    m_active->setObjectName(QStringLiteral("Radio_Active"));
    // Reading is on only when the setting is exactly "Oui". Any other value, empty included,
    // leaves it off.
    m_active->setChecked(r.lire(Reglage::RadioActive) == QLatin1String("Oui"));

    m_recherche = new QLineEdit(this);
    m_recherche->setObjectName(QStringLiteral("Radio_Recherche"));
    m_recherche->setAccessibleName(QStringLiteral("Rechercher un modèle"));
    m_recherche->setPlaceholderText(QStringLiteral("Fabricant ou modèle, ex. : IC-7300"));
    m_recherche->setClearButtonEnabled(true);

    m_modeles = new QStandardItemModel(this);
    for (const ModeleRadio& m : radios.modeles()) {
        // A model with fabricant X, nom Y and numero 5 is shown as "X Y (n° 5)". The search
        // filters on this text, so the number can be searched too.
        auto* item = new QStandardItem(QStringLiteral("%1 %2 (n° %3)").arg(m.fabricant, m.nom).arg(m.numero));
        item->setData(m.numero, kNumero);
        item->setEditable(false);
        m_modeles->appendRow(item);
    }
    m_filtre = new QSortFilterProxyModel(this);
    m_filtre->setSourceModel(m_modeles);
    // The fixed-string filter matches anywhere in the display text, ignoring case.
    m_filtre->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_liste = new QListView(this);
    m_liste->setObjectName(QStringLiteral("Radio_Modele"));
    m_liste->setAccessibleName(QStringLiteral("Modèle"));
    m_liste->setModel(m_filtre);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setMinimumSize(420, 220);
    m_choisi = new QLabel(this);
    m_choisi->setObjectName(QStringLiteral("Radio_Choisi"));
    m_choisi->setAccessibleDescription(QStringLiteral("Modèle choisi"));
    m_choisi->setTextFormat(Qt::PlainText);
    // The choice is kept while a search hides it.
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            m_numero = i.data(kNumero).toInt();
            m_choisi->setText(i.data().toString());
        }
    });
    connect(m_recherche, &QLineEdit::textChanged, this, [this](const QString& texte) {
        m_filtre->setFilterFixedString(texte.trimmed());
        // When exactly one model is left it becomes the choice. Otherwise the previous choice is
        // made current again if the filter still shows it.
        if (m_filtre->rowCount() == 1)
            m_liste->setCurrentIndex(m_filtre->index(0, 0)); // a search that leaves one model chooses it
        else
            choisirModele(m_numero);
    });
    bool ok = false;
    // A missing or non-numeric saved model leaves no choice, with m_numero at 0.
    const int numero = r.lire(Reglage::RadioModele).toInt(&ok);
    if (ok)
        choisirModele(numero);

    m_port = new QLineEdit(r.lire(Reglage::RadioPort), this);
    m_port->setObjectName(QStringLiteral("Radio_Port"));
    m_port->setAccessibleName(QStringLiteral("Port"));
    m_port->setPlaceholderText(QStringLiteral("/dev/ttyUSB0, COM3, ou 127.0.0.1:4532 pour rigctld"));

    m_vitesse = new QComboBox(this);
    m_vitesse->setObjectName(QStringLiteral("Radio_Vitesse"));
    m_vitesse->setAccessibleName(QStringLiteral("Vitesse"));
    QList<int> liste = vitesses();
    // A negative or unreadable saved speed becomes 0, the model's own speed.
    const int enregistree = qMax(0, r.lire(Reglage::RadioVitesse).toInt());
    if (!liste.contains(enregistree))
        liste.append(enregistree); // a speed written by hand in the settings file stays offered
    for (int v : liste)
        m_vitesse->addItem(v == 0 ? QStringLiteral("Celle du modèle") : QStringLiteral("%1 bauds").arg(v), v);
    // The saved speed is always in the list by now, so findData finds it.
    m_vitesse->setCurrentIndex(m_vitesse->findData(enregistree));

    // The letters of the buttons are not those of the captions (Lire, Rechercher, Modèle, Port,
    // Vitesse).
    m_tester = new QPushButton(QStringLiteral("&Tester"), this);
    m_tester->setObjectName(QStringLiteral("Radio_Tester"));
    // Not auto-default, so this button never becomes the one that Enter presses.
    m_tester->setAutoDefault(false);
    m_resultat = new QLabel(this);
    m_resultat->setObjectName(QStringLiteral("Radio_Resultat"));
    m_resultat->setAccessibleDescription(QStringLiteral("Résultat du test"));
    m_resultat->setTextFormat(Qt::PlainText);
    m_resultat->setWordWrap(true);
    connect(m_tester, &QPushButton::clicked, this, &ReglagesRadio::tester);

    auto* formulaire = new QFormLayout;
    // Each row makes its label the buddy of its field, which is what gives the label's & letter
    // its shortcut.
    auto ligne = [&](const QString& texte, QWidget* champ) {
        auto* l = new QLabel(texte, this);
        l->setBuddy(champ);
        formulaire->addRow(l, champ);
    };
    ligne(QStringLiteral("&Rechercher :"), m_recherche);
    ligne(QStringLiteral("&Modèle :"), m_liste);
    formulaire->addRow(QStringLiteral("Modèle choisi :"), m_choisi);
    ligne(QStringLiteral("&Port :"), m_port);
    ligne(QStringLiteral("&Vitesse :"), m_vitesse);
    auto* test = new QHBoxLayout;
    test->addWidget(m_tester);
    test->addWidget(m_resultat, 1);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("V&alider"));
    boutons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Radio_Valider"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("A&nnuler"));
    boutons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Radio_Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &ReglagesRadio::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &ReglagesRadio::reject);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(m_active);
    disposition->addLayout(formulaire);
    disposition->addLayout(test);
    disposition->addWidget(boutons);
}

void ReglagesRadio::choisirModele(int numero)
{
    // Only the rows the filter shows are searched. A model hidden by the search is not made
    // current, and m_numero keeps its value.
    for (int i = 0; i < m_filtre->rowCount(); ++i) {
        const QModelIndex index = m_filtre->index(i, 0);
        if (index.data(kNumero).toInt() == numero) {
            m_liste->setCurrentIndex(index);
            m_liste->scrollTo(index);
            return;
        }
    }
}

ConfigRadio ReglagesRadio::config() const
{
    ConfigRadio c;
    c.modele = m_numero;
    c.port = m_port->text().trimmed();
    // The speed is the item's data: 0 for the model's own speed, otherwise the baud rate.
    c.vitesse = m_vitesse->currentData().toInt();
    return c;
}

void ReglagesRadio::tester()
{
    const ConfigRadio c = config();
    // Without a model no thread is started, but testFini is still emitted so anything waiting
    // learns the test is over.
    if (c.modele == 0) {
        m_resultat->setText(QStringLiteral("Choisissez d'abord un modèle dans la liste."));
        emit testFini();
        return;
    }
    m_tester->setEnabled(false);
    m_resultat->setText(QStringLiteral("Test en cours…"));
    // The radio may take seconds to answer, or never: the window stays free meanwhile. The
    // thread ends on its own and is deleted then, even when the dialog has closed before.
    auto resultat = std::make_shared<ResultatTest>();
    const IRadios& radios = m_radios;
    // The lambda captures the IRadios by reference and the config and result pointer by value. It
    // runs off the window's thread and touches no widget.
    QThread* fil = QThread::create([&radios, c, resultat] {
        std::unique_ptr<IRadio> radio = radios.creer(c);
        // The radio is read only if it opened. Either failure leaves its reason in erreur.
        resultat->ok = radio->ouvrir(&resultat->erreur) && radio->lire(&resultat->lecture, &resultat->erreur);
    });
    // The thread deletes itself once it has finished.
    connect(fil, &QThread::finished, fil, &QObject::deleteLater);
    // With this as the context object, the handler runs on the window's thread. If the dialog is
    // gone, Qt drops the connection and no result is shown.
    connect(fil, &QThread::finished, this, [this, resultat] {
        m_tester->setEnabled(true);
        if (resultat->ok)
            m_resultat->setText(QStringLiteral("La radio répond : ") + texteFrequence(resultat->lecture.hz)
                                + QLatin1Char(' ') + resultat->lecture.mode);
        else
            m_resultat->setText(QStringLiteral("Échec : ") + resultat->erreur);
        emit testFini();
    });
    fil->start();
}

void ReglagesRadio::accept()
{
    const ConfigRadio c = config();
    // With reading off, saving without a model is allowed, and the model is stored empty.
    if (m_active->isChecked() && c.modele == 0) {
        m_session.messages().inform(QStringLiteral("Choisissez le modèle de votre radio dans la liste."));
        m_recherche->setFocus();
        return;
    }
    SettingsStore& r = m_session.reglages();
    r.ecrire(Reglage::RadioActive, m_active->isChecked() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    // Model 0 is stored as an empty string, not as "0".
    r.ecrire(Reglage::RadioModele, c.modele == 0 ? QString() : QString::number(c.modele));
    r.ecrire(Reglage::RadioPort, c.port);
    r.ecrire(Reglage::RadioVitesse, QString::number(c.vitesse));
    QString raison;
    // If the settings cannot be written, the dialog stays open and shows the reason.
    if (!r.synchroniser(&raison)) {
        m_session.messages().inform(
            QStringLiteral("Les réglages de la radio n'ont pas pu être enregistrés : %1.").arg(raison));
        return;
    }
    QDialog::accept();
}

} // namespace vyr
