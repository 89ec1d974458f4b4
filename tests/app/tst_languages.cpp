// The interface languages: the loader's rules on small files of the test's own, and the language
// files shipped in data/land: complete, and every text fits its control.
// QUINTORA_LANGUAGE=code limits the shipped-file checks to one language (for translators);
// QUINTORA_WRITE_LANGUAGE_EXPORT=DIR writes the program's export ("bezeich.txt" and its ".trans" lines).
#include "core/language_files.h"
#include "platform/text_file.h"
#include "support/layout_checks.h"
#include "support/main_window.h"
#include "support/synthetic_history.h"
#include "ui/form1.h"
#include "ui/tform3.h"
#include "ui/tform5.h"
#include "ui/tform6.h"
#include "ui/tform8.h"
#include "ui/tqcsform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// QUINTORA_SOURCE_DIR is a string macro joined with the literal, so the shipped files are read
// from the source tree.
const QString shippedDirectory = QStringLiteral(QUINTORA_SOURCE_DIR "/data/land/");

// Gives the codes of all languages, or just the one named by QUINTORA_LANGUAGE. A code matching no
// language gives an empty list, and the per-language checks then run for none.
QStringList shippedCodes() {
    const QString only = qEnvironmentVariable("QUINTORA_LANGUAGE");
    QStringList codes;
    for (const Languages::Language& language : Languages::all()) {
        if (only.isEmpty() || only == QLatin1String(language.code))
            codes << QString::fromLatin1(language.code);
    }
    return codes;
}

// A window on an empty program directory whose "land" holds the given files (name -> lines).
struct LanguageWindow : MainWindow {
    // Builds the base fixture with today set to 12 December 2026 and the optional draws, then
    // writes each given file under "land" with TextFile::write. The tests choose a language only
    // after this, so the files are already there when a language is chosen.
    explicit LanguageWindow(const std::map<QString, QStringList>& files = {},
                            const std::optional<std::vector<DrawRecord>>& draws = std::nullopt)
        : MainWindow(QDate(2026, 12, 12), draws) {
        QDir(dir.path()).mkpath("land");
        for (const auto& [name, lines] : files)
            TextFile::write(dir.filePath("land/" + name), lines);
    }
    // Each old copy is removed first because QFile::copy does not overwrite an existing file.
    void copyShipped() {
        QDir(dir.path()).mkpath("land");
        for (const QString& name : QDir(shippedDirectory).entryList(QDir::Files)) {
            QFile::remove(dir.filePath("land/" + name));
            QFile::copy(shippedDirectory + name, dir.filePath("land/" + name));
        }
    }
    // Returns the visible text of a label, button, action or group box found by object name.
    // Anything else gives "<no name>", so a failed comparison names the object that was not found.
    QString text(const QString& name) const {
        QObject* object = form->findChild<QObject*>(name);
        if (auto* label = qobject_cast<QLabel*>(object))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            return button->text();
        if (auto* action = qobject_cast<QAction*>(object))
            return action->text();
        if (auto* group = qobject_cast<QGroupBox*>(object))
            return group->title();
        return QString("<no %1>").arg(name);
    }
};

// The texts of a window a user reads, without the design's own untranslated parts: the component list
// has no records for the hints of the calculation's spin boxes and the date fields, for the dialogs'
// titles, nor for the print layout's two choices.
QStringList translatableTextsOn(QWidget* window) {
    // textsOn yields "name:text" entries, and the part before the first colon is compared against
    // these names. The print-layout choices are dropped only on the window named TForm8.
    static const QStringList designOnly{
        "UpDown6",  "UpDown12", "UpDown13",        "UpDown14",        "UpDown17", "UpDown18", "UpDown19",
        "UpDown20", "UpDown21", "DateTimePicker1", "DateTimePicker2", "TForm3",   "TForm6",   "TQCSForm"};
    static const QStringList printLayoutChoices{"RadioGroup1Item0", "RadioGroup1Item1"};
    QStringList texts;
    for (const QString& text : textsOn(window)) {
        const QString name = text.section(QLatin1Char(':'), 0, 0);
        if (!designOnly.contains(name) &&
            !(window->objectName() == "TForm8" && printLayoutChoices.contains(name)))
            texts << text;
    }
    return texts;
}

