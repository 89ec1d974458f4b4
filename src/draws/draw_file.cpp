/*
 * Reads and writes the headerless draw file record by record through QFile, throwing each failure
 * as an IoError that names the file. A DrawFile keeps its own record position and seeks to
 * position times the record size before every read or write. Reads and writes can therefore be
 * mixed, and several objects may work on one file. The free functions build whole operations on
 * it: reading everything, appending with a cut-back on failure, replacing the file from memory,
 * and rewriting it through a temporary file that is committed only after it is flushed to disk.
 */
#include "draws/draw_file.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "platform/safe_file.h"

#include "platform/io_error.h"

#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

DrawFile::DrawFile(const QString& path) : path_(path), file_(path) {
}

// Closes without the flush check of close(), so a destructor that runs during unwinding does not
// throw; a caller that needs write errors calls close() itself.
DrawFile::~DrawFile() {
    file_.close();
}

bool DrawFile::exists() const {
    return QFileInfo::exists(path_);
}

void DrawFile::fail(const QString& reason) const {
    throw IoError(path_, reason);
}

void DrawFile::requireOpen(const char* operation) const {
    // Names the attempted operation when the file was never opened or is already closed.
    if (!file_.isOpen())
        fail(OwnText::tr("Die Datei ist nicht geöffnet (%1).").arg(QLatin1String(operation)));
}

void DrawFile::openExisting() {
    file_.close();
    if (!exists())
        fail(OwnText::tr("Datei nicht gefunden."));
    // The existence test comes first, so a missing path and a directory or other non-regular path
    // get different messages.
    if (!QFileInfo(file_.fileName()).isFile())
        fail(IoError::notARegularFile());
    if (!file_.open(QIODevice::ReadWrite))
        fail(OwnText::tr("Die Datei kann nicht geöffnet werden (%1).").arg(file_.errorString()));
    position_ = 0;
    // A file of whole records within the limit, else it is no draw file this program reads or extends.
    const qint64 size = file_.size();
    // The file is closed before failing, so a rejected file leaves no open handle behind; the next
    // test does the same.
    if (size > ReadableRecords * DrawRecord::Size) {
        file_.close();
        fail(OwnText::tr("Die Datei ist %1 Bytes groß, mehr als %2 Ziehungen zu je %3 Bytes (%4 Bytes); "
                         "eine Ziehungsdatei hält höchstens %5 Ziehungen.")
                 .arg(size)
                 .arg(ReadableRecords)
                 .arg(DrawRecord::Size)
                 .arg(ReadableRecords * DrawRecord::Size)
                 .arg(MaximumRecords));
    }
    // For a file of 2×Size+3 bytes, the message names 2×Size and 3×Size bytes as the expected
    // sizes.
    if (size % DrawRecord::Size != 0) {
        file_.close();
        fail(OwnText::tr("Die Datei ist %1 Bytes groß; eine Ziehungsdatei besteht aus ganzen Ziehungen zu je "
                         "%2 Bytes (erwartet: %3 oder %4 Bytes). Die letzte Ziehung ist unvollständig.")
                 .arg(size)
                 .arg(DrawRecord::Size)
                 .arg(size / DrawRecord::Size * DrawRecord::Size)
                 .arg((size / DrawRecord::Size + 1) * DrawRecord::Size));
    }
}

void DrawFile::create() {
    file_.close();
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate))
        fail(OwnText::tr("Die Datei kann nicht angelegt werden (%1).").arg(file_.errorString()));
    position_ = 0;
}

qint64 DrawFile::recordCount() const {
    // Without an open file the count comes from the size on disk, so the count also works before
    // openExisting; integer division drops a trailing partial record.
    const qint64 size = file_.isOpen() ? file_.size() : QFileInfo(path_).size();
    return size / DrawRecord::Size;
}

bool DrawFile::atEnd() const {
    // The count follows the file's current size, so records appended through another DrawFile on
    // the same path move the end.
    return position_ >= recordCount();
}

void DrawFile::seekToEnd() {
    requireOpen("seek");
    position_ = recordCount();
}

DrawRecord DrawFile::readNext() {
    DrawRecord record;
    if (readBlock(&record, 1) != 1)
        fail(OwnText::tr("Lesen hinter dem Dateiende (Datensatz %1).").arg(position_ + 1));
    return record;
}

int DrawFile::readBlock(DrawRecord* buffer, int capacity) {
    requireOpen("read");
    // Reads at most the records between the position and the end. A count of 0, at the end or for
    // a capacity of 0 or below, returns without touching the file.
    const qint64 available = recordCount() - position_;
    const int count = static_cast<int>(qMax<qint64>(0, qMin<qint64>(capacity, available)));
    if (count == 0)
        return 0;
    // One read for the whole block, after which each record is decoded from its slice.
    QByteArray raw(qsizetype(count) * DrawRecord::Size, Qt::Uninitialized);
    if (!file_.seek(position_ * DrawRecord::Size) || file_.read(raw.data(), raw.size()) != raw.size())
        fail(OwnText::tr("Lesefehler (%1).").arg(file_.errorString()));
    for (qsizetype i = 0; i < count; ++i)
        buffer[i] = DrawRecord::deserialize(raw.constData() + i * DrawRecord::Size);
    position_ += count;
    return count;
}

