#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>

#include <stdexcept>

// The values of the settings store by their value names ("Chekcbox16", "UpDown12", "DateTimePicker2",
// "Edit1", ...) with the design state of their controls. The window's controls hold these values; the
// command-line companion works on this model instead.
class ControlSettings {
public:
    enum class Type { Bool, Integer, Date, String };

    ControlSettings(); // the design state

    bool has(const QString& name) const { return values_.contains(name); }
    Type type(const QString& name) const;

    // Sets a value from its text: a bool as 0 or 1 (any other integer is true), an integer (an up-down
    // position is clamped to its range), a date as dd.mm.yyyy, a string as it is.
    // Throws std::invalid_argument naming the problem for an unknown name or an unreadable value.
    void set(const QString& name, const QString& text);

    bool checkBox(int number) const {
        return values_.value(QStringLiteral("Chekcbox%1").arg(number)).toBool();
    }
    int upDown(int number) const { return values_.value(QStringLiteral("UpDown%1").arg(number)).toInt(); }
    int integer(const QString& name) const { return values_.value(name).toInt(); }
    QDate date(const QString& name) const { return values_.value(name).toDate(); }
    QString text(const QString& name) const { return values_.value(name).toString(); }

    // The range of an up-down control (min, max).
    static std::pair<int, int> upDownRange(int number);

    // The rules loading applies to protect the draw window: both weekday boxes off means both on; a
    // start date later than today minus 7 days falls back to 09.10.1955.
    void applyLoadingRules(const QDate& today);

    static QDate firstDrawDate() { return QDate(1955, 10, 9); }

private:
    QMap<QString, QVariant> values_;
};
