/*
 * Fills click-script templates with a tip sheet's cells and ticket options, and works out the
 * paths, program arguments and update address used to run and refresh a script. fill scans the
 * template once, replacing each known bracketed token case-insensitively. It also reports whether
 * the tip file path was used.
 */
#include "handover/click_script.h"
#include "platform/own_text.h"

#include "core/formats.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ClickScript {

QString replaceAll(const QString& text, const QString& search, const QString& replacement) {
    // An empty search would match at every position, so the text is returned unchanged.
    if (search.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    // Matches are case-insensitive and never overlap: replaceAll("aXa", "x", "-") gives "a-a".
    for (qsizetype found = text.indexOf(search, 0, Qt::CaseInsensitive); found >= 0;
         found = text.indexOf(search, from, Qt::CaseInsensitive)) {
        result += QStringView(text).mid(from, found - from);
        result += replacement;
        from = found + search.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

namespace {
QString yesNo(bool on) {
    return on ? QStringLiteral("JA") : QStringLiteral("NEIN");
}
} // namespace

QString fill(const QString& text, const SheetRows& rows, const Ticket& ticket, const QString& tipFilePath,
             bool* usesTipFile) {
    // Every placeholder with its value; the template is read once from start to end, so nothing that
    // was put in (a cell, a path) is ever read as a placeholder.
    QHash<QString, QString> values;
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (int position = 1; position <= TipSheet::Positions; ++position)
            values.insert(QStringLiteral("[Z%1_%2]").arg(position).arg(row),
                          rows[std::size_t(row - 1)][std::size_t(position - 1)]);
    }
    values.insert(QStringLiteral("[MELDUNGFERTIG]"),
                  OwnText::tr("Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!"));
    values.insert(QStringLiteral("[MI]"), yesNo(ticket.wednesday));
    values.insert(QStringLiteral("[SA]"), yesNo(ticket.saturday));
    values.insert(QStringLiteral("[MISA]"), yesNo(ticket.saturday && ticket.wednesday));
    values.insert(QStringLiteral("[GLUECK]"), yesNo(ticket.gluecksspirale));
    values.insert(QStringLiteral("[SPIEL77]"), yesNo(ticket.spiel77));
    values.insert(QStringLiteral("[SUPER6]"), yesNo(ticket.super6));
    for (int digit = 1; digit <= 7; ++digit)
        values.insert(QStringLiteral("[LOS%1]").arg(digit),
                      QString::number(ticket.digits[std::size_t(digit - 1)]));
    values.insert(QStringLiteral("[TIPPDATEI]"), QDir::toNativeSeparators(tipFilePath));

    *usesTipFile = false;
    QString filled;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('['), from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(']'), open);
        if (close < 0) {
            filled += QStringView(text).mid(from);
            break;
        }
        // Tokens are upper-cased before lookup, so [mi] matches [MI].
        const QString token = text.mid(open, close - open + 1).toUpper();
        filled += QStringView(text).mid(from, open - from);
        if (const auto value = values.constFind(token); value != values.constEnd()) {
            filled += *value;
            *usesTipFile = *usesTipFile || token == QLatin1String("[TIPPDATEI]");
            from = close + 1;
        } else {
            // In "[a [MI]", the first token "[A [MI]" is unknown, so only its bracket is kept and
            // the scan finds [MI] from the next character.
            filled += QLatin1Char('['); // not a placeholder: go on after its bracket
            from = open + 1;
        }
    }
    return filled;
}

QString filledScriptPath(const QString& home, const QDate& today) {
    return home + QStringLiteral("Tipps/") + Formats::fileDate(today) + QStringLiteral(".qcs");
}

QString defaultTemplatePath(const QString& home) {
    return home + QStringLiteral("Script/Lotto_de_lotto.qcs");
}

QStringList programArguments(const QString& scriptPath, const QString& zahl1, const QString& text1,
                             const QString& zahl2, const QString& text2) {
    // An empty number argument is passed as 0 so the six arguments keep their places.
    const auto number = [](const QString& value) { return value.isEmpty() ? QStringLiteral("0") : value; };
    return {QStringLiteral("START"), scriptPath, number(zahl1), text1, number(zahl2), text2};
}

std::optional<QString> findProgram(const QString& installedDirectory, const QString& home) {
    const auto inDirectory = [](const QString& directory) -> std::optional<QString> {
        for (const char* name : {"Klickwerk", "Klickwerk.exe"}) {
            const QFileInfo program(QDir(directory).filePath(QString::fromLatin1(name)));
            if (program.isFile())
                return program.absoluteFilePath();
        }
        return std::nullopt;
    };
    // A given install directory is the only place searched.
    if (!installedDirectory.isEmpty())
        return inDirectory(installedDirectory);
    const qsizetype brennwald = home.toUpper().indexOf(QLatin1String("BRENNWALD"));
    if (brennwald < 0)
        return std::nullopt;
    // Keeps the home path through the matched nine-letter folder name and the one character after
    // it. The program is then looked for in a folder of its own name below that.
    return inDirectory(home.left(brennwald + 10) + QStringLiteral("Klickwerk"));
}

bool updatesTemplate(int status, const QDateTime& lastModified, const QDateTime& localModified,
                     bool localExists) {
    // An update is asked for only on a successful response for a local template that exists, with
    // a valid server time strictly newer than the local file's.
    return status == 200 && localExists && lastModified.isValid() && lastModified > localModified;
}

QString templateUpdateAddress(const QString& server, const QString& templatePath) {
    QString address = server;
    // Trailing slashes are stripped, so server "S/" and template "a/x.qcs" give
    // "S/scripts/x.qcs.txt".
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address + QStringLiteral("/scripts/") + QFileInfo(templatePath).fileName() +
           QStringLiteral(".txt");
}

} // namespace ClickScript
