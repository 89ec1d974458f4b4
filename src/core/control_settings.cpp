#include "core/control_settings.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "core/links.h"

#include <algorithm>
#include <array>

namespace {

QString checkBoxText(bool checked) {
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

struct UpDownDesign {
    int minimum, maximum, position;
};

// UpDown1 .. UpDown21: range and design position.
const std::array<UpDownDesign, 21> upDowns = {{
    {21, 279, 50}, {21, 279, 250}, {0, 5, 2}, {0, 5, 0},    {0, 5, 1},   {4, 6, 5},   {1, 30000, 50},
    {1, 14, 12},   {0, 5, 0},      {0, 6, 2}, {0, 5, 2},    {5, 75, 30}, {5, 75, 30}, {5, 75, 20},
    {0, 6, 2},     {0, 6, 2},      {2, 6, 3}, {4, 500, 10}, {1, 8, 1},   {2, 6, 4},   {4, 500, 100},
}};

const int checkedAtDesign[] = {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 28, 34};

// The print-positioning values "Edit1F8" to "Edit23F8".
const std::array<const char*, 23> printPositions = {
    "14",  "14",         "3",   "0",   "258", "162", "258", "204", "258", "285", "325", "258",
    "216", "schein.jpg", "545", "258", "216", "285", "449", "325", "",    "258", ""};

} // namespace

bool ControlSettings::isTipCell(int n) {
    return (n >= 1 && n <= 36) || (n >= 43 && n <= 54) || (n >= 56 && n <= 79) || (n >= 96 && n <= 107);
}

ControlSettings::ControlSettings() {
    for (int n = 1; n <= 35; ++n) {
        if (n != 21)
            values_.insert(QStringLiteral("Chekcbox%1").arg(n),
                           std::count(std::begin(checkedAtDesign), std::end(checkedAtDesign), n) > 0);
    }
    for (int n = 1; n <= 21; ++n)
        values_.insert(QStringLiteral("UpDown%1").arg(n), upDowns[std::size_t(n - 1)].position);
    for (int n = 1; n <= 107; ++n) {
        if (ControlSettings::isTipCell(n))
            values_.insert(QStringLiteral("Edit%1").arg(n), QString());
    }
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
    values_.insert(QStringLiteral("Browser"), false);
    values_.insert(QStringLiteral("DruckSchrift"), QByteArray(1, '\x01')); // bold
    values_.insert(QStringLiteral("DateTimePicker2"), firstDrawDate());
}

ControlSettings::Type ControlSettings::type(const QString& name) const {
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

std::pair<int, int> ControlSettings::upDownRange(int number) {
    const UpDownDesign& design = upDowns[std::size_t(std::clamp(number, 1, 21) - 1)];
    return {design.minimum, design.maximum};
}

void ControlSettings::set(const QString& name, const QString& text) {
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
        const int value = text.trimmed().toInt(&ok);
        if (!ok || (value != 0 && value != 1))
            fail("0 oder 1");
        values_[name] = value != 0;
        break;
    }
    case Type::Integer: {
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            fail("eine ganze Zahl");
        if (name == QLatin1String("Ziehungsquelle") && value != DrawSourceArchive && value != DrawSourceServer)
            throw std::invalid_argument(
                OwnText::tr("Ziehungsquelle erwartet %1 (Öffentliches Archiv) oder %2 (Update-Server), nicht \"%3\"")
                    .arg(DrawSourceArchive)
                    .arg(DrawSourceServer)
                    .arg(text)
                    .toStdString());
        if (name.startsWith(QLatin1String("UpDown"))) {
            const auto [minimum, maximum] = upDownRange(name.mid(6).toInt());
            if (value < minimum || value > maximum)
                throw std::invalid_argument(
                    OwnText::tr("%1 erwartet eine Zahl von %2 bis %3, nicht \"%4\"")
                        .arg(name)
                        .arg(minimum)
                        .arg(maximum)
                        .arg(text)
                        .toStdString());
        }
        values_[name] = value;
        break;
    }
    case Type::Date: {
        const auto day = Formats::parseDate(text);
        if (!day)
            fail("ein Datum TT.MM.JJJJ");
        values_[name] = std::max(*day, firstDrawDate());
        break;
    }
    case Type::String:
        values_[name] = text;
        break;
    case Type::Binary: {
        const QByteArray bytes = QByteArray::fromHex(text.trimmed().toLatin1());
        if (bytes.toHex() != text.trimmed().toLower().toLatin1())
            fail("Hexadezimalziffern");
        values_[name] = bytes;
        break;
    }
    }
}

void ControlSettings::setInteger(const QString& name, int value) {
    if (name.startsWith(QLatin1String("UpDown"))) {
        const auto [minimum, maximum] = upDownRange(name.mid(6).toInt());
        value = std::clamp(value, minimum, maximum);
    }
    values_[name] = value;
}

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
    return text(name);
}

void ControlSettings::applyLoadingRules(const QDate& today) {
    if (!checkBox(16) && !checkBox(17)) {
        values_[QStringLiteral("Chekcbox16")] = true;
        values_[QStringLiteral("Chekcbox17")] = true;
    }
    if (date(QStringLiteral("DateTimePicker2")) > today.addDays(-7))
        values_[QStringLiteral("DateTimePicker2")] = firstDrawDate();
}
