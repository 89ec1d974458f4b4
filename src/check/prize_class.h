#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The prize class (Gewinnklasse) of a "6 aus 49" row against a draw, by the rules in force on the draw's
// date.
struct PrizeClass {
    std::optional<int> number; // 1 (highest) to 9; nullopt: no prize, or none known for the era
    QString note;      // "ohne Superzahl geprüft", "ohne Zusatzzahl geprüft", or why no class is known
    bool known = true; // false when the era's classes are not established for these hits

    // "Gewinnklasse 8: 3 Richtige" (with the note in brackets), or the note alone.
    QString describe(int hits, bool zusatzzahl, bool superzahl) const;
};

// `zusatzzahlHit` and `superzahlHit` are nullopt where unknown: a draw without a stored Zusatzzahl, one
// before the Superzahl existed, or a ticket without a number. The class is then given without it and the
// note says so, wherever it could have raised the class.
PrizeClass prizeClass(const QDate& drawDate, int hits, std::optional<bool> zusatzzahlHit,
                      std::optional<bool> superzahlHit);
