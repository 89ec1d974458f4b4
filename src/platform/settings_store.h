#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>

#include <optional>
#include <stdexcept>

// The per-user settings store: one key of named values of the types integer (32 bit), string and
// binary, as the registry keeps them. On this platform the key is a file under $XDG_CONFIG_HOME that
// keeps the key path, the value names and the value types, so reading a value as the wrong type is
// noticed. A missing file is an empty key; so is one that is refused (not a regular file, too large,
// unreadable or damaged), and refusal() says why, for the program to tell the user.
class SettingsStore {
public:
    enum class Type { Integer, String, Binary };

    // Reading a value as another type than it is stored with.
    class WrongType : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static inline const QString KeyPath = QStringLiteral("\\SOFTWARE\\Brennwald\\Ruzoz");
    // "$XDG_CONFIG_HOME/Brennwald/Ruzoz.json" (by default ~/.config/...).
    static QString defaultPath();

    explicit SettingsStore(const QString& path = defaultPath());
    // The key as a file of these bytes would give it (no path: it cannot be saved).
    static SettingsStore fromData(const QByteArray& data);

    const QString& path() const { return path_; }
    bool damaged() const { return damaged_; } // the file existed but could not be read as a key
    // Why the file was not read as a key, or empty; refusalMessage() is that sentence for the user,
    // naming the file.
    const QString& refusal() const { return refusal_; }
    QString refusalMessage() const;

    bool exists(const QString& name) const { return values_.contains(name); }
    std::optional<Type> type(const QString& name) const;

    // Each reads a value that exists; another stored type throws WrongType. A bool is an integer,
    // true when not 0; a date is 8 bytes of binary, the day count as a little-endian double.
    qint32 readInteger(const QString& name) const;
    bool readBool(const QString& name) const;
    QString readString(const QString& name) const;
    QByteArray readBinary(const QString& name) const;
    QDate readDate(const QString& name) const;

    void writeInteger(const QString& name, qint32 value);
    void writeBool(const QString& name, bool value) { writeInteger(name, value ? 1 : 0); }
    void writeString(const QString& name, const QString& value);
    void writeBinary(const QString& name, const QByteArray& value);
    void writeDate(const QString& name, const QDate& value);
    void remove(const QString& name) { values_.remove(name); }

    // Writes the key to its file, replacing the old file in one step, readable by its owner only.
    // Throws IoError; the old file stays intact then.
    void save() const;

private:
    void load(const QByteArray& data);
    struct Value {
        Type type = Type::Integer;
        qint32 integer = 0;
        QString string;
        QByteArray binary;
    };
    const Value& require(const QString& name, Type type) const;

    QString path_;
    QMap<QString, Value> values_;
    void readFile();
    void refuse(const QString& reason);

    bool damaged_ = false;
    QString refusal_;
};