// Five-line records.
QStringList records(const QList<QStringList>& entries) {
    QStringList lines;
    for (const QStringList& entry : entries)
        lines += entry;
    return lines;
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void menuAndCheckMarks();
    void onlyTheComponentList();
    void translationsRadioGroupsAndCatalogue();
    void searchWindowOfElevenRecords();
    void accessibleNamesFollowTheLanguage();
    void tagEightKeepsItsTexts();
    void switchingBackGivesTheDesignTexts();
    void shortFilesKeepTheDesignTexts();
    void storedLanguageAtStart();
    void exportWritesTheListAndTheTranslatorsFile();
    void shippedComponentListIsTheExport();
    void shippedFilesAreComplete();
    void shippedTextsFit();
};

void TestLanguages::menuAndCheckMarks() {
    LanguageWindow w;
    // The captions are gathered from the language menu, skipping separators and hidden items.
    const QStringList captions = [&] {
        QStringList list;
        for (QAction* item : w.child<QMenu>("SpracheLanguageLangue1")->actions())
            if (!item->isSeparator() && item->isVisible())
                list << item->text();
        return list;
    }();
    QCOMPARE(captions, QStringList({"Deutsch", "Englisch", "Französisch", "Spanisch", "Türkisch", "Russisch",
                                    "Polnisch", "Tschechisch", "Niederländisch"}));
    QVERIFY(w.child<QAction>("Deutsch1")->isChecked());
    w.child<QAction>("Russisch1")->trigger();
    QCOMPARE(w.form->shellFields().Sprache, 5);
    QVERIFY(w.child<QAction>("Russisch1")->isChecked());
    QVERIFY(!w.child<QAction>("Deutsch1")->isChecked());
    // Without any language file the design texts stay.
    QCOMPARE(w.text("BitBtn4"), QString("Tipps &berechnen"));
}

void TestLanguages::onlyTheComponentList() {
    // The list's own captions, hints and character sets; radio groups and catalogue stay.
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "BitBtn4", "Calculate &tips", "The tips", "204"},
                                               {" Form1 ", " SpeedButton11 ", "Clear", "Clear all", "x"}})},
                      {"Radio1.txt.xx", {"never read"}}});
    const QString radioBefore = w.text("RadioGroup1Item0");
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(w.text("BitBtn4"), QString("Calculate &tips"));
    QCOMPARE(w.child("BitBtn4")->toolTip(), QString("The tips"));
    // The fifth line of a record is the character set. The number 204 is stored on the control as
    // the "charSet" property.
    QCOMPARE(w.child("BitBtn4")->property("charSet").toInt(), 204);
    QCOMPARE(w.text("SpeedButton11"), QString("Clear"));                // names compared without blanks
    QCOMPARE(w.child("SpeedButton11")->property("charSet").toInt(), 0); // no number: unchanged
    QCOMPARE(w.text("RadioGroup1Item0"), radioBefore);
    // With no "meldungen" file for English, the message catalogue stays exactly the design texts.
    QCOMPARE(w.form->messages().entries(), MessageCatalogue::designTexts());
}

