/*
 * Builds a window that counts the log's lines against one award class and shows each level as a
 * block. A block holds a message coloured green when the level is reached and red when not, the
 * reference and department counts with their texts, and a button for the level's list. The log is
 * read once in the constructor and the count is kept in m_decompte. Each button only hands the
 * list title to ouvrirListe; opening the list is left to the caller.
 */
#include "Diplomes_Mixtes.h"

#include "FenetresListes.h"
#include "FermerParEchap.h"
#include "logstore/Session.h"
#include "reports/Rapports.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyr {

using ui::etiquette;

namespace {

// Sets the text colour through the palette's WindowText role, the role a QLabel draws its text
// with.
void colorer(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

Diplomes_Mixtes::Diplomes_Mixtes(Session& session, const QString& classeDiplome,
                                 std::function<void(const QString& titreListe)> ouvrirListe, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_classe(classeDiplome)
    , m_ouvrirListe(std::move(ouvrirListe))
{
    setObjectName(QStringLiteral("Diplomes_Mixtes"));
    setWindowTitle(QStringLiteral("Diplomes DID "));
    ui::roleFenetre(this);
    fermerParEchap(this);

    auto* titre = etiquette(m_classe, QStringLiteral("Label_Classe"), this);
    QFont gras = titre->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 2);
    titre->setFont(gras);
    titre->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(this);
    page->addWidget(titre);

    QStringList lignesLog;
    // The log is read and counted only here, so the window shows a snapshot and does not follow
    // later changes to the log.
    Rapports::lireJournal(session, &lignesLog);
    m_decompte = Diplome::decompter(m_classe, lignesLog);

    // One block per level returned by Diplome::rangs. Object names end with the level number:
    // level 2 gives Message_2, Nombre_Ref_2 and Nombre_Dep_2.
    for (const Diplome::Rang& r : Diplome::rangs(m_classe, m_decompte)) {
        const QString n = QString::number(r.niveau);
        auto* message = etiquette(r.message, QStringLiteral("Message_") + n, this);
        colorer(message, r.atteint ? QColor(0, 128, 0) : QColor(255, 0, 0));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(etiquette(r.prefixe, QStringLiteral("Prefixe_") + n, this));
        // Each number is read as its value, described by the text that follows it.
        auto* nombreRef = etiquette(r.nombreReferences, QStringLiteral("Nombre_Ref_") + n, this);
        nombreRef->setAccessibleDescription(r.texteReferences.trimmed());
        auto* nombreDep = etiquette(r.nombreDepartements, QStringLiteral("Nombre_Dep_") + n, this);
        nombreDep->setAccessibleDescription(r.texteDepartements.trimmed());
        ligne->addWidget(nombreRef);
        ligne->addWidget(etiquette(r.texteReferences, QStringLiteral("Texte_Ref_") + n, this));
        ligne->addWidget(nombreDep);
        ligne->addWidget(etiquette(r.texteDepartements, QStringLiteral("Texte_Dep_") + n, this));
        ligne->addStretch();
        auto* voir = new QPushButton(QStringLiteral("Voir la liste"), this);
        voir->setObjectName(r.bouton);
        voir->setAccessibleName(QStringLiteral("Voir la liste ") + r.titreListe);
        // A level not yet reached keeps its button disabled, so its list cannot be opened.
        voir->setEnabled(r.atteint);
        // The title is captured by value, because r belongs to a temporary list that no longer
        // exists once the constructor returns.
        const QString titreListe = r.titreListe;
        connect(voir, &QPushButton::clicked, this, [this, titreListe] {
            // An empty ouvrirListe is allowed, and the click then does nothing.
            if (m_ouvrirListe)
                m_ouvrirListe(titreListe);
        });
        auto* bas = new QHBoxLayout;
        bas->addWidget(voir);
        bas->addStretch();
        // Eight pixels separate each level's block from the one above.
        page->addSpacing(8);
        page->addWidget(message);
        page->addLayout(ligne);
        page->addLayout(bas);
    }
    ui::centrer(this);
}

} // namespace vyr
