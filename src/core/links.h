#pragma once

#include <QString>

// The product's name, as message boxes and the tip text show it.
inline const QString ProductTitle = QStringLiteral("Brennwalds Quintora");

// Web addresses the program opens or stores.
namespace Links {
inline const QString ProductPage = QStringLiteral("https://www.quintora.de");
inline const QString KlickwerkDownload = QStringLiteral("https://www.quintora.de/klickwerk/");
inline const QString PartnerPage = QStringLiteral("https://www.lottobay.de/?partner=quintora");
} // namespace Links
