#include "QtMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace vyr {

namespace {

const QString kTitle = QStringLiteral("VYR_DID");

// The title bar holds more than the title: the window's icon and, on Windows, three buttons of
// 46 pixels each. A box as narrow as a short text ("OK", "Erreur N° 70") would cut its title.
constexpr int kPlaceCadre = 200;

// A message box sizes itself on its text and buttons alone; a spacer as wide as the title bar
// needs keeps it from being narrower than that.
void elargirPourLeTitre(QMessageBox& box)
{
    QFont titre = box.font();
    titre.setBold(true);
    const int largeur = QFontMetrics(titre).horizontalAdvance(kTitle) + kPlaceCadre;
    if (auto* grille = qobject_cast<QGridLayout*>(box.layout()))
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grille->rowCount(), 0,
                        1, grille->columnCount());
}

} // namespace

QtMessages::QtMessages(QWidget* parent)
    : m_parent(parent)
{
}

void QtMessages::setParent(QWidget* parent)
{
    m_parent = parent;
}

QWidget* QtMessages::currentParent() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_parent.data();
}

void QtMessages::inform(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, currentParent());
    elargirPourLeTitre(box);
    box.exec();
}

bool QtMessages::ask(const QString& text)
{
    return question(text, false);
}

bool QtMessages::askDefaultNo(const QString& text)
{
    return question(text, true);
}

bool QtMessages::question(const QString& text, bool nonParDefaut)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No, currentParent());
    box.setDefaultButton(nonParDefaut ? QMessageBox::No : QMessageBox::Yes);
    elargirPourLeTitre(box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vyr
