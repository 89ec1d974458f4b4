#include "platform/safe_file.h"
#include "platform/own_text.h"

#include "platform/io_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeFile {

void replace(const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions) {
    // QSaveFile would write to the target of a link; the link itself is what gets replaced.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        throw IoError(path, OwnText::tr("Die Verknüpfung kann nicht ersetzt werden."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(path,
                      OwnText::tr("Die Datei kann nicht angelegt werden (%1).").arg(file.errorString()));
    if (permissions)
        file.setPermissions(*permissions);
    // Not committed, the temporary file goes with `file`: the old file stays.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw IoError(path, OwnText::tr("Schreibfehler (%1); die Datei bleibt, wie sie war.")
                                .arg(file.errorString()));
    if (!file.commit())
        throw IoError(path, OwnText::tr("Die Datei kann nicht ersetzt werden (%1); sie bleibt, wie sie war.")
                                .arg(file.errorString()));
}

} // namespace SafeFile
