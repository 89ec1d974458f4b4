#pragma once

#include <QString>

// The program's own texts (messages, progress, hints, accessible names) are written in German where
// they are composed and read through `tr`, so the chosen interface language applies to them as it does
// to the design's catalogue. Without a language chosen (the command-line companion) they stay German.
namespace OwnText {

QString tr(const char* german);

} // namespace OwnText