void TestLanguages::translationsRadioGroupsAndCatalogue() {
    // In the order of the walk: the main menu, the pages in tab order, then the dialogs.
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "Englisch1", "Englisch", "", "1"},
                                               {"Form1", "BitBtn4", "Tipps &berechnen", "Hint", "0"},
                                               {"Form1", "TabSheet4", "Datenbank", "", "0"},
                                               {"Form5", "BitBtn1", "Abbrechen", "", "0"},
                                               {"Form3", "BitBtn1", "Abbrechen", "", "0"}})},
                      {"bezeich.txt.en",
                       {"English", "", "Calculate &tips", "Calculates the tips", "Database", "The draws",
                        "Cancel", "", "Cancel", ""}},
                      {"Radio3.txt.en", {"how often", "overdue"}},
                      {"meldungen.txt.en", {"Error in line ", "Draws"}}});
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(w.text("BitBtn4"), QString("Calculate &tips"));
    QCOMPARE(w.child("BitBtn4")->toolTip(), QString("Calculates the tips"));
    auto* pages = w.child<QTabWidget>("PageControl1");
    QCOMPARE(pages->tabText(pages->indexOf(w.child("TabSheet4"))), QString("Database"));
    QCOMPARE(w.text("Englisch1"), QString("English"));
    // form5 is built by the window and gets the texts when the language changes.
    QCOMPARE(w.form->form5().findChild<QPushButton*>("BitBtn1")->text(), QString("Cancel"));
    // A dialog made later gets its texts when it is made.
    TForm3 entry;
    // A dialog's records are matched by the owner name passed here, "Form3".
    w.form->applyLanguageTo(&entry, "Form3");
    QCOMPARE(entry.findChild<QPushButton*>("BitBtn1")->text(), QString("Cancel"));
    // "Radio3" sets both digit pages' groups.
    QCOMPARE(w.text("RadioGroup3Item0"), QString("how often"));
    QCOMPARE(w.text("RadioGroup4Item1"), QString("overdue"));
    // The catalogue as a whole: the file's entries, the rest as designed.
    QCOMPARE(w.form->messages().text(1), QString("Draws"));
    QCOMPARE(w.form->messages().text(16), MessageCatalogue::designTexts().at(16));
    // The second line of Memo2 mirrors catalogue entry 1.
    QCOMPARE(w.child<QPlainTextEdit>("Memo2")->toPlainText().section('\n', 1, 1), QString("Draws"));
    // The ticket label the program composes from the catalogue follows it.
    LanguageWindow v({{"bezeich.txt", records({{"Form1", "Englisch1", "Englisch", "", "1"}})},
                      {"meldungen.txt.en", QStringList(54, "x") << "Ticket number?"}});
    QCOMPARE(v.text("Losnummer"), QString("Scheinnummer?"));
    v.child<QAction>("Englisch1")->trigger();
    QCOMPARE(v.text("Losnummer"), QString("Ticket number?"));
}

void TestLanguages::searchWindowOfElevenRecords() {
    // The main window's components in their order, as the export writes them.
    LanguageWindow w;
    // The export's component list is made of five-line records, and parseComponentList turns it
    // back into records.
    const QStringList list = w.form->exportLanguage().componentList;
    const std::vector<Languages::ComponentRecord> all = Languages::parseComponentList(list);
    const auto indexOf = [&](const QString& name) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].owner == "Form1" && all[i].name == name)
                return int(i);
        return -1;
    };
    const int datenbank = indexOf("TabSheet4"), button = indexOf("BitBtn1");
    // The test relies on the button's record coming after the page's in the export.
    QVERIFY(datenbank >= 0 && button > datenbank);
    // Between the two records a run of foreign records: the button's record is 10 records after the
    // page's (found), or 11 (not found).
    for (const int gap : {9, 10}) {
        // Each shortened list is the page's own record, then gap records of an unrelated owner,
        // then the button's record. The list is written without any ".en" file, so the caption in
        // the list itself is the one applied.
        std::vector<Languages::ComponentRecord> shortened{all[std::size_t(datenbank)]};
        for (int i = 0; i < gap; ++i)
            shortened.push_back({"Form9", QString("Other%1").arg(i), "x", "", "0"});
        shortened.push_back({"Form1", "BitBtn1", "Update the draws", "", "0"});
        LanguageWindow v({{"bezeich.txt", Languages::componentListLines(shortened)}});
        v.child<QAction>("Englisch1")->trigger();
        QCOMPARE(v.text("BitBtn1"),
                 gap == 9 ? QString("Update the draws") : QString("&Datenbank aktualisieren"));
    }
}

