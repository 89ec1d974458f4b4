/*
 * Produces compact JSON text piece by piece: `string` quotes and escapes, `number` and `boolean`
 * format scalars, and `object` and `array` join the texts they are given without checking them.
 * Nested values are built by passing these functions' results in as members or elements.
 */
#include "cli/json.h"

#include <cmath>

namespace Json {

QString string(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString number(double value) {
    // NaN and infinities have no JSON form, so they are written as null.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

QString object(std::initializer_list<std::pair<QString, QString>> members) {
    QStringList parts;
    for (const auto& [name, value] : members)
        parts << string(name) + QLatin1Char(':') + value;
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString array(const QStringList& elements) {
    return QLatin1Char('[') + elements.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace Json
