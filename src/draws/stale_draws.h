#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Whether the draw file lags behind the draws that have taken place: "6 aus 49" is drawn on Wednesday at
// about 18:25 and on Saturday at about 19:25, German time.
struct MissingDraws {
    int drawDays = 0; // Wednesdays and Saturdays after the newest draw whose drawing time has passed
    QDate since;      // the newest draw's date
};

// The draw days after `newest` up to `now` (any time zone; compared in German time). None for an invalid
// `newest`.
MissingDraws missingDraws(const QDate& newest, const QDateTime& now);

// The notice "Ziehungen seit dem 22.07.2026 fehlen (41 Ziehungstage) – Aktualisieren mit Strg+A" from its
// catalogue text ("%1" the date, "%2" the count); empty when nothing is missing.
QString missingDrawsNotice(const MissingDraws& missing, const QString& catalogueText);
