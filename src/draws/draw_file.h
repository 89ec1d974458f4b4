#pragma once

#include "draws/draw_record.h"

#include <QFile>
#include <QString>

#include <functional>
#include <vector>

// The draw file: a plain sequence of DrawRecords in ascending date order, no header.
// Every primitive that fails throws IoError naming the file and the reason. A DrawFile is opened,
// worked through and closed within one user action; several may be open on the same file at once.
class DrawFile {
public:
    static inline const QString DefaultName = QStringLiteral("Zahlen08.dat");
    static inline const QString LegacyName = QStringLiteral("Zahlen.dat");
    // Far more than seventy years of draws: an update, an entry or an import never takes the file past it.
    static constexpr qint64 MaximumRecords = 100000;
    // A file past MaximumRecords (written by an older version or by hand) can still be read, listed, checked
    // and repaired by deleting draws; a file larger than this is no draw file and is not read into memory.
    static constexpr qint64 ReadableRecords = 1000000;

    explicit DrawFile(const QString& path);
    ~DrawFile();
    DrawFile(const DrawFile&) = delete;
    DrawFile& operator=(const DrawFile&) = delete;

    // `home` ends with a separator, as the program directory always does.
    static QString pathIn(const QString& home, const QString& fileName = DefaultName) {
        return home + fileName;
    }

    const QString& path() const { return path_; }
    bool exists() const;

    // Read/write, positioned on record 0; fails when missing, when the size is no whole number of records
    // or when it holds more than ReadableRecords (the message names the size and what is expected).
    void openExisting();
    void create();         // truncates or creates, then opens read/write
    DrawRecord readNext(); // reading at the end is an error
    bool atEnd() const;
    int readBlock(DrawRecord* buffer, int capacity); // up to `capacity` records; returns the count
    void write(const DrawRecord& record);            // at the position; at the end this appends
    void flushToDisk();
    void close();

    qint64 recordCount() const;
    qint64 position() const { return position_; }
    void seekToEnd();

private:
    void requireOpen(const char* operation) const;
    [[noreturn]] void fail(const QString& reason) const;

    QString path_;
    QFile file_;
    qint64 position_ = 0;
};

// Why a draw for `date` is not stored in a file that already holds `records` >= MaximumRecords draws.
QString drawFileFullReason(qint64 records, const QDate& date);

// Reads every record of the draw file in file order.
std::vector<DrawRecord> readAllDraws(const QString& path);

// Opens the file (creating it when missing), goes to its end and writes the records there.
void appendDraws(const QString& path, const std::vector<DrawRecord>& records);

// Rewrites the draw file through a temporary file: `copy` is called for every record in order and
// writes what should stay (nothing, the record, or more) to the temporary file; `finish`, when given,
// may write more records at the end. Then the temporary file is flushed to disk and renamed over the
// draw file (over the file a symbolic link there points to; the link stays), so at every instant either
// the old or the new complete draw file exists. When anything fails, the draw file is untouched, no
// temporary file is left and the IoError names the draw file.
using RecordCopier = std::function<void(const DrawRecord& record, DrawFile& temporary)>;
void rewriteThroughTemporary(const QString& drawPath, const RecordCopier& copy,
                             const std::function<void(DrawFile& temporary)>& finish = {});

// Writes a whole new draw file at `path` (replacing any there) so that at every instant either the old
// file or the complete new one exists.
void writeDrawFileAtomically(const QString& path, const std::vector<DrawRecord>& records);
