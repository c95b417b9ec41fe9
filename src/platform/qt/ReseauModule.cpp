/*
 * Loads the network module at the first download or node request; a load failure comes back as an
 * unreachable answer or a null node.
 */
#include "ReseauModule.h"

#include "ModulesQt.h"

namespace vyr {

TelechargeurModule::TelechargeurModule(QWidget* parent)
    : TelechargeurModule(parent, modules::reseau())
{
}

TelechargeurModule::TelechargeurModule(QWidget* parent, ModuleDiffere& module)
    : m_parent(parent)
    , m_module(module)
{
}

TelechargeurModule::~TelechargeurModule() = default;

Reponse TelechargeurModule::get(const QUrl& url)
{
    // The downloader is created once, with the default timeout, and is reused for every later
    // download.
    if (!m_telechargeur) {
        QString raison;
        IModuleReseau* module = m_module.interface<IModuleReseau>(&raison);
        if (!module) {
            Reponse r;
            r.issue = Reponse::Issue::Injoignable;
            r.erreur = raison;
            return r;
        }
        m_telechargeur = module->creerTelechargeur(m_parent.data(), kDelaiParDefautMs);
    }
    return m_telechargeur->get(url);
}

std::unique_ptr<INoeudCluster> creerNoeudCluster(QString* raison)
{
    return creerNoeudCluster(modules::reseau(), raison);
}

std::unique_ptr<INoeudCluster> creerNoeudCluster(ModuleDiffere& module, QString* raison)
{
    // Unlike the downloader, each call builds a new node.
    IModuleReseau* reseau = module.interface<IModuleReseau>(raison);
    return reseau ? reseau->creerNoeudCluster() : nullptr;
}

} // namespace vyr
