/*
 * Each module is a function-local static, built at its first call and shared by every caller, with
 * its plugin name and French label.
 */
#include "ModulesQt.h"

namespace vyr::modules {

ModuleDiffere& impression()
{
    static ModuleDiffere module(QStringLiteral("vyr_module_impression"),
                                QStringLiteral("d'impression (Qt PrintSupport)"));
    return module;
}

ModuleDiffere& reseau()
{
    static ModuleDiffere module(QStringLiteral("vyr_module_reseau"), QStringLiteral("réseau (Qt Network)"));
    return module;
}

} // namespace vyr::modules
