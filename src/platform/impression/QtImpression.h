#pragma once

#include "platform/Impression.h"

#include <QPointer>
#include <QWidget>

namespace vyr {

// The printer dialog of the program, then the lines on the chosen printer (Qt PrintSupport, in
// the printing module: the windows reach it through platform/qt/ImpressionModule.h).
class QtImpression : public IImpression
{
public:
    explicit QtImpression(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    Issue imprimer(const QStringList& lignes, QString* message) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace vyr
