#pragma once

#include <QString>

// Web addresses the program opens or stores.
namespace Links {
inline const QString ProductPage = QStringLiteral("https://www.quintora.de");
inline const QString PartnerPage = QStringLiteral("https://www.lottobay.de/?partner=quintora");
} // namespace Links
