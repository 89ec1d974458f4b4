#include "cli/cli_options.h"
#include "core/calc_rules.h"

#include "core/stored_settings.h"

#include "core/formats.h"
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

DrawWindow CliOptions::drawWindow(bool startInclusive) const {
    const CalcRules rules = settings.rules();
    return {settings.date(QStringLiteral("DateTimePicker2")), endDate(), startInclusive, rules.weekendDraws,
            rules.wednesdayDraws};
}

QDate CliOptions::endDate() const {
    return end.value_or(Clock::today());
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
            // Switches stand alone: "--first" takes no value.
            static const QStringList switches = {QStringLiteral("first"), QStringLiteral("spiel77"),
                                                 QStringLiteral("super6"), QStringLiteral("gs"),
                                                 QStringLiteral("check")};
            if (switches.contains(name)) {
                value = QStringLiteral("1");
            } else if (const qsizetype eq = name.indexOf(QLatin1Char('='));
                       eq > 0 && name != QLatin1String("set")) {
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
    // The stored settings of the window, then --set for this run only (nothing is written back).
    loadStoredSettings(SettingsStore(), result.settings, Clock::today());
    for (const QString& assignment : result.values(QStringLiteral("set"))) {
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw UsageError(QStringLiteral("--set erwartet NAME=WERT, nicht \"%1\".").arg(assignment));
        try {
            result.settings.set(assignment.left(eq), assignment.mid(eq + 1));
        } catch (const std::invalid_argument& error) {
            throw UsageError(QStringLiteral("--set: %1.").arg(QString::fromStdString(error.what())));
        }
    }
    result.settings.applyLoadingRules(Clock::today());
    return result;
}
