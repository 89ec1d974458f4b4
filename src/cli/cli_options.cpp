#include "cli/cli_options.h"

#include "app/formats.h"
#include "platform/clock.h"

#include <QDir>

#include <algorithm>

namespace {
const QStringList commonOptions = {QStringLiteral("home"), QStringLiteral("end"), QStringLiteral("set")};

QString withSeparator(QString directory) {
    directory = QDir(directory).absolutePath();
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}
} // namespace

namespace {

const QDate firstDrawDate(1955, 10, 9);
const QStringList knownSettings = {QStringLiteral("DateTimePicker2"), QStringLiteral("Chekcbox16"),
                                   QStringLiteral("Chekcbox17")};

// The --set values by name; the last one given wins.
QMap<QString, QString> settingsOf(const CliOptions& options) {
    QMap<QString, QString> settings;
    for (const QString& assignment : options.values(QStringLiteral("set"))) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        const QString name = assignment.left(eq);
        if (eq <= 0 || !knownSettings.contains(name))
            throw UsageError(
                QStringLiteral("--set erwartet NAME=WERT mit einem dieser Namen: %1 (nicht \"%2\").")
                    .arg(knownSettings.join(QStringLiteral(", ")), assignment));
        settings.insert(name, assignment.mid(eq + 1));
    }
    return settings;
}

bool checkBoxSetting(const QMap<QString, QString>& settings, const QString& name, bool designState) {
    if (!settings.contains(name))
        return designState;
    bool ok = false;
    const int value = settings.value(name).toInt(&ok);
    if (!ok)
        throw UsageError(
            QStringLiteral("%1 erwartet 0 oder 1, nicht \"%2\".").arg(name, settings.value(name)));
    return value != 0;
}

} // namespace

DrawWindow CliOptions::drawWindow(bool startInclusive) const {
    const QMap<QString, QString> settings = settingsOf(*this);
    DrawWindow window;
    window.startInclusive = startInclusive;
    window.end = end.value_or(Clock::today());
    window.start = firstDrawDate;
    if (settings.contains(QStringLiteral("DateTimePicker2"))) {
        const auto start = Formats::parseDate(settings.value(QStringLiteral("DateTimePicker2")));
        if (!start)
            throw UsageError(QStringLiteral("DateTimePicker2 erwartet ein Datum TT.MM.JJJJ."));
        window.start = std::max(*start, firstDrawDate);
    }
    if (window.start > Clock::today().addDays(-7))
        window.start = firstDrawDate;
    window.weekendDraws = checkBoxSetting(settings, QStringLiteral("Chekcbox16"), true);
    window.wednesdayDraws = checkBoxSetting(settings, QStringLiteral("Chekcbox17"), true);
    if (!window.weekendDraws && !window.wednesdayDraws)
        window.weekendDraws = window.wednesdayDraws = true;
    return window;
}

QStringList CliOptions::values(const QString& name) const {
    QStringList result = options.values(name);
    std::reverse(result.begin(), result.end()); // QMultiMap returns the latest first
    return result;
}

std::optional<QString> CliOptions::value(const QString& name) const {
    if (!options.contains(name))
        return std::nullopt;
    return options.value(name);
}

void CliOptions::allowOnly(const QStringList& allowed) const {
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        if (!commonOptions.contains(it.key()) && !allowed.contains(it.key()))
            throw UsageError(QStringLiteral("Unbekannte Option für \"%1\": --%2").arg(command, it.key()));
    }
}

CliOptions parseCliOptions(const QStringList& arguments, const QString& defaultHome) {
    CliOptions result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word.startsWith(QLatin1String("--")) && word.size() > 2) {
            QString name = word.mid(2);
            QString value;
            if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq > 0 && name != QLatin1String("set")) {
                value = name.mid(eq + 1);
                name = name.left(eq);
            } else if (i + 1 < arguments.size()) {
                value = arguments.at(++i);
            } else {
                throw UsageError(QStringLiteral("Die Option --%1 braucht einen Wert.").arg(name));
            }
            result.options.insert(name, value);
        } else if (result.command.isEmpty()) {
            result.command = word;
        } else {
            result.arguments << word;
        }
    }
    result.home = withSeparator(result.value(QStringLiteral("home")).value_or(defaultHome));
    if (const auto end = result.value(QStringLiteral("end"))) {
        result.end = Formats::parseDate(*end);
        if (!result.end)
            throw UsageError(
                QStringLiteral("Ungültiges Datum für --end: \"%1\" (erwartet TT.MM.JJJJ).").arg(*end));
    }
    return result;
}
