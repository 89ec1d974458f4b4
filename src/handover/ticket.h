#pragma once

#include <QString>

// The ticket the tips are played on.
struct Ticket {
    QString LosNr;     // seven-digit ticket number, or empty
    int SPiel77Ja = 0; // 1 when the ticket plays Spiel 77
    int Super6Ja = 0;  // 1 when the ticket plays Super 6
    int GlueckJa = 0;  // 1 when the ticket plays the Glücksspirale
};
