#pragma once

#include <QString>

// One-time conversion of the older 16-byte draw file "Zahlen.dat" into "Zahlen08.dat" in `home`
// (which ends with a separator). Does nothing when "Zahlen08.dat" exists or "Zahlen.dat" does not.
// The new file appears complete or not at all; "Zahlen.dat" is never changed.
// Returns whether a conversion took place; throws IoError when one fails.
bool convertLegacyDrawFile(const QString& home);
