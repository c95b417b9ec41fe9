#pragma once

#include <QString>

namespace vyr {

// The call sign's one spelling rule: a file name cannot hold "/", so the stored call sign (the
// settings, the log's file names) writes "_" where the operator and the air say "/"
// ("F4XYZ_P" is "F4XYZ/P").
namespace Indicatif {

inline constexpr char16_t kSigneStocke = u'_';
inline constexpr char16_t kSigneAffiche = u'/';

// "F4XYZ_P" -> "F4XYZ/P": for the screen and the cluster node.
inline QString affiche(QString stocke)
{
    return stocke.replace(QChar(kSigneStocke), QChar(kSigneAffiche));
}

// "F4XYZ/P" -> "F4XYZ_P": for the settings and the file names.
inline QString stocke(QString affiche)
{
    return affiche.replace(QChar(kSigneAffiche), QChar(kSigneStocke));
}

} // namespace Indicatif

} // namespace vyr