void DrawFile::write(const DrawRecord& record) {
    requireOpen("write");
    char raw[DrawRecord::Size];
    record.serialize(raw);
    // Writing below the end overwrites the record at the position; at the end it appends.
    if (!file_.seek(position_ * DrawRecord::Size) || file_.write(raw, DrawRecord::Size) != DrawRecord::Size)
        fail(OwnText::tr("Schreibfehler (%1).").arg(file_.errorString()));
    ++position_;
}

void DrawFile::flushToDisk() {
    requireOpen("flush");
    if (!file_.flush())
        fail(OwnText::tr("Schreibfehler (%1).").arg(file_.errorString()));
#ifdef Q_OS_UNIX
    // flush only hands Qt's buffer to the operating system; fsync asks it to put the data on the
    // disk. errno is read right after the failing call.
    if (::fsync(file_.handle()) != 0)
        fail(OwnText::tr("Die Daten konnten nicht auf den Datenträger geschrieben werden (%1).")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
#endif
}

void DrawFile::close() {
    // A flush failure is reported before closing, because QFile::close returns no result.
    if (file_.isOpen() && !file_.flush())
        fail(OwnText::tr("Schreibfehler beim Schließen (%1).").arg(file_.errorString()));
    file_.close();
}

QString drawFileFullReason(qint64 records, const QDate& date) {
    return OwnText::tr("Die Ziehungsdatei hält schon %1 Ziehungen, so viele, wie sie höchstens haben darf; "
                       "die Ziehung vom %2 wurde nicht gespeichert.")
        .arg(records)
        .arg(Formats::date(date));
}

std::vector<DrawRecord> readAllDraws(const QString& path) {
    DrawFile file(path);
    file.openExisting();
    // The vector is sized after openExisting has rejected partial and oversized files; the resize
    // covers a read that returned fewer records.
    std::vector<DrawRecord> records(static_cast<std::size_t>(file.recordCount()));
    const int count = file.readBlock(records.data(), static_cast<int>(records.size()));
    records.resize(static_cast<std::size_t>(count));
    file.close();
    return records;
}

void appendDraws(const QString& path, const std::vector<DrawRecord>& records) {
    // Records whether the file existed and its size, so a failure can restore exactly that state.
    const bool existed = QFileInfo::exists(path);
    const qint64 sizeBefore = existed ? QFileInfo(path).size() : 0;
    try {
        DrawFile file(path);
        if (existed)
            file.openExisting();
        else
            file.create();
        file.seekToEnd();
        for (const DrawRecord& record : records)
            file.write(record);
        file.flushToDisk();
        file.close();
    } catch (const IoError&) {
        // A full disk in the middle: the file is cut back to the draws it held, never a part of one.
        if (existed)
            QFile::resize(path, sizeBefore);
        else
            QFile::remove(SafeFile::writtenPath(path));
        throw;
    }
}

void writeDrawFileAtomically(const QString& path, const std::vector<DrawRecord>& records) {
    // Serializes every record into one zero-filled buffer that SafeFile::replace writes as a
    // whole.
    QByteArray bytes(qsizetype(records.size()) * DrawRecord::Size, '\0');
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].serialize(bytes.data() + qsizetype(i) * DrawRecord::Size);
    SafeFile::replace(path, bytes);
}

void rewriteThroughTemporary(const QString& drawPath, const RecordCopier& copy,
                             const std::function<void(DrawFile& temporary)>& finish) {
    DrawFile source(drawPath);
    source.openExisting();
    // The temporary file is placed beside the file SafeFile::writtenPath gives for the draw path,
    // for SafeFile::commit to put in its place.
    const QString temporaryPath = SafeFile::temporaryPathBeside(SafeFile::writtenPath(drawPath));
    try {
        DrawFile temporary(temporaryPath);
        temporary.create();

        // Copies in blocks of 1000 records, so memory does not grow with the file; the loop ends
        // when readBlock returns 0 at the end.
        constexpr int BlockSize = 1000;
        std::vector<DrawRecord> block(BlockSize);
        while (const int count = source.readBlock(block.data(), BlockSize)) {
            for (int i = 0; i < count; ++i)
                copy(block[static_cast<std::size_t>(i)], temporary);
        }
        if (finish)
            finish(temporary);

        temporary.flushToDisk();
        temporary.close();
        // The source is closed only after the temporary file is flushed to disk and closed, and
        // commit runs only once both are closed.
        source.close();
    } catch (const IoError& error) {
        // The draw file stays as it was, and no temporary file is left behind. The user knows the draw
        // file, not the temporary one.
        QFile::remove(temporaryPath);
        // Whether to rename the error is decided by the file name the IoError carries; errors
        // naming the draw file pass through unchanged.
        if (error.fileName() == temporaryPath)
            throw IoError(drawPath, error.reason());
        throw;
    }
    SafeFile::commit(temporaryPath, drawPath);
}
