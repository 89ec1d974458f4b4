#pragma once

#include "platform/own_text.h"

#include <QString>

#include <exception>
#include <string>

// A failing file operation, or data from an address that cannot be used. It ends the running user
// action; the handler that started the action shows message() to the user. The message names the file
// (or the address: an http(s) source is no file) and the reason.
class IoError : public std::exception {
public:
    IoError(const QString& fileName, const QString& reason)
        : fileName_(fileName), reason_(reason),
          message_((isAddress(fileName) ? OwnText::tr("Fehler bei den Daten von \"%1\": %2")
                                        : QStringLiteral("Ein-/Ausgabefehler bei der Datei \"%1\": %2"))
                       .arg(fileName, reason)),
          utf8_(message_.toStdString()) {}

    static bool isAddress(const QString& source) {
        return source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
               source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    }

    // The reason for a path that is a directory, a pipe or a device where a file was expected.
    static QString notARegularFile() {
        return QStringLiteral("Das ist keine gewöhnliche Datei (ein Verzeichnis, eine Pipe oder ein Gerät).");
    }

    const QString& fileName() const { return fileName_; }
    const QString& reason() const { return reason_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString fileName_;
    QString reason_;
    QString message_;
    std::string utf8_;
};
