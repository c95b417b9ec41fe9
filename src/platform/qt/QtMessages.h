#pragma once

#include "platform/Messages.h"

#include <QPointer>
#include <QWidget>

namespace vyr {

// Modal message boxes: title "VYR_DID", no icon, French buttons (the French Qt translation
// is installed by the program at start).
class QtMessages : public IMessages
{
public:
    explicit QtMessages(QWidget* parent = nullptr);
    void setParent(QWidget* parent);
    void inform(const QString& text) override;
    bool ask(const QString& text) override;
    bool askDefaultNo(const QString& text) override;

private:
    QWidget* currentParent() const;
    bool question(const QString& text, bool nonParDefaut);
    QPointer<QWidget> m_parent;
};

} // namespace vyr
