/*
 * Caches the decoded draw file: draws() decodes again only when the file's bytes differ from those
 * last decoded, and setPath() and fileWritten() drop the cache and emit changed().
 */
#include "draws/draw_store.h"

#include "draws/draw_file.h"

#include <QFile>

void DrawStore::setPath(const QString& path) {
    if (path == path_)
        return;
    path_ = path;
    draws_.reset();
    bytes_.clear();
    emit changed();
}

DrawStore::Draws DrawStore::draws() {
    QByteArray bytes;
    if (QFile file(path_);
        file.open(QIODevice::ReadOnly) && file.size() <= DrawFile::ReadableRecords * DrawRecord::Size)
        bytes = file.readAll();
    // An empty read (a missing, unreadable or oversized file) never matches, so that file is
    // decoded again at every call.
    if (draws_ && !bytes.isEmpty() && bytes == bytes_)
        return draws_;
    // Decoded as every reader of the draw file decodes it, with its errors.
    const bool hadDraws = draws_ != nullptr;
    draws_ = std::make_shared<const std::vector<DrawRecord>>(readAllDraws(path_));
    bytes_ = bytes;
    // The first decode emits nothing.
    if (hadDraws)
        emit changed();
    return draws_;
}

void DrawStore::fileWritten() {
    draws_.reset();
    bytes_.clear();
    emit changed();
}