void TestLanguages::accessibleNamesFollowTheLanguage() {
    // The records tie SpeedButton26's hint and ProxyHostLabel's caption to the English lines, two
    // per record.
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "SpeedButton26", "", "Verteilung", "0"},
                                               {"Form1", "ProxyHostLabel", "Proxy-Server:", "", "0"}})},
                      {"bezeich.txt.en", {"", "Distribution of the drawn numbers", "Proxy server:", ""}}});
    // The edit's accessible name is its label's caption without the trailing colon, and it follows
    // the label when the language changes and changes back.
    QCOMPARE(w.child("ProxyHostEdit")->accessibleName(), QString("Proxy-Server"));
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(w.child("ProxyHostEdit")->accessibleName(), QString("Proxy server"));
    QCOMPARE(w.child("SpeedButton26")->accessibleDescription(), QString("Distribution of the drawn numbers"));
    w.child<QAction>("Deutsch1")->trigger();
    QCOMPARE(w.child("ProxyHostEdit")->accessibleName(), QString("Proxy-Server"));
}

void TestLanguages::tagEightKeepsItsTexts() {
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "Label28", "Tip 1", "", "0"},
                                               {"Form1", "Label35", "DRAW", "", "0"},
                                               {"Form1", "Edit1", "", "cell", "0"}})}});
    const QString drawText = w.text("Label35");
    // Label35 carries the KeepsItsTexts tag, so its record is skipped. Label28's record is
    // applied, and Edit1's hint "cell" does not reach the tip cell.
    QCOMPARE(w.child("Label35")->property("tag").toInt(), TForm1::KeepsItsTexts);
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(w.text("Label28"), QString("Tip 1"));
    QCOMPARE(w.text("Label35"), drawText);
    QVERIFY(w.form->tipCell(1, 1)->toolTip() != "cell");
}

void TestLanguages::switchingBackGivesTheDesignTexts() {
    // English changes the button and the tab, French only the button: after de -> en -> fr -> de all is
    // as designed, even with no "de" files at all.
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "BitBtn4", "Tipps &berechnen", "", "0"},
                                               {"Form1", "TabSheet4", "Datenbank", "", "0"}})},
                      {"bezeich.txt.en", {"Calculate &tips", "", "Database", ""}},
                      {"bezeich.txt.fr", {"Calculer les &grilles", ""}},
                      {"Radio3.txt.en", {"how often", "overdue"}},
                      {"meldungen.txt.en", {"x", "Draws"}}});
    auto* pages = w.child<QTabWidget>("PageControl1");
    // The tab is looked up by widget each time, so the check does not depend on its index.
    const auto tab = [&] { return pages->tabText(pages->indexOf(w.child("TabSheet4"))); };
    const QString radio = w.text("RadioGroup3Item0");
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(tab(), QString("Database"));
    w.child<QAction>("Franzsisch1")->trigger();
    QCOMPARE(w.text("BitBtn4"), QString("Calculer les &grilles"));
    QCOMPARE(tab(), QString("Datenbank")); // not the English text of the language before
    // French has no Radio3 or meldungen file, so the radio texts and catalogue entry 1 return to
    // the design, not the English values set before.
    QCOMPARE(w.text("RadioGroup3Item0"), radio);
    QCOMPARE(w.form->messages().text(1), QString("Ziehungen"));
    w.child<QAction>("Deutsch1")->trigger();
    QCOMPARE(w.text("BitBtn4"), QString("Tipps &berechnen"));
    QCOMPARE(w.form->messages().entries(), MessageCatalogue::designTexts());
}

void TestLanguages::shortFilesKeepTheDesignTexts() {
    // Two records need four lines, but the English file has three. The first record, whose two
    // lines are there, is applied. The second lacks its hint line and keeps the design caption
    // "Löschen".
    LanguageWindow w({{"bezeich.txt", records({{"Form1", "BitBtn4", "Tipps &berechnen", "", "0"},
                                               {"Form1", "SpeedButton11", "Löschen", "", "0"}})},
                      {"bezeich.txt.en", {"Calculate &tips", "", "Clear"}}, // the last hint line is missing
                      {"meldungen.txt.en", {"only entry 0"}}});
    w.child<QAction>("Englisch1")->trigger();
    QCOMPARE(w.text("BitBtn4"), QString("Calculate &tips"));
    QCOMPARE(w.text("SpeedButton11"), QString("Löschen"));
    // A one-entry catalogue file replaces entry 0 only. Every other entry keeps its design text,
    // and the count stays entryCount().
    QCOMPARE(w.form->messages().text(0), QString("only entry 0"));
    QCOMPARE(w.form->messages().text(55), MessageCatalogue::designTexts().at(55));
    QCOMPARE(w.form->messages().entries().size(), MessageCatalogue::entryCount());
}

