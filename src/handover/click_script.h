#pragma once

#include "handover/ticket_number.h"
#include "tips/tip_files.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The click-script hand-over: a template (".qcs") whose placeholders are filled with the tips and the
// ticket, saved as the filled script, and the click-script program started with it.
namespace ClickScript {

// Every occurrence of `search` (ignoring letter case) replaced; the inserted text is never searched.
QString replaceAll(const QString& text, const QString& search, const QString& replacement);

struct Ticket : TicketNumber::Choice {
    TicketNumber::Digits digits{};
};

// The template with its placeholders filled, in one pass (letter case ignored, every occurrence, and
// no inserted text read again): "[Z1_1]" to "[Z6_14]" the cells of the 14 rows, "[MELDUNGFERTIG]",
// "[MI]", "[SA]", "[MISA]", "[GLUECK]", "[SPIEL77]", "[SUPER6]" (JA or NEIN), "[LOS1]" to "[LOS7]" the
// ticket digits, "[TIPPDATEI]" `tipFilePath`. `usesTipFile` tells whether the template asked for it.
QString fill(const QString& text, const SheetRows& rows, const Ticket& ticket, const QString& tipFilePath,
             bool* usesTipFile);

// "<home>Tipps/<yyyymmdd of today>.qcs".
QString filledScriptPath(const QString& home, const QDate& today);
// "<home>Script/Lotto_de_lotto.qcs".
QString defaultTemplatePath(const QString& home);

// The command line of the click-script program: START, the filled script, ZAHL1, TEXT1, ZAHL2, TEXT2
// (an empty ZAHL1 or ZAHL2 is "0"); each is one argument, passed unchanged.
QStringList programArguments(const QString& scriptPath, const QString& zahl1, const QString& text1,
                             const QString& zahl2, const QString& text2);

// Where the click-script program is: the directory stored as its installation ("Path"), else beside
// the program directory's "Brennwald" folder (".../Brennwald/Klickwerk/"). The program file is
// "Klickwerk" or "Klickwerk.exe"; nullopt when none exists.
std::optional<QString> findProgram(const QString& installedDirectory, const QString& home);

// Whether an answer to the template update replaces the local template: only a complete answer
// (status 200) with a Last-Modified time later than the local file's, and only when that file exists.
bool updatesTemplate(int status, const QDateTime& lastModified, const QDateTime& localModified,
                     bool localExists);

// "<server>/scripts/<template file name>.txt".
QString templateUpdateAddress(const QString& server, const QString& templatePath);

} // namespace ClickScript
