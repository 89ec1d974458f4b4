#include "cli/commands.h"

#include "app/formats.h"
#include "cli/json.h"
#include "draws/draw_file.h"

namespace {

QString drawJson(const DrawRecord& record) {
    return Json::object({
        {QStringLiteral("date"), Json::string(Formats::date(record.date()))},
        {QStringLiteral("numbers"), Json::intArray(record.numbers())},
        {QStringLiteral("zusatzzahl"), Json::number(record.zusatzzahl())},
        {QStringLiteral("superzahl"), Json::number(record.superzahl())},
        {QStringLiteral("spiel77"), Json::intArray(record.spiel77())},
        {QStringLiteral("super6"), Json::intArray(record.super6())},
    });
}

} // namespace

int runDrawsCommand(const CliOptions& options, QTextStream& out) {
    options.allowOnly({});
    if (!options.arguments.isEmpty())
        throw UsageError(QStringLiteral("\"draws\" erwartet keine weiteren Argumente."));
    for (const DrawRecord& record : readAllDraws(DrawFile::pathIn(options.home)))
        out << drawJson(record) << '\n';
    return 0;
}