void TestLanguages::storedLanguageAtStart() {
    {
        LanguageWindow w({{"bezeich.txt", records({{"Form1", "BitBtn4", "Tipps &berechnen", "", "0"}})},
                          {"bezeich.txt.nl", {"Tips &berekenen", ""}}});
        w.child<QAction>("Niederlndisch1")->trigger();
        w.form->close(); // stores "Sprache" in the window's own settings store
        // The next start in the same program directory, with the same store.
        ScriptedDesktop desktop;
        // A second window built directly on the same directory reads the stored choice at start,
        // applies the Dutch file and checks the matching menu item.
        TForm1 again(desktop, w.dir.filePath("quintora"), {});
        again.show();
        QCoreApplication::processEvents();
        QCOMPARE(again.shellFields().Sprache, 6);
        QCOMPARE(again.findChild<QPushButton*>("BitBtn4")->text(), QString("Tips &berekenen"));
        QVERIFY(again.findChild<QAction*>("Niederlndisch1")->isChecked());
        again.close();
    }
}

void TestLanguages::exportWritesTheListAndTheTranslatorsFile() {
    LanguageWindow w;
    const QString target = w.dir.filePath("export.txt");
    // The scripted desktop answers the save dialog with this path.
    w.desktop.fileNameAnswers = {target};
    w.form->Export1Click();
    const QStringList list = TextFile::read(target);
    // The exported list is five lines per record, and its first record is the update menu item.
    QCOMPARE(list.size() % 5, 0);
    QCOMPARE(list.mid(0, 5), QStringList({"Form1", "AktualisierenMenu1", "&Aktualisieren", "", "1"}));
    QFile trans(target + ".trans");
    QVERIFY(trans.open(QIODevice::ReadOnly));
    const QByteArray bytes = trans.readAll();
    QVERIFY(bytes.startsWith("\xff\xfe")); // UTF-16 little-endian with a byte-order mark
    const QStringList lines = TextFile::decode(bytes);
    // The ".trans" file holds two lines per record, caption and hint, in the same order.
    QCOMPARE(lines.size(), list.size() / 5 * 2);
    QCOMPARE(lines.mid(0, 2), QStringList({"&Aktualisieren", ""}));
    // The hidden "Export" item is not written; an edit's hint is its caption line too.
    QVERIFY(!list.contains("Export1"));
    const qsizetype edit = list.indexOf("Edit85");
    QVERIFY(edit > 0);
    // The two lines after "Edit85" are its caption and its hint, and both are equal.
    QCOMPARE(list[edit + 1], list[edit + 2]);
}

void TestLanguages::shippedComponentListIsTheExport() {
    LanguageWindow w;
    const TForm1::LanguageExport exported = w.form->exportLanguage();
    // When the variable names a directory, the export, the design catalogue and the design texts
    // of radio groups 1 to 3 are written there. Each group's items are read by index until no item
    // of that name exists.
    if (const QString target = qEnvironmentVariable("QUINTORA_WRITE_LANGUAGE_EXPORT"); !target.isEmpty()) {
        TextFile::writeKeepingEveryCharacter(target + "/bezeich.txt", exported.componentList);
        TextFile::writeKeepingEveryCharacter(target + "/bezeich.trans.txt", exported.translation);
        TextFile::write(target + "/meldungen.design.txt", MessageCatalogue::designTexts());
        for (const QString group : {"1", "2", "3"}) {
            QStringList items;
            for (int i = 0;; ++i) {
                auto* item =
                    w.form->findChild<QRadioButton*>(QString("RadioGroup%1Item%2").arg(group).arg(i));
                if (!item)
                    break;
                items << item->text();
            }
            TextFile::write(target + "/Radio" + group + ".design.txt", items);
        }
    }
    QVERIFY2(QFile::exists(shippedDirectory + "bezeich.txt"), "data/land/bezeich.txt is missing");
    // A control added without its record (and translations) is caught here.
    QCOMPARE(TextFile::read(shippedDirectory + "bezeich.txt"), exported.componentList);
}

