#include "platform/text_file.h"

#include "platform/io_error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

void write(const QString& path, const QStringList& lines) {
    QStringEncoder encoder("windows-1252");
    QByteArray data;
    for (const QString& line : lines) {
        data += encoder.encode(line);
        data += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(path,
                      QStringLiteral("Die Datei kann nicht angelegt werden (%1).").arg(file.errorString()));
    if (file.write(data) != data.size() || !file.commit())
        throw IoError(path, QStringLiteral("Schreibfehler (%1).").arg(file.errorString()));
}

void writeKeepingEveryCharacter(const QString& path, const QStringList& lines) {
    const QString text = lines.join(QStringLiteral("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"));
    QStringEncoder ansi("windows-1252");
    QByteArray data = ansi.encode(text);
    QStringDecoder check("windows-1252");
    if (ansi.hasError() || QString(check.decode(data)) != text)
        data = QByteArray("\xef\xbb\xbf") + text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoError(path,
                      QStringLiteral("Die Datei kann nicht angelegt werden (%1).").arg(file.errorString()));
    if (file.write(data) != data.size() || !file.commit())
        throw IoError(path, QStringLiteral("Schreibfehler (%1).").arg(file.errorString()));
}

QStringList decode(const QByteArray& data) {
    QString text;
    if (const auto bom = QStringConverter::encodingForData(data)) {
        QStringDecoder decoder(*bom);
        text = decoder.decode(data);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        QStringDecoder decoder("windows-1252");
        text = decoder.decode(data);
    }
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QStringList read(const QString& path) {
    QFile file(path);
    if (!file.exists())
        throw IoError(path, QStringLiteral("Datei nicht gefunden."));
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path,
                      QStringLiteral("Die Datei kann nicht geöffnet werden (%1).").arg(file.errorString()));
    if (file.size() > MaximumSize)
        throw IoError(path, QStringLiteral("Die Datei ist %1 Bytes groß; eine Textdatei dieses Programms hat "
                                           "höchstens %2 Bytes.")
                                .arg(file.size())
                                .arg(MaximumSize));
    return decode(file.readAll());
}

} // namespace TextFile
