/*
 * Turns the legacy draw file in Home into the current one once. It reads the whole legacy file and
 * checks that it holds only whole records. It then deserializes each record in file order and
 * hands the list to one atomic write.
 */
#include "draws/legacy_conversion.h"
#include "platform/own_text.h"

#include "draws/draw_file.h"
#include "platform/io_error.h"

#include <QFile>
#include <QFileInfo>

bool convertLegacyDrawFile(const QString& home) {
    const QString target = DrawFile::pathIn(home, DrawFile::DefaultName);
    const QString legacyPath = DrawFile::pathIn(home, DrawFile::LegacyName);
    if (QFileInfo::exists(target) || !QFileInfo::exists(legacyPath))
        return false;

    QFile legacy(legacyPath);
    // A directory or other non-file is refused by name before any open is tried.
    if (!QFileInfo(legacyPath).isFile())
        throw IoError(legacyPath, IoError::notARegularFile());
    if (!legacy.open(QIODevice::ReadOnly))
        throw IoError(legacyPath,
                      OwnText::tr("Die Datei kann nicht geöffnet werden (%1).").arg(legacy.errorString()));
    const QByteArray raw = legacy.readAll();
    if (legacy.error() != QFileDevice::NoError)
        throw IoError(legacyPath, OwnText::tr("Lesefehler (%1).").arg(legacy.errorString()));
    legacy.close();
    // A file that ends in a partial record is refused: with Size 16, a 40-byte file leaves 8 bytes
    // over and throws.
    if (raw.size() % LegacyDrawRecord::Size != 0)
        throw IoError(legacyPath,
                      OwnText::tr("Die Datei endet mitten in einem Datensatz (%1 Bytes).").arg(raw.size()));

    std::vector<DrawRecord> converted;
    for (qsizetype offset = 0; offset < raw.size(); offset += LegacyDrawRecord::Size)
        converted.push_back(LegacyDrawRecord::deserialize(raw.constData() + offset));
    writeDrawFileAtomically(target, converted);
    return true;
}
