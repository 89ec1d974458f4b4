/*
 * Turns text files into lists of lines and back, choosing a character encoding on each side.
 * Reading goes through `readBytes`, which refuses anything but a regular file within a size limit.
 * The bytes are then decoded by `decode`, or by `decodeKeepingEncoding`, which also records which
 * encoding it found. Both end in `splitLines`. Writing builds the bytes with CR LF after every
 * line and hands them to `replaceFile`. `writeInEncoding` is meant to take back the encoding that
 * `decodeKeepingEncoding` reported, so a file goes out as it came in.
 */
#include "platform/text_file.h"
#include "platform/own_text.h"

#include "platform/io_error.h"
#include "platform/safe_file.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

namespace {

// Every writer in this file ends here, so all of them replace a file through SafeFile in the same
// way.
void replaceFile(const QString& path, const QByteArray& data) {
    SafeFile::replace(path, data);
}

// The lines of a decoded text, without a byte-order mark and line ends.
QStringList splitLines(QString text) {
    // A mark is removed only if the decoder left it in the text. The split itself works on '\n'
    // alone: "a\r\nb\r\n" splits to "a\r", "b\r", "", the empty tail is dropped and the CRs are
    // chopped, giving "a", "b". A bare "\n" gives one empty line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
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

} // namespace

void write(const QString& path, const QStringList& lines) {
    // Characters that windows-1252 lacks are not checked for here, unlike in the two writers
    // below.
    QStringEncoder encoder("windows-1252");
    QByteArray data;
    for (const QString& line : lines) {
        data += encoder.encode(line);
        data += "\r\n";
    }
    replaceFile(path, data);
}

void writeKeepingEveryCharacter(const QString& path, const QStringList& lines) {
    const QString text =
        lines.join(QStringLiteral("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"));
    QStringEncoder ansi("windows-1252");
    QByteArray data = ansi.encode(text);
    QStringDecoder check("windows-1252");
    // A character counts as held only when the encoded bytes decode back to exactly the same text.
    // Otherwise the whole file is written as UTF-8 behind the EF BB BF mark, which `decode`
    // recognises.
    if (ansi.hasError() || QString(check.decode(data)) != text)
        data = QByteArray("\xef\xbb\xbf") + text.toUtf8();
    replaceFile(path, data);
}

QStringList decode(const QByteArray& data) {
    // A byte-order mark decides the encoding. Without one, the bytes are always read as
    // windows-1252, which gives every byte some character.
    if (const auto bom = QStringConverter::encodingForData(data)) {
        QStringDecoder decoder(*bom);
        return splitLines(decoder.decode(data));
    }
    QStringDecoder decoder("windows-1252");
    return splitLines(decoder.decode(data));
}

namespace {
// Declared ahead because `readKeepingEncoding` uses it, while its definition has to follow
// `readBytes`.
QByteArray readWhole(const QString& path);
} // namespace

EncodedText decodeKeepingEncoding(const QByteArray& data) {
    using Encoding = EncodedText::Encoding;
    EncodedText result;
    if (const auto bom = QStringConverter::encodingForData(data)) {
        QStringDecoder decoder(*bom);
        result.lines = splitLines(decoder.decode(data));
        // The two UTF-16 marks keep their byte order. Every other recognised mark is recorded as
        // Utf8WithMark, and that is how `writeInEncoding` writes it back.
        result.encoding = *bom == QStringConverter::Utf16LE   ? Encoding::Utf16LeWithMark
                          : *bom == QStringConverter::Utf16BE ? Encoding::Utf16BeWithMark
                                                              : Encoding::Utf8WithMark;
        return result;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString asUtf8 = utf8.decode(data);
    // Pure ASCII is also valid UTF-8, but it is classed as Ansi. Both encodings write ASCII as the
    // same bytes. Empty data also ends here and yields no lines.
    const bool ascii = std::all_of(data.begin(), data.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii && !utf8.hasError()) {
        result.lines = splitLines(asUtf8);
        result.encoding = Encoding::Utf8;
        return result;
    }
    result.lines = decode(data);
    result.encoding = Encoding::Ansi;
    return result;
}

EncodedText readKeepingEncoding(const QString& path) {
    return decodeKeepingEncoding(readWhole(path));
}

void writeInEncoding(const QString& path, const QStringList& lines, EncodedText::Encoding encoding) {
    using Encoding = EncodedText::Encoding;
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    QByteArray data;
    switch (encoding) {
    case Encoding::Ansi: {
        QStringEncoder ansi("windows-1252");
        data = ansi.encode(text);
        QStringDecoder check("windows-1252");
        // Uses the same round-trip test as `writeKeepingEveryCharacter`. Here a failure throws
        // instead of falling back, so the file keeps its encoding or is left untouched.
        if (ansi.hasError() || QString(check.decode(data)) != text)
            throw IoError(path, OwnText::tr("Der Text enthält Zeichen, die die Kodierung der Vorlage "
                                            "(Windows-1252) nicht kennt."));
        break;
    }
    case Encoding::Utf8:
        data = text.toUtf8();
        break;
    case Encoding::Utf8WithMark:
        data = QByteArray("\xef\xbb\xbf") + text.toUtf8();
        break;
    case Encoding::Utf16LeWithMark:
    case Encoding::Utf16BeWithMark: {
        // WriteBom puts the UTF-16 mark in front, which is how `decodeKeepingEncoding` recognised
        // the file in the first place.
        QStringEncoder utf16(encoding == Encoding::Utf16LeWithMark ? QStringConverter::Utf16LE
                                                                   : QStringConverter::Utf16BE,
                             QStringConverter::Flag::WriteBom);
        data = utf16.encode(text);
        break;
    }
    }
    replaceFile(path, data);
}

QByteArray readBytes(const QString& path, qint64 maximumSize, const QString& kind) {
    QFile file(path);
    // Existence is checked first so that a missing path gets its own message before the
    // regular-file test.
    if (!file.exists())
        throw IoError(path, OwnText::tr("Datei nicht gefunden."));
    // A pipe or a device would hang the reader or never end: only a regular file is read, and no more of
    // it than the limit.
    if (!QFileInfo(path).isFile())
        throw IoError(path, IoError::notARegularFile());
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(path,
                      OwnText::tr("Die Datei kann nicht geöffnet werden (%1).").arg(file.errorString()));
    // Reads one byte past the limit, so an oversized file is caught even if its reported size
    // understates it. With the 16 MiB limit, a file of 16 MiB + 1 yields 16777217 bytes and is
    // refused, and the larger of the two sizes is reported.
    const QByteArray data = file.read(maximumSize + 1);
    if (file.size() > maximumSize || data.size() > maximumSize)
        throw IoError(path, OwnText::tr("Die Datei ist %1 Bytes groß; %2 hat höchstens %3 Bytes.")
                                .arg(std::max<qint64>(file.size(), data.size()))
                                .arg(kind)
                                .arg(maximumSize));
    if (file.error() != QFileDevice::NoError)
        throw IoError(path, OwnText::tr("Lesefehler (%1).").arg(file.errorString()));
    return data;
}

namespace {
QByteArray readWhole(const QString& path) {
    // Every text read in this file is bound by MaximumSize.
    return readBytes(path, MaximumSize, OwnText::tr("eine Textdatei dieses Programms"));
}
} // namespace

QStringList read(const QString& path) {
    return decode(readWhole(path));
}

} // namespace TextFile