void TestLanguages::shippedFilesAreComplete() {
    // Five lines per record in the list give the record count, and each translated bezeich file
    // needs two lines per record.
    const int records = int(TextFile::read(shippedDirectory + "bezeich.txt").size() / 5);
    QStringList problems;
    const auto expectLines = [&](const QString& name, int count) {
        const QString path = shippedDirectory + name;
        // Wrapping the append in void() lets this one statement both record the problem and return
        // from the void lambda.
        if (!QFile::exists(path))
            return void(problems << name + " is missing");
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // These three bytes are the UTF-8 byte-order mark.
        if (!file.readAll().startsWith("\xef\xbb\xbf"))
            problems << name + " is not UTF-8 with a byte-order mark";
        const QStringList lines = TextFile::read(path);
        if (lines.size() != count)
            problems << QString("%1 has %2 lines, not %3").arg(name).arg(lines.size()).arg(count);
        for (int i = 0; i < lines.size(); ++i) {
            // U+FFFD is the replacement character a decoder puts in for bytes it could not decode.
            if (lines[i].contains(QChar(0xFFFD)))
                problems << QString("%1 line %2 holds a broken character").arg(name).arg(i + 1);
        }
    };
    for (const QString& code : shippedCodes()) {
        expectLines("bezeich.txt." + code, 2 * records);
        expectLines("meldungen.txt." + code, MessageCatalogue::entryCount());
        // The line counts are the item counts of radio groups 1, 2 and 3.
        expectLines("Radio1.txt." + code, 3);
        expectLines("Radio2.txt." + code, 5);
        expectLines("Radio3.txt." + code, 2);
    }
    // The program's own texts are translated: no line of theirs in another language reads German.
    for (const QString& code : shippedCodes()) {
        if (code == QLatin1String("de"))
            continue;
        const QStringList lines = TextFile::read(shippedDirectory + "meldungen.txt." + code);
        // Only entries from FirstProgramEntry on are checked for German words.
        for (const QString& german : germanWordsIn(lines.mid(MessageCatalogue::FirstProgramEntry)))
            problems << QString("meldungen.txt.%1 is German: %2").arg(code, german);
    }
    // The German catalogue is the program's own texts, character for character.
    const QStringList german = TextFile::read(shippedDirectory + "meldungen.txt.de");
    const QStringList design = MessageCatalogue::designTexts();
    // Only the shared length is compared here. A German file of the wrong length is already
    // reported by the line-count check when "de" is among the codes.
    for (int i = 0; i < std::min(german.size(), design.size()); ++i) {
        if (german[i] != design[i])
            problems << QString("meldungen.txt.de line %1 differs from the program's text").arg(i + 1);
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable("\n" + problems.join('\n')));
}

