/*
 * Holds every setting as a QVariant under its store name; the constructor fixes the names and each
 * value's type, and that type alone decides how `set` parses text and how `textOf` writes it back.
 * `set` accepts only names already present and throws std::invalid_argument on bad text or
 * out-of-range up-downs, while the typed setters store directly, `setInteger` clamping up-downs.
 * Every write goes through `slot`, which drops the cached CalcRules so the next `rules()` rebuilds
 * them.
 */
#include "core/control_settings.h"
#include "platform/own_text.h"

#include "core/calc_rules.h"
#include "core/formats.h"
#include "core/links.h"

#include <algorithm>
#include <array>

namespace {

QString checkBoxText(bool checked) {
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

// The print-positioning values "Edit1F8" to "Edit23F8".
const std::array<const char*, 23> printPositions = {
    "14",  "14",         "3",   "0",   "258", "162", "258", "204", "258", "285", "325", "258",
    "216", "schein.jpg", "545", "258", "216", "285", "449", "325", "",    "258", ""};

} // namespace

// Four ranges, 84 cells in all; Edit37 to Edit42, Edit55 and Edit80 to Edit95 are not tip cells
// and get no value.
bool ControlSettings::isTipCell(int n) {
    return (n >= 1 && n <= 36) || (n >= 43 && n <= 54) || (n >= 56 && n <= 79) || (n >= 96 && n <= 107);
}

ControlSettings::ControlSettings() {
    // The check boxes and up-downs of the rules, as their table declares them.
    for (const CalcRuleRow& row : calcRuleTable()) {
        // Check boxes are stored as bool and up-downs as int, which is what makes `type` report
        // Bool or Integer for them.
        if (row.kind == CalcRuleRow::Kind::CheckBox)
            values_.insert(row.settingName(), row.designValue() != 0);
        else
            values_.insert(row.settingName(), row.designValue());
    }
    for (int n = 1; n <= 107; ++n) {
        if (ControlSettings::isTipCell(n))
            values_.insert(QStringLiteral("Edit%1").arg(n), QString());
    }
    // Stored as int, so each of these reads and writes as an Integer.
    const std::pair<const char*, int> integers[] = {
        {"NeuerSchein", 0},
        {"Spiel77Ja", 0},
        {"Super6Ja", 0},
        {"GlueckJa", 0},
        {"Land", 1},
        {"RadioGroup1", 0},
        {"RadioGroup2", 3},
        {"Sprache", 0},
        {"height", DesignHeight},
        {"width", DesignWidth},
        {"TippTop", 39},
        {"TippLeft", 47},
        {"RadioF8", 0},
        {"Drucker_Richtung", 0},
        {"DruckFontSize", 8},
        {"DruckFontColor", qint32(0x80000008u)}, // the system's window text colour
        {"Ziehungsquelle", DrawSourceArchive}};
    for (const auto& [name, value] : integers)
        values_.insert(QString::fromLatin1(name), value);
    const std::pair<const char*, const char*> strings[] = {{"Losnummer", ""},
                                                           {"ZWEIPREIS", "0,50"},
                                                           {"EINPREIS", "1,00"},
                                                           {"ProxyHostEdit", ""},
                                                           {"ProxyPortEdit", "80"},
                                                           {"UpdateServer", "http://127.0.0.1:8049"},
                                                           {"ProductServer", "http://127.0.0.1:8049"},
                                                           {"ArchiveUrl", DefaultArchiveUrl},
                                                           {"DruckFontName", "Arial"}};
    for (const auto& [name, value] : strings)
        values_.insert(QString::fromLatin1(name), QString::fromUtf8(value));
    values_.insert(QStringLiteral("URLEdit"), Links::ProductPage);
    for (std::size_t i = 0; i < printPositions.size(); ++i)
        values_.insert(QStringLiteral("Edit%1F8").arg(i + 1), QString::fromUtf8(printPositions[i]));
    // A bool, so it is handled like a check box though not named as one.
    values_.insert(QStringLiteral("Browser"), false);
    // A QByteArray, so its type is Binary and `textOf` shows it as "01".
    values_.insert(QStringLiteral("DruckSchrift"), QByteArray(1, '\x01')); // bold
    values_.insert(QStringLiteral("DateTimePicker2"), firstDrawDate());
}

ControlSettings::Type ControlSettings::type(const QString& name) const {
    // An unknown name yields an invalid QVariant, which lands in the default case and reports
    // String.
    switch (values_.value(name).typeId()) {
    case QMetaType::Bool:
        return Type::Bool;
    case QMetaType::Int:
        return Type::Integer;
    case QMetaType::QDate:
        return Type::Date;
    case QMetaType::QByteArray:
        return Type::Binary;
    default:
        return Type::String;
    }
}

CalcRules ControlSettings::rules() const {
    // Built once from the Chekcbox and UpDown values and kept until `slot` resets it on the next
    // write.
    if (!rules_) {
        CalcRules rules;
        for (const CalcRuleRow& row : calcRuleTable())
            row.setIn(rules, row.kind == CalcRuleRow::Kind::CheckBox ? int(checkBox(row.number))
                                                                     : upDown(row.number));
        rules_ = rules;
    }
    return *rules_;
}

std::pair<int, int> ControlSettings::upDownRange(int number) {
    // Clamped so any number finds a row: "UpDown0" or an unreadable suffix reads 0 and takes
    // UpDown1's range, 21 to 279.
    const CalcRuleRow* row = upDownRule(std::clamp(number, 1, 21));
    return {row->minimum, row->maximum};
}

void ControlSettings::set(const QString& name, const QString& text) {
    // Names are never added here; only those the constructor created can be set.
    if (!values_.contains(name))
        throw std::invalid_argument(
            OwnText::tr("unbekannter Einstellungsname \"%1\"").arg(name).toStdString());
    const auto fail = [&](const char* expected) {
        throw std::invalid_argument(OwnText::tr("%1 erwartet %2, nicht \"%3\"")
                                        .arg(name, QLatin1String(expected), text)
                                        .toStdString());
    };
    bool ok = false;
    switch (type(name)) {
    case Type::Bool: {
        // Surrounding spaces are ignored; "2" or "yes" fail.
        const int value = text.trimmed().toInt(&ok);
        if (!ok || (value != 0 && value != 1))
            fail("0 oder 1");
        slot(name) = value != 0;
        break;
    }
    case Type::Integer: {
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            fail("eine ganze Zahl");
        if (name == QLatin1String("Ziehungsquelle") && value != DrawSourceArchive &&
            value != DrawSourceServer)
            throw std::invalid_argument(
                OwnText::tr(
                    "Ziehungsquelle erwartet %1 (Öffentliches Archiv) oder %2 (Update-Server), nicht \"%3\"")
                    .arg(DrawSourceArchive)
                    .arg(DrawSourceServer)
                    .arg(text)
                    .toStdString());
        // mid(6) drops "UpDown": "UpDown12" gives 12, range 5 to 75, so "80" throws.
        if (name.startsWith(QLatin1String("UpDown"))) {
            const auto [minimum, maximum] = upDownRange(name.mid(6).toInt());
            if (value < minimum || value > maximum)
                throw std::invalid_argument(OwnText::tr("%1 erwartet eine Zahl von %2 bis %3, nicht \"%4\"")
                                                .arg(name)
                                                .arg(minimum)
                                                .arg(maximum)
                                                .arg(text)
                                                .toStdString());
        }
        slot(name) = value;
        break;
    }
    case Type::Date: {
        const auto day = Formats::parseDate(text);
        if (!day)
            fail("ein Datum TT.MM.JJJJ");
        // Earlier dates are raised to the first draw date, so no stored date can precede it.
        slot(name) = std::max(*day, firstDrawDate());
        break;
    }
    case Type::String:
        slot(name) = text;
        break;
    case Type::Binary: {
        // fromHex skips characters that are not hex digits, so the bytes are encoded again and
        // compared with the lowercased input: "0A" passes as "0a", while "0G" re-encodes as "00"
        // and fails.
        const QByteArray bytes = QByteArray::fromHex(text.trimmed().toLatin1());
        if (bytes.toHex() != text.trimmed().toLower().toLatin1())
            fail("Hexadezimalziffern");
        slot(name) = bytes;
        break;
    }
    }
}

void ControlSettings::setInteger(const QString& name, int value) {
    if (name.startsWith(QLatin1String("UpDown"))) {
        const auto [minimum, maximum] = upDownRange(name.mid(6).toInt());
        // Clamps instead of throwing: UpDown8 set to 20 stores 14.
        value = std::clamp(value, minimum, maximum);
    }
    slot(name) = value;
}

// Each case writes the form the matching case of `set` reads.
QString ControlSettings::textOf(const QString& name) const {
    switch (type(name)) {
    case Type::Bool:
        return checkBoxText(values_.value(name).toBool());
    case Type::Integer:
        return QString::number(integer(name));
    case Type::Date:
        return Formats::date(date(name));
    case Type::Binary:
        return QString::fromLatin1(binary(name).toHex());
    case Type::String:
        break;
    }
    // Strings, and unknown names, whose empty QVariant gives an empty text.
    return text(name);
}

void ControlSettings::applyLoadingRules(const QDate& today) {
    // Both weekday filters off would leave no draws in the window, so both are switched on.
    if (!checkBox(16) && !checkBox(17)) {
        slot(QStringLiteral("Chekcbox16")) = true;
        slot(QStringLiteral("Chekcbox17")) = true;
    }
    // The boundary is exclusive: a date seven days before today is kept, six days before is reset.
    if (date(QStringLiteral("DateTimePicker2")) > today.addDays(-7))
        slot(QStringLiteral("DateTimePicker2")) = firstDrawDate();
}
