#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

// Small helpers that write compact JSON with the members in the order given.
namespace Json {

QString string(const QString& text);
QString boolean(bool value);
inline QString null() {
    return QStringLiteral("null");
}
QString number(double value);
inline QString number(int value) {
    return QString::number(value);
}

// Members are already JSON texts.
QString object(std::initializer_list<std::pair<QString, QString>> members);
QString array(const QStringList& elements);

template <typename Container> QString intArray(const Container& values) {
    QStringList elements;
    for (const auto value : values)
        elements << QString::number(value);
    return array(elements);
}

} // namespace Json
