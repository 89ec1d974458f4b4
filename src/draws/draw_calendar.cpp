/*
 * Decides whether a date carries a draw and, if not, words why. isDrawDay checks a date against
 * the era boundaries that the four date functions give for Sundays, Saturdays and Wednesdays. For
 * every other weekday, and for Sundays after the last regular Sunday draw, it falls back to the
 * table of holiday-moved draws. noDrawReason builds its message on isDrawDay and the weekday name.
 */
#include "draws/draw_calendar.h"
#include "platform/own_text.h"

#include "core/formats.h"

#include <algorithm>
#include <array>

namespace DrawCalendar {

namespace {

// Draws moved off their weekday by a holiday (Easter and Whit Monday, Christmas, New Year), as the
// public draw archive (JohannesFriedrich/LottoNumberArchive) dates them.
constexpr std::array<std::array<int, 3>, 21> MovedDraws = {{
    {1956, 4, 2},  {1956, 5, 21},  {1957, 4, 22}, {1957, 6, 10}, {1958, 4, 7},   {1960, 4, 18},
    {1960, 6, 6},  {1960, 12, 26}, {1961, 4, 3},  {1961, 5, 22}, {1961, 12, 26}, {1962, 4, 23},
    {1962, 6, 11}, {1963, 4, 15},  {1963, 6, 3},  {1964, 3, 30}, {1964, 5, 18},  {1965, 4, 19},
    {1965, 6, 7},  {1966, 12, 25}, {1967, 1, 1},
}};

// A linear scan of the 21 entries, building a QDate for each one on every call.
bool moved(const QDate& date) {
    return std::any_of(MovedDraws.begin(), MovedDraws.end(),
                       [&](const std::array<int, 3>& day) { return date == QDate(day[0], day[1], day[2]); });
}

QString weekdayName(int dayOfWeek) {
    switch (dayOfWeek) {
    case Qt::Monday:
        return OwnText::tr("Montag");
    case Qt::Tuesday:
        return OwnText::tr("Dienstag");
    case Qt::Wednesday:
        return OwnText::tr("Mittwoch");
    case Qt::Thursday:
        return OwnText::tr("Donnerstag");
    case Qt::Friday:
        return OwnText::tr("Freitag");
    case Qt::Saturday:
        return OwnText::tr("Samstag");
    // Sunday falls to this default.
    default:
        return OwnText::tr("Sonntag");
    }
}

} // namespace

QDate firstDraw() {
    return QDate(1955, 10, 9);
}

QDate lastSundayDraw() {
    return QDate(1965, 8, 29);
}

QDate firstSaturdayDraw() {
    return QDate(1965, 9, 4);
}

QDate firstWednesdayDraw() {
    return QDate(1986, 6, 4);
}

bool isDrawDay(const QDate& date) {
    if (!date.isValid() || date < firstDraw())
        return false;
    switch (date.dayOfWeek()) {
    case Qt::Sunday:
        return date <= lastSundayDraw() || moved(date);
    case Qt::Saturday:
        return date >= firstSaturdayDraw();
    case Qt::Wednesday:
        return date >= firstWednesdayDraw();
    default:
        return moved(date);
    }
}

std::optional<QString> noDrawReason(const QDate& date) {
    if (isDrawDay(date))
        return std::nullopt;
    // For an invalid date the weekday part of the message stays empty.
    const QString weekday = date.isValid() ? weekdayName(date.dayOfWeek()) : QString();
    return OwnText::tr("%1 ist ein %2: an diesem Tag gibt es keine Ziehung.")
        .arg(Formats::date(date), weekday);
}

} // namespace DrawCalendar