void TestLanguages::shippedTextsFit() {
    QStringList problems;
    for (const QString& code : shippedCodes()) {
        // Each language gets a fresh window with 60 synthetic draws, so charts and draw texts have
        // data. The shipped files are then copied into its "land".
        LanguageWindow w({}, syntheticHistory(60));
        w.copyShipped();
        int index = 0;
        // The language's index is looked up by code. It stays 0 if no language matches.
        for (const Languages::Language& language : Languages::all())
            if (code == QLatin1String(language.code))
                index = language.index;
        w.form->chooseLanguage(index);
        // Texts the program sets itself follow the language too: the draw sources.
        const QString source = w.form->findChild<QComboBox*>("Ziehungsquelle")->itemText(0);
        // The English name of the first draw source is checked directly, because the program sets
        // that text itself.
        if (code == QLatin1String("en") && source != QLatin1String("Public archive"))
            problems << QString("en: the draw source reads \"%1\"").arg(source);
        // A wide screen, half as large again as the design, and the design size (the pages scale
        // their fonts with the window).
        for (const QSize& size :
             {QSize(1920, 1200), QSize(TForm1::DesignWidth * 3 / 2, TForm1::DesignHeight * 3 / 2),
              QSize(TForm1::DesignWidth, TForm1::DesignHeight)}) {
            w.form->resize(size);
            QCoreApplication::processEvents();
            const QString factor = QString("%1x%2").arg(size.width()).arg(size.height());
            // Each page is brought to the front before its controls are checked, so their laid-out
            // sizes are current.
            for (const Page& page : pagesOf(*w.form)) {
                page.show();
                QCoreApplication::processEvents();
                for (const QString& problem : problemsOn(page.widget))
                    problems << QString("%1 %2 at %3: %4").arg(code, page.name).arg(factor).arg(problem);
                // With QUINTORA_SCREENSHOTS set, each page at each size is saved as an image.
                // Slashes in page names become underscores in the file name.
                if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty())
                    w.form->grab().save(QString("%1/%2-%3-%4.png")
                                            .arg(shots, code, QString(page.name).replace('/', '_'))
                                            .arg(factor));
            }
            // crowdedBars checks the whole window once per size, after all its pages.
            for (const QString& problem : crowdedBars(w.form.get()))
                problems << QString("%1 at %2: %3").arg(code).arg(factor).arg(problem);
        }
        // No German left behind, on any page (the first size's pass is enough: texts do not change with it).
        if (code != QLatin1String("de")) {
            for (const QString& german : germanWordsIn(translatableTextsOn(w.form.get())))
                problems << QString("%1: German: %2").arg(code, german);
        }
        // Every chart's texts whole at the design size.
        forEveryChart(*w.form, [&](QAbstractButton* button) {
            for (const QString& cut : cutChartTexts(w.form.get()))
                problems << QString("%1 after %2: %3").arg(code, button->objectName(), cut);
            if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty())
                w.form->grab().save(QString("%1/%2-chart-%3.png").arg(shots, code, button->objectName()));
        });
        // These three dialogs are made here and get their texts through applyLanguageTo. The other
        // two belong to the window and already follow the language.
        TForm3 entry;
        TForm8 positions;
        TQCSForm chooser;
        w.form->applyLanguageTo(&entry, "Form3");
        w.form->applyLanguageTo(&positions, "Form8");
        w.form->applyLanguageTo(&chooser, "QCSForm");
        TForm5& submission = w.form->form5();
        TForm6& numbers = w.form->form6();
        for (QDialog* dialog : {static_cast<QDialog*>(&submission), static_cast<QDialog*>(&entry),
                                static_cast<QDialog*>(&numbers), static_cast<QDialog*>(&positions),
                                static_cast<QDialog*>(&chooser)}) {
            // Each dialog is checked twice. The numbers dialog switches tip mode and the
            // submission dialog its hand-over layout, while the others are simply shown twice.
            for (const bool tipMode : {false, true}) {
                if (dialog == &numbers)
                    numbers.setTipMode(tipMode);
                if (dialog == &submission)
                    submission.setHandOverLayout(tipMode);
                dialog->show();
                QCoreApplication::processEvents();
                if (const QString shots = qEnvironmentVariable("QUINTORA_SCREENSHOTS"); !shots.isEmpty())
                    dialog->grab().save(QString("%1/%2-%3%4.png")
                                            .arg(shots, code, dialog->objectName(), tipMode ? "-tip" : ""));
                for (const QString& problem : problemsOn(dialog))
                    problems << QString("%1 %2: %3").arg(code, dialog->objectName(), problem);
                if (code != QLatin1String("de")) {
                    for (const QString& german : germanWordsIn(translatableTextsOn(dialog)))
                        problems << QString("%1 %2: German: %3").arg(code, dialog->objectName(), german);
                }
                dialog->hide();
            }
        }
    }
    // The same problem can be found at several sizes or passes, so repeats are removed before
    // failing.
    problems.removeDuplicates();
    if (!problems.isEmpty())
        QFAIL(qPrintable("\n" + problems.join('\n')));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
