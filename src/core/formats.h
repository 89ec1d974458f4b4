#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Number and date formats of the program (German conventions): dates "dd.mm.yyyy", time "hh:nn",
// decimal comma, thousands point, currency "amount symbol".
namespace Formats {

// Sets the formats process-wide (the default locale); called first in the start-up sequence.
void applyProcessWide();

QString date(const QDate& day);                      // "dd.mm.yyyy"
std::optional<QDate> parseDate(const QString& text); // "d.m.yyyy" with optional leading zeros
// A date as a user types or pastes it: "d.m.yyyy", the eight digits "ddmmyyyy" or "yyyy-mm-dd", blanks
// around it ignored; nullopt for a date that
// cannot be (31.02.2024) or a text that is none.
std::optional<QDate> parseTypedDate(const QString& text);
QString drawDate(const QDate& day); // "DDD dd.mm.yy", e.g. "Sa 25.04.15"
QString fileDate(const QDate& day); // "yyyymmdd"
QString currency(double euros);     // "1.234,50 €": amount, blank, symbol

// Text from outside (a command-line argument, a request) as a message or a log shows it: every control
// character (below 0x20, 0x7f, 0x80 to 0x9f) as "\xNN", so that it can neither move a terminal's cursor
// nor start a line of its own. `Plain::Ascii` also writes the backslash and everything beyond ASCII so.
enum class Plain { Controls, Ascii };
QString shown(const QString& text, Plain plain = Plain::Controls);

} // namespace Formats
