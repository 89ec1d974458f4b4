#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps the files it writes ("Home": the draw file, tip files, reports, language
// files, click-script templates) and where its read-only data lies (language files, click-script
// templates, the sound, the manual). Both paths end with a separator.
//
// - A program in a directory of its own (a build, a copy in the user's folder) keeps everything
//   beside itself: Home and the data are the program's directory.
// - An installed program ("<prefix>/bin" beside "<prefix>/share/quintora"), or one whose directory
//   cannot be written, keeps Home in "<data home>/quintora/" ($XDG_DATA_HOME, or ~/.local/share),
//   and reads its data from "<prefix>/share/quintora/" (or from its own directory).
struct ProgramPlaces {
    QString home;
    QString data;

    bool homeApart() const { return home != data; }
};

// `programDirectory` is the running program's directory; `dataHome` is $XDG_DATA_HOME (or the
// desktop's fallback for it). Nothing is created.
ProgramPlaces programPlaces(const QString& programDirectory, const QString& dataHome);
// As above, with the desktop's data home of this user.
ProgramPlaces programPlaces(const QString& programDirectory);
// A directory of its own (a build, or one named on the command line): Home and the data both.
ProgramPlaces ownPlaces(const QString& directory);

// What a start found and did in Home.
struct HomeSetup {
    bool homeCreated = false;    // the directory was made
    bool historyWritten = false; // the bundled history became the draw file
    QStringList copied;          // data files copied into Home, relative to it
    QStringList renewed;         // copies replaced by a newer installed version (the user left them as taken)
    QStringList leftoversRemoved; // temporary files a killed run left (see removeWritersLeftovers)
};

// Every start of the window and of the command-line program: creates Home when it is missing, removes
// what a killed write left there (removeWritersLeftovers),
// copies into it the data files it lacks (language files, click-script templates, the sound), writes
// the bundled history when Home holds no draw file, and converts a legacy draw file. A copy the user
// changed is never replaced; a copy still as Home took it follows a newer installed version (an
// update of the program). Throws IoError, naming the directory or file, when one cannot be made.
HomeSetup setUpHome(const ProgramPlaces& places);

// Removes the temporary files of this program's writers that a run killed in the middle of a write
// left in Home and in its folders Tipps, Script and land (only names of the writers' own pattern, of a
// process that no longer runs). Every start of the window and of the command-line program does this.
// Returns the removed files, relative to Home.
QStringList removeWritersLeftovers(const QString& home);

// What a start says when it wrote the bundled history as `drawFile`.
QString historyWrittenText(const QString& drawFile);

// The name of the manual in the data directory.
inline constexpr const char* ManualName = "Quintora.pdf";
