/*
 * Keeps named integer, string and binary values in a map that is read from and written to one JSON
 * file. The constructor reads the file through readFile. readFile refuses files that are not
 * regular, cannot be opened or are oversized, and otherwise hands the bytes to load; either path
 * can set damaged_ and a reason. Reads check the stored type through require. A date travels as
 * eight little-endian bytes of a day-count double. save serialises the whole map with the key path
 * and replaces the file with owner-only permissions.
 */
#include "platform/settings_store.h"
#include "platform/own_text.h"

#include "platform/day_count.h"
#include "platform/io_error.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// These strings are the JSON member names that mark each value's type in the file.
const QString IntegerTag = QStringLiteral("integer");
const QString StringTag = QStringLiteral("string");
const QString BinaryTag = QStringLiteral("binary");

// The file holds at most this much: anything larger is no settings key.
constexpr qint64 MaximumFileSize = 4 * 1024 * 1024;

} // namespace

// With the configuration home at ~/.config, this gives ~/.config/Brennwald/Ruzoz.json.
QString SettingsStore::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Brennwald/Ruzoz.json"));
}

SettingsStore::SettingsStore(const QString& path) : path_(path) {
    readFile();
}

void SettingsStore::readFile() {
    const QFileInfo info(path_);
    // A missing file leaves the store empty, with neither damage nor a refusal.
    if (!info.exists())
        return;
    // A pipe, a device or a directory in its place is no key: it is never opened (a pipe would block).
    if (!info.isFile())
        return refuse(IoError::notARegularFile());
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(OwnText::tr("Die Datei kann nicht geöffnet werden (%1).").arg(file.errorString()));
    // Nothing beyond the limit is read.
    const QByteArray data = file.read(MaximumFileSize + 1);
    if (data.size() > MaximumFileSize)
        return refuse(OwnText::tr("Die Datei ist %1 Bytes groß; %2 hat höchstens %3 Bytes.")
                          .arg(std::max(info.size(), qint64(data.size())))
                          .arg(OwnText::tr("eine Einstellungsdatei"))
                          .arg(MaximumFileSize));
    load(data);
    // load only sets damaged_, so the reason text is filled in here.
    if (damaged_)
        refusal_ = OwnText::tr("Die Datei ist beschädigt.");
}

void SettingsStore::refuse(const QString& reason) {
    damaged_ = true;
    refusal_ = reason;
}

QString SettingsStore::refusalMessage() const {
    // Empty when nothing was refused. A store from fromData that holds damaged data also lands
    // here, because only readFile sets a reason.
    if (refusal_.isEmpty())
        return {};
    return OwnText::tr(
               "Die Einstellungen aus \"%1\" wurden nicht gelesen: %2 Es gelten die voreingestellten Werte.")
        .arg(QDir::toNativeSeparators(path_), refusal_);
}

SettingsStore SettingsStore::fromData(const QByteArray& data) {
    // Loads the bytes directly, so only damaged() reports bad data; refusal_ stays empty.
    SettingsStore store{QString()};
    store.load(data);
    return store;
}

void SettingsStore::load(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    const QJsonObject values = document.object().value(QLatin1String("values")).toObject();
    // A parse error or a top-level value that is not an object loads nothing. A missing or
    // non-object "values" member yields an empty key and does not count as damage.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        damaged_ = true;
        return;
    }
    // Every value is {"integer": n}, {"string": "..."} or {"binary": "<hex>"}; others are skipped.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        Value value;
        // Only whole numbers within 32 bits are taken: 3.0 is kept, while 3.5 or 2147483648 are
        // skipped silently without marking damage.
        if (entry.value(IntegerTag).isDouble()) {
            const double number = entry.value(IntegerTag).toDouble();
            if (number < -2147483648.0 || number > 2147483647.0 || number != qint64(number))
                continue;
            value.type = Type::Integer;
            value.integer = qint32(number);
        } else if (entry.value(StringTag).isString()) {
            value.type = Type::String;
            value.string = entry.value(StringTag).toString();
        } else if (entry.value(BinaryTag).isString()) {
            value.type = Type::Binary;
            value.binary = QByteArray::fromHex(entry.value(BinaryTag).toString().toLatin1());
        } else {
            // An entry with no known tag marks the key damaged, but the other entries still load.
            damaged_ = true;
            continue;
        }
        values_.insert(it.key(), value);
    }
}

