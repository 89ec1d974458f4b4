#pragma once

#include "core/calc_rules.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

// The values of the settings store by their value names ("Chekcbox16", "UpDown12", "DateTimePicker2",
// "Edit1", ...) with the design state of their controls. The window's controls hold these values; the
// command-line companion works on this model instead.
class ControlSettings {
public:
    enum class Type { Bool, Integer, Date, String, Binary };

    ControlSettings(); // the design state

    bool has(const QString& name) const { return values_.contains(name); }
    Type type(const QString& name) const;

    // Sets a value from its text: a bool as 0 or 1, an integer (an up-down position within its range),
    // a date as dd.mm.yyyy, a string as it is, binary as hex digits.
    // Throws std::invalid_argument naming the problem for an unknown name or an unreadable value.
    void set(const QString& name, const QString& text);

    // The calculation's rules as these values hold them ("Chekcbox<n>", "UpDown<n>").
    CalcRules rules() const;

    bool checkBox(int number) const {
        return values_.value(QStringLiteral("Chekcbox%1").arg(number)).toBool();
    }
    int upDown(int number) const { return values_.value(QStringLiteral("UpDown%1").arg(number)).toInt(); }
    int integer(const QString& name) const { return values_.value(name).toInt(); }
    QDate date(const QString& name) const { return values_.value(name).toDate(); }
    QString text(const QString& name) const { return values_.value(name).toString(); }
    QByteArray binary(const QString& name) const { return values_.value(name).toByteArray(); }
    bool boolean(const QString& name) const { return values_.value(name).toBool(); }

    // Sets a value of the type the name has (loading from the store, the window's controls).
    void setBool(const QString& name, bool value) { slot(name) = value; }
    void setInteger(const QString& name, int value);
    void setText(const QString& name, const QString& value) { slot(name) = value; }
    void setDate(const QString& name, const QDate& value) { slot(name) = value; }
    void setBinary(const QString& name, const QByteArray& value) { slot(name) = value; }

    // Every value name, in alphabetical order.
    QStringList names() const { return values_.keys(); }
    // The value as text, as `set` reads it back (dates dd.mm.yyyy, bools 0/1, binary as hex).
    QString textOf(const QString& name) const;

    // The tip cells among "Edit1" to "Edit107".
    static bool isTipCell(int editNumber);

    // The range of an up-down control (min, max).
    static std::pair<int, int> upDownRange(int number);

    // The rules loading applies to protect the draw window: both weekday boxes off means both on; a
    // start date later than today minus 7 days falls back to 09.10.1955.
    void applyLoadingRules(const QDate& today);

    static QDate firstDrawDate() { return QDate(1955, 10, 9); }
    // "Ziehungsquelle": where "Aktualisieren" takes the draws from.
    static constexpr int DrawSourceArchive = 0; // "Öffentliches Archiv", at "ArchiveUrl"
    static constexpr int DrawSourceServer = 1;  // "Update-Server", one request per draw date
    static constexpr const char* DefaultArchiveUrl =
        "https://johannesfriedrich.github.io/LottoNumberArchive/Lottonumbers_tidy_complete.json";
    // The designed window size; smaller stored sizes are raised to it.
    static constexpr int DesignWidth = 580;
    static constexpr int DesignHeight = 556;

private:
    // The place of a value about to be written: the rules read from the values are read again.
    QVariant& slot(const QString& name) {
        rules_.reset();
        return values_[name];
    }
    QMap<QString, QVariant> values_;
    mutable std::optional<CalcRules> rules_; // read from the values once after each change
};
