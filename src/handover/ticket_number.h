#pragma once

#include "calc/seeded_random.h"
#include "core/message_catalogue.h"
#include "draws/draw_record.h"
#include "draws/draw_window.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The ticket number of the submission: seven digits, digit 1 first. The Superzahl is compared with
// digit 7, Spiel 77 with digits 1 to 7, Super 6 with digits 2 to 7.
namespace TicketNumber {

using Digits = std::array<int, 7>;

QString text(const Digits& digits); // "1234567"
// The digits of a ticket number of exactly seven decimal digits; nullopt for anything else.
std::optional<Digits> digitsOf(const QString& number);

// The Superzahl rules of "Superzahl Option".
enum class SuperzahlRule { Random = 0, LeastFrequent = 1, LongestOverdue = 2 };

// The Superzahl digit for a new ticket, from the Superzahl statistics of the draws in `window`:
// - Random: a random digit; with `excludeRecent`, none that was the Superzahl of the last x - 1
//   counted draws (its overdue value below x); when every digit is excluded, any random digit.
// - LeastFrequent: the least drawn digit, lowest on ties; with `excludeRecent` the least drawn digit
//   that was not the Superzahl of the last x counted draws (overdue value above x), and when every
//   digit is excluded the least drawn digit all the same.
// - LongestOverdue: the digit with the largest overdue value, lowest on ties.
int chooseSuperzahl(SuperzahlRule rule, bool excludeRecent, int x, const std::vector<DrawRecord>& draws,
                    const DrawWindow& window, SeededRandom& random, const MessageCatalogue& texts);

// A proposal: digits 1 to 6 at random and digit 7 = `superzahl`, drawn again while the number matches
// a stored result at the test level (1: all of Spiel 77 or Super 6; 2: the last six digits of either;
// 3: the last five; 4 and above: the last four). After 1000 rejections in a row the level goes down
// by one; at level 0 or below the first draw stands and the draws are not read.
struct Proposal {
    Digits digits{};
    int level = 0; // the level the proposal passed (lower than asked when it had to go down)
};
Proposal propose(int superzahl, int level, const std::vector<DrawRecord>& draws, SeededRandom& random);

// Whether the number matches the record at the test level.
bool matches(const Digits& digits, const DrawRecord& record, int level);

// How far a "never drawn" check can look: "(geprüft bis zum 22.07.2026)", the newest draw that knows its
// Spiel 77 or Super 6 digits, or that no stored draw knows them.
QString neverDrawnReach(const std::vector<DrawRecord>& draws);
// What a proposal passed, for the dialog: not drawn up to that date, or proposed without a check (level 0).
QString proposalNote(const Proposal& proposal, const std::vector<DrawRecord>& draws);

// The first draw whose Spiel 77 digits equal digits 1 to 7 or whose Super 6 digits equal digits 2 to 7,
// and the message that answers the search.
QString searchMessage(const Digits& digits, const std::vector<DrawRecord>& draws);

// The lottery's price of one "6 aus 49" tip on `day`, or nullopt where none is established (before the
// euro): 0,75 € up to 02.05.2013, 1,00 € up to 22.09.2020, 1,20 € from 23.09.2020.
std::optional<double> tipPrice(const QDate& day);
// The add-on games' prices per ticket and draw day.
constexpr double Spiel77Price = 2.50;
constexpr double Super6Price = 1.25;
constexpr double GluecksspiralePrice = 5.00;

// The price of the ticket on `today`: the tips at tipPrice, and Spiel 77 and Super 6; both days double
// it and add `bothDaysFee`, one day adds `oneDayFee`. The Glücksspirale is drawn on Saturdays only: it
// is added once, with one day or both. With `zeroWithoutDay` a ticket without a day costs 0. nullopt
// when the tip price of `today` is not established.
std::optional<double> price(int tips, bool spiel77, bool super6, bool gluecksspirale, bool saturday,
                            bool wednesday, double oneDayFee, double bothDaysFee, const QDate& today,
                            bool zeroWithoutDay);
// "10,00 €".
QString priceText(double euros);
// What the dialog shows: "10,00 € (2 Tipps zu je 1,00 €)", or that the price of the day is unknown.
// With the Glücksspirale on both days it says that the Glücksspirale counts once a week.
QString priceLine(const std::optional<double>& euros, int tips, const QDate& today,
                  bool gluecksspiraleOnBothDays = false);

// What the ticket plays: its draw days and add-on games, as the submission dialog shows them.
struct Choice {
    bool saturday = false, wednesday = false;
    bool spiel77 = false, super6 = false, gluecksspirale = false;
};

// The draw days a new ticket starts with: Saturday only with "Ich spiele nur Samstags"; otherwise
// Wednesday from Sunday to Wednesday, Saturday from Thursday to Saturday.
struct Days {
    bool saturday = false;
    bool wednesday = false;
};
Days presetDays(const QDate& today, bool saturdaysOnly);

} // namespace TicketNumber
