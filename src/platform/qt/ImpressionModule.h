#pragma once

#include "platform/Impression.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace vyr {

class ModuleDiffere;

// Printing as the windows use it: the printing module is loaded at the first "Imprimer", so a
// window that only shows its list never maps Qt PrintSupport. Without the module, nothing is
// printed and the French reason comes back as a failure.
class ImpressionModule : public IImpression
{
public:
    explicit ImpressionModule(QWidget* parent = nullptr);
    // The module given (tests).
    ImpressionModule(QWidget* parent, ModuleDiffere& module);
    ~ImpressionModule() override;

    Issue imprimer(const QStringList& lignes, QString* message) override;

private:
    QPointer<QWidget> m_parent;
    ModuleDiffere& m_module;
    std::unique_ptr<IImpression> m_impression;
};

} // namespace vyr