std::optional<SettingsStore::Type> SettingsStore::type(const QString& name) const {
    const auto it = values_.find(name);
    if (it == values_.end())
        return std::nullopt;
    return it->type;
}

// A missing name and a stored value of another type both throw WrongType.
const SettingsStore::Value& SettingsStore::require(const QString& name, Type type) const {
    const auto it = values_.find(name);
    if (it == values_.end() || it->type != type)
        throw WrongType(QStringLiteral("\"%1\" hat nicht den erwarteten Typ").arg(name).toStdString());
    return *it;
}

qint32 SettingsStore::readInteger(const QString& name) const {
    return require(name, Type::Integer).integer;
}

bool SettingsStore::readBool(const QString& name) const {
    // Any non-zero integer reads as true, -1 included.
    return readInteger(name) != 0;
}

QString SettingsStore::readString(const QString& name) const {
    return require(name, Type::String).string;
}

QByteArray SettingsStore::readBinary(const QString& name) const {
    return require(name, Type::Binary).binary;
}

QDate SettingsStore::readDate(const QString& name) const {
    const QByteArray bytes = readBinary(name);
    // Any length other than eight bytes is no date.
    if (bytes.size() != 8)
        throw WrongType(QStringLiteral("\"%1\" ist kein Datum").arg(name).toStdString());
    // The bytes are read as little-endian whatever the host order is, then the memcpy reinterprets
    // their bits as a double.
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double dayCount = 0;
    std::memcpy(&dayCount, &bits, sizeof dayCount);
    const QDate date = dateFromDayCount(dayCount);
    // NaN, infinity, or a count beyond MaximumDayCount gives an invalid date and throws.
    if (!date.isValid())
        throw WrongType(QStringLiteral("\"%1\" ist kein Datum").arg(name).toStdString());
    return date;
}

void SettingsStore::writeInteger(const QString& name, qint32 value) {
    Value entry;
    entry.type = Type::Integer;
    entry.integer = value;
    // Replaces any earlier value under the name, whatever its type was.
    values_[name] = entry;
}

void SettingsStore::writeString(const QString& name, const QString& value) {
    Value entry;
    entry.type = Type::String;
    entry.string = value;
    values_[name] = entry;
}

void SettingsStore::writeBinary(const QString& name, const QByteArray& value) {
    Value entry;
    entry.type = Type::Binary;
    entry.binary = value;
    values_[name] = entry;
}

void SettingsStore::writeDate(const QString& name, const QDate& value) {
    // 31.12.1899 gives 1.0, and 30.12.1899 gives 0.0.
    const double dayCount = dayCountFromDate(value);
    quint64 bits = 0;
    std::memcpy(&bits, &dayCount, sizeof bits);
    // The eight little-endian bytes are exactly what readDate expects back.
    QByteArray bytes(8, '\0');
    qToLittleEndian(bits, bytes.data());
    writeBinary(name, bytes);
}

void SettingsStore::save() const {
    QJsonObject values;
    // QMap iterates in name order, so the file lists its values sorted and stable from save to
    // save.
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        QJsonObject entry;
        switch (it->type) {
        case Type::Integer:
            entry.insert(IntegerTag, it->integer);
            break;
        case Type::String:
            entry.insert(StringTag, it->string);
            break;
        case Type::Binary:
            // Binary values are stored as hex text, which load turns back into bytes with fromHex.
            entry.insert(BinaryTag, QString::fromLatin1(it->binary.toHex()));
            break;
        }
        values.insert(it.key(), entry);
    }
    QJsonObject document;
    // The key path is written out but never checked when the file is loaded.
    document.insert(QStringLiteral("key"), KeyPath);
    document.insert(QStringLiteral("values"), values);

    // The parent directory is created first, because the temporary file is made beside the target.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        throw IoError(path_, OwnText::tr("Das Verzeichnis kann nicht angelegt werden."));
    // Owner only: the key may hold login parameters of the click-script hand-over.
    SafeFile::replace(path_, QJsonDocument(document).toJson(QJsonDocument::Indented),
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
