#include "draws/program_home.h"

#include "draws/bundled_history.h"
#include "draws/legacy_conversion.h"
#include "platform/io_error.h"
#include "platform/own_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString withSeparator(const QString& directory) {
    QString path = QDir::cleanPath(QDir(directory).absolutePath());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The data an installed program carries, beside its "bin".
QString installedData(const QString& programDirectory) {
    return QDir(programDirectory).absoluteFilePath(QStringLiteral("../share/quintora"));
}

// The data files Home holds a copy of, relative to the data directory: the language files and the
// click-script templates (the program writes next to both) and the sound.
QStringList dataFiles(const QString& data) {
    QStringList files;
    for (const QString& folder : {QStringLiteral("land"), QStringLiteral("Script")}) {
        QDirIterator it(data + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(data).relativeFilePath(it.next());
    }
    if (QFileInfo::exists(data + QStringLiteral("yippee.wav")))
        files << QStringLiteral("yippee.wav");
    files.sort();
    return files;
}

void makeDirectory(const QString& path) {
    if (!QDir().mkpath(path))
        throw IoError(path, OwnText::tr("Das Verzeichnis lässt sich nicht anlegen."));
}

} // namespace

ProgramPlaces programPlaces(const QString& programDirectory, const QString& dataHome) {
    const QString own = withSeparator(programDirectory);
    const QString installed = installedData(programDirectory);
    const bool isInstalled = QFileInfo(installed).isDir();
    const bool writable = QFileInfo(own).isWritable();
    if (!isInstalled && writable)
        return {own, own};
    return {withSeparator(QDir(dataHome).absoluteFilePath(QStringLiteral("quintora"))),
            isInstalled ? withSeparator(installed) : own};
}

ProgramPlaces programPlaces(const QString& programDirectory) {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return programPlaces(programDirectory, dataHome);
}

HomeSetup setUpHome(const ProgramPlaces& places) {
    HomeSetup setup;
    if (!QFileInfo(places.home).isDir()) {
        makeDirectory(places.home);
        setup.homeCreated = true;
    }
    if (places.homeApart()) {
        for (const QString& file : dataFiles(places.data)) {
            const QString target = places.home + file;
            if (QFileInfo::exists(target))
                continue;
            makeDirectory(QFileInfo(target).absolutePath());
            if (!QFile::copy(places.data + file, target))
                throw IoError(target, OwnText::tr("Die Datei lässt sich nicht anlegen."));
            // The installed copy may be read-only; the user's copy is the user's.
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            setup.copied << file;
        }
    }
    setup.historyWritten = installBundledHistory(places.home);
    convertLegacyDrawFile(places.home);
    return setup;
}
