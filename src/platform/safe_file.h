#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// The one way this program replaces a whole file: the bytes go to a temporary file beside it, written
// unbuffered so that every failed write is seen (a full disk shows at the write, not at a flush inside
// the final rename), and only when all of them were written is it renamed over the old file. On any
// error the old file stays byte for byte as it was, no temporary file is left, and IoError names the
// file and the reason. A symbolic link at `path` is replaced by a regular file, never written through.
namespace SafeFile {

void replace(const QString& path, const QByteArray& bytes,
             std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace SafeFile
