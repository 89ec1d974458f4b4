/*
 * Formats and parses the program's dates, amounts and outside text by German conventions. The
 * functions share nothing, and only applyProcessWide changes process state, the default QLocale.
 * Parsing matches a regular expression first, and QDate's own validity check then turns an
 * impossible day into nullopt.
 */
#include "core/formats.h"

#include <QLocale>
#include <QRegularExpression>

namespace Formats {

void applyProcessWide() {
    // This changes only what later default-constructed QLocale objects use. currency names its
    // locale itself and so does not depend on this call.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString date(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> parseDate(const QString& text) {
    // Day and month take one or two digits and the year exactly four. QDate still rejects what the
    // pattern lets through, so "31.02.2024" matches but gives nullopt.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

std::optional<QDate> parseTypedDate(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4})\\s*$"));
    // The eight-digit form is tried first: "05032024" reads as day 05, month 03, year 2024. A text
    // with separators falls through to the ISO form and then to parseDate.
    if (const QRegularExpressionMatch m = digits.match(text); m.hasMatch()) {
        const QDate day(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
    }
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
    }
    return parseDate(text);
}

QString drawDate(const QDate& day) {
    if (!day.isValid())
        return QStringLiteral("?? ??.??.??"); // a damaged record's date
    static const char* const names[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, hence the minus one. 25.04.2015 is a
    // Saturday and gives "Sa 25.04.15".
    return QString::fromLatin1(names[day.dayOfWeek() - 1]) + QLatin1Char(' ') +
           day.toString(QStringLiteral("dd.MM.yy"));
}

QString fileDate(const QDate& day) {
    return day.toString(QStringLiteral("yyyyMMdd"));
}

QString shown(const QString& text, Plain plain) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
        const bool beyond = plain == Plain::Ascii && (code == u'\\' || code >= 0x7f);
        if (control || beyond)
            result += code <= 0xff ? QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'))
                                   : QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

} // namespace Formats

QString Formats::currency(double euros) {
    return QLocale(QLocale::German, QLocale::Germany).toString(euros, 'f', 2) + QStringLiteral(" €");
}
