/*
 * Loads the printing module only at the first print, then keeps the one printer object it creates
 * for this window's later prints.
 */
#include "ImpressionModule.h"

#include "ModulesQt.h"

namespace vyr {

ImpressionModule::ImpressionModule(QWidget* parent)
    : ImpressionModule(parent, modules::impression())
{
}

ImpressionModule::ImpressionModule(QWidget* parent, ModuleDiffere& module)
    : m_parent(parent)
    , m_module(module)
{
}

ImpressionModule::~ImpressionModule() = default;

IImpression::Issue ImpressionModule::imprimer(const QStringList& lignes, QString* message)
{
    // If loading fails, m_impression stays null, so the next print asks the module again.
    if (!m_impression) {
        QString raison;
        IModuleImpression* module = m_module.interface<IModuleImpression>(&raison);
        if (!module) {
            if (message)
                *message = raison;
            return Issue::Echec;
        }
        m_impression = module->creerImpression(m_parent.data());
    }
    return m_impression->imprimer(lignes, message);
}

} // namespace vyr
