/*
 * Moves the control settings between the persistent settings store and ControlSettings. Loading
 * runs group by group through guarded, and each read goes through readValue, which picks the
 * store's reader by the type ControlSettings declares for the name; a WrongType thrown in a group
 * ends that group only. After the reads come fixed corrections in a fixed order. Writing uses the
 * same type dispatch over a different list of names: the edits that feed an up-down or a price are
 * not written themselves, and their values go out as UpDown n and the two price names.
 */
#include "core/stored_settings.h"

#include <functional>

namespace {

// Reads one value of its declared type into `values` when the store has it; throws WrongType.
void readValue(const SettingsStore& store, ControlSettings& values, const QString& name) {
    if (!store.exists(name))
        return;
    switch (values.type(name)) {
    case ControlSettings::Type::Bool:
        values.setBool(name, store.readBool(name));
        break;
    case ControlSettings::Type::Integer:
        values.setInteger(name, store.readInteger(name));
        break;
    case ControlSettings::Type::Date:
        // A stored date before the first draw date is raised to it, so no date value loaded here
        // starts earlier.
        values.setDate(name, std::max(store.readDate(name), ControlSettings::firstDrawDate()));
        break;
    case ControlSettings::Type::String:
        values.setText(name, store.readString(name));
        break;
    case ControlSettings::Type::Binary:
        values.setBinary(name, store.readBinary(name));
        break;
    }
}

// A group of reads: the first value of a wrong type ends it.
void guarded(const std::function<void()>& group) {
    try {
        group();
    } catch (const SettingsStore::WrongType&) {
        return; // the rest of the group keeps the values it had
    }
}

// numbered("UpDown", 7) gives "UpDown7", and numbered("Edit", 5, "F8") gives "Edit5F8".
QString numbered(const char* prefix, int n, const char* suffix = "") {
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

// "Edit1" to "Edit107" name edit controls: the tip cells, the fee edits and the edits of the up-downs.
void readEdit(const SettingsStore& store, ControlSettings& values, int n) {
    const QString name = numbered("Edit", n);
    if (!store.exists(name))
        return;
    const QString text = store.readString(name);
    // Tip cells keep their text as stored, with no check of its content.
    if (ControlSettings::isTipCell(n)) {
        values.setText(name, text);
        return;
    }
    // Edits 81 and 82 land under the names ZWEIPREIS and EINPREIS, the names writeStoredSettings
    // stores them under.
    if (n == 81 || n == 82) {
        values.setText(n == 81 ? QStringLiteral("ZWEIPREIS") : QStringLiteral("EINPREIS"), text);
        return;
    }
    // The edit of an up-down: a number moves the up-down (within its range), anything else is ignored.
    static const int upDownOfEdit[][2] = {{37, 1},  {38, 2},  {39, 3},  {40, 4},  {41, 5},  {42, 6},
                                          {55, 7},  {80, 8},  {88, 9},  {83, 10}, {84, 11}, {85, 12},
                                          {86, 13}, {87, 14}, {89, 15}, {90, 16}, {91, 17}, {92, 18},
                                          {93, 19}, {94, 20}, {95, 21}};
    // Each pair is an edit number and an up-down number: the text " 12 " in Edit38 sets UpDown2 to
    // 12, while "abc" changes nothing. An edit found neither here nor among the tip cells and the
    // two prices is read and dropped.
    for (const auto& [edit, upDown] : upDownOfEdit) {
        bool ok = false;
        const int position = text.trimmed().toInt(&ok);
        if (edit == n && ok)
            values.setInteger(numbered("UpDown", upDown), position);
    }
}

} // namespace

void loadStoredSettings(const SettingsStore& store, ControlSettings& values, const QDate& today) {
    const auto read = [&](const QString& name) { readValue(store, values, name); };

    // "NeuerSchein": an integer, or else a bool (true gives 1).
    guarded([&] { read(QStringLiteral("NeuerSchein")); });

    // If a wrong type ends this group early, the weekday rule and the TippTop and TippLeft
    // defaults below are skipped as well, since they sit inside the group.
    guarded([&] {
        for (int n = 1; n <= 17; ++n)
            read(numbered("Chekcbox", n));
        if (!values.checkBox(16) && !values.checkBox(17)) {
            values.setBool(QStringLiteral("Chekcbox16"), true);
            values.setBool(QStringLiteral("Chekcbox17"), true);
        }
        for (int n = 18; n <= 35; ++n) {
            if (n != 21)
                read(numbered("Chekcbox", n));
        }
        for (const char* name : {"Spiel77Ja", "Super6Ja", "GlueckJa", "Land", "height", "width"})
            read(QString::fromLatin1(name));
        // The defaults are set before the reads, so a stored position overrides them and a missing
        // one leaves 39 and 47.
        values.setInteger(QStringLiteral("TippTop"), 39);
        values.setInteger(QStringLiteral("TippLeft"), 47);
        read(QStringLiteral("TippTop"));
        read(QStringLiteral("TippLeft"));
    });
    // The window is never smaller than designed, stored or not.
    values.setInteger(QStringLiteral("height"),
                      std::max(values.integer(QStringLiteral("height")), ControlSettings::DesignHeight));
    // Like the height above, this sits outside any group, so it holds even when the group above
    // ended early: a stored width below DesignWidth is raised to it.
    values.setInteger(QStringLiteral("width"),
                      std::max(values.integer(QStringLiteral("width")), ControlSettings::DesignWidth));

    guarded([&] { read(QStringLiteral("RadioGroup1")); });
    guarded([&] { read(QStringLiteral("RadioGroup2")); });

    guarded([&] {
        read(QStringLiteral("Sprache"));
        for (int n = 1; n <= 21; ++n)
            read(numbered("UpDown", n));
        // The edits are read after the up-downs, so a number in an up-down's edit overwrites the
        // UpDown value read just before.
        for (int n = 1; n <= 107; ++n)
            readEdit(store, values, n);
    });

    guarded([&] { read(QStringLiteral("Losnummer")); });

    guarded([&] {
        for (int n = 1; n <= 23; ++n)
            read(numbered("Edit", n, "F8"));
        read(QStringLiteral("RadioF8"));
        read(QStringLiteral("Drucker_Richtung"));
    });

    // The four print font values are read only as a set. DruckSchrift must exist to start, and a
    // later one that is missing throws into guarded, which keeps whatever of the set was read
    // before it.
    if (store.exists(QStringLiteral("DruckSchrift"))) {
        guarded([&] {
            for (const char* name : {"DruckSchrift", "DruckFontColor", "DruckFontSize", "DruckFontName"}) {
                if (!store.exists(QString::fromLatin1(name)))
                    throw SettingsStore::WrongType("missing print font value");
                read(QString::fromLatin1(name));
            }
        });
    }

    guarded([&] {
        read(QStringLiteral("ZWEIPREIS"));
        read(QStringLiteral("EINPREIS"));
    });

    // "Browser": a bool; a string that is not empty unchecks the box.
    try {
        // A stored bool is read normally. Any other type falls back to reading a string, where a
        // non-empty text unchecks the box and an empty one leaves it as it was.
        read(QStringLiteral("Browser"));
    } catch (const SettingsStore::WrongType&) {
        guarded([&] {
            if (!store.readString(QStringLiteral("Browser")).isEmpty())
                values.setBool(QStringLiteral("Browser"), false);
        });
    }

    guarded([&] {
        for (const char* name :
             {"URLEdit", "ProxyHostEdit", "ProxyPortEdit", "UpdateServer", "ProductServer"})
            read(QString::fromLatin1(name));
    });
    // The draw source: an installation from before it existed keeps asking an update server of its own.
    guarded([&] { read(QStringLiteral("ArchiveUrl")); });
    // If no source is stored, an update server that differs from the one a fresh ControlSettings
    // holds makes the server the source; otherwise the current value stands.
    guarded([&] {
        if (store.exists(QStringLiteral("Ziehungsquelle")))
            read(QStringLiteral("Ziehungsquelle"));
        else if (values.text(QStringLiteral("UpdateServer")) !=
                 ControlSettings().text(QStringLiteral("UpdateServer")))
            values.setInteger(QStringLiteral("Ziehungsquelle"), ControlSettings::DrawSourceServer);
    });
    // Any value other than the two known sources, stored or not, becomes the archive.
    if (const int source = values.integer(QStringLiteral("Ziehungsquelle"));
        source != ControlSettings::DrawSourceArchive && source != ControlSettings::DrawSourceServer)
        values.setInteger(QStringLiteral("Ziehungsquelle"), ControlSettings::DrawSourceArchive);

    try {
        // A DateTimePicker2 of the wrong type does more than end a group: it is reset to the first
        // draw date.
        read(QStringLiteral("DateTimePicker2"));
    } catch (const SettingsStore::WrongType&) {
        values.setDate(QStringLiteral("DateTimePicker2"), ControlSettings::firstDrawDate());
    }
    // applyLoadingRules runs only after every read, so its rules see the final loaded values.
    values.applyLoadingRules(today);
    // An empty proxy host overrides any stored port with 80.
    if (values.text(QStringLiteral("ProxyHostEdit")).isEmpty())
        values.setText(QStringLiteral("ProxyPortEdit"), QStringLiteral("80"));
}

// Every value is written unconditionally, defaults included, under the names the loader reads. The
// only exception is the edits outside the tip cells, whose content goes out as the UpDown values
// and the two prices.
void writeStoredSettings(SettingsStore& store, const ControlSettings& values, bool normalWindowState) {
    const auto write = [&](const QString& name) {
        switch (values.type(name)) {
        case ControlSettings::Type::Bool:
            store.writeBool(name, values.boolean(name));
            break;
        case ControlSettings::Type::Integer:
            store.writeInteger(name, values.integer(name));
            break;
        case ControlSettings::Type::Date:
            store.writeDate(name, values.date(name));
            break;
        case ControlSettings::Type::String:
            store.writeString(name, values.text(name));
            break;
        case ControlSettings::Type::Binary:
            store.writeBinary(name, values.binary(name));
            break;
        }
    };
    write(QStringLiteral("NeuerSchein"));
    write(QStringLiteral("Losnummer"));
    // Box 21 is left out here, as it is when loading.
    for (int n = 1; n <= 35; ++n) {
        if (n != 21)
            write(numbered("Chekcbox", n));
    }
    // Only a normal window's size is stored, so a window in any other state leaves the last normal
    // size in the store.
    if (normalWindowState) {
        write(QStringLiteral("height"));
        write(QStringLiteral("width"));
    }
    for (const char* name : {"Sprache", "TippTop", "TippLeft", "RadioGroup1", "RadioGroup2"})
        write(QString::fromLatin1(name));
    for (int n = 1; n <= 21; ++n)
        write(numbered("UpDown", n));
    for (int n = 1; n <= 107; ++n) {
        if (ControlSettings::isTipCell(n))
            write(numbered("Edit", n));
    }
    for (const char* name : {"ZWEIPREIS", "EINPREIS", "Browser", "URLEdit", "ProxyHostEdit", "ProxyPortEdit",
                             "UpdateServer", "ProductServer", "Ziehungsquelle", "ArchiveUrl",
                             "DateTimePicker2", "Land", "Spiel77Ja", "Super6Ja", "GlueckJa"})
        write(QString::fromLatin1(name));
    for (int n = 1; n <= 23; ++n)
        write(numbered("Edit", n, "F8"));
    for (const char* name : {"RadioF8", "DruckSchrift", "DruckFontColor", "DruckFontSize", "DruckFontName"})
        write(QString::fromLatin1(name));
}
