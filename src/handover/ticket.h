#pragma once

#include <QString>

// The games of the ticket the tips are played on (its number lives with the tips, TipSheetModel).
struct Ticket {
    int SPiel77Ja = 0; // 1 when the ticket plays Spiel 77
    int Super6Ja = 0;  // 1 when the ticket plays Super 6
    int GlueckJa = 0;  // 1 when the ticket plays the Glücksspirale
};
