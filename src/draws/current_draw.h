#pragma once

#include "draws/draw_record.h"

#include <QDate>
#include <QString>

#include <array>

// The draw the tip sheet is compared with, as the main window holds it.
struct CurrentDraw {
    std::array<int, 9> Zahl{}; // index 1..8: six winning numbers (stored order), Zusatzzahl, Superzahl
    QDate Datum1;
    int Position = 0;    // index of the draw in the draw file, from 0
    QString Super6Zahl;  // the six Super 6 digits, concatenated
    QString Spiel77Zahl; // the seven Spiel 77 digits, concatenated
    // What the draw knows; an unknown value above is 0 (digits "0") and never compared.
    bool zusatzzahlKnown = false, superzahlKnown = false, spiel77Known = false, super6Known = false;

    static CurrentDraw fromRecord(const DrawRecord& record, int position);
};

// The texts that show a draw. Two flavours exist: the one of the draw browser's steps and the one of
// choosing a draw by date; they differ in their blanks.
struct DrawTexts {
    QString super6Digits;  // Super 6 digits (tab "Super6")
    QString spiel77Digits; // Spiel 77 digits (tab "Spiel 77")
    QString drawLine;      // the draw (tab "Datenbank", copied to the tip sheet's draw bar)
    QString crossSum;      // "QS: " and the cross sum of the winning numbers
};

DrawTexts browserDrawTexts(const DrawRecord& record);
DrawTexts chosenDrawTexts(const DrawRecord& record, bool firstOfFile);
