#include "QtMessages.h"

#include <QApplication>
#include <QMessageBox>

namespace vyr {

namespace {
const QString kTitle = QStringLiteral("VYR_DID");
}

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
    box.exec();
}

bool QtMessages::ask(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Yes | QMessageBox::No, currentParent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace vyr
