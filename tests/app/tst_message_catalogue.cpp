/*
 * Checks the message catalogue against its built-in design texts, and checks how the program's own
 * texts are translated. Most tests build a fresh MessageCatalogue and read it by entry number
 * through text(). replaceAll puts in a shorter list. A CatalogueTranslator installed on
 * QCoreApplication makes OwnText::tr return the loaded line for the entry whose German design text
 * matches, until it is removed again. The last test scans the source tree for OwnText::tr calls
 * and requires every literal to be one of the catalogue entries from FirstOwnTextEntry on.
 */
#include "core/message_catalogue.h"
#include "platform/own_text.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <QtTest>

class TestMessageCatalogue : public QObject {
    Q_OBJECT

private slots:
    void designTexts_data();
    void designTexts();
    void hasFiftySixEntries();
    void trailingBlankIsKept();
    void shorterListGivesEmptyTexts();
    void ownTextsFollowTheLoadedCatalogue();
    void everyOwnTextIsInTheCatalogue();
};

// Each row pairs an entry number with the exact text a default-built catalogue must give. Blanks
// and spelling count character by character, so entry 17 keeps its trailing blank and entry 55 is
// the two adjoining literals joined into one string.
void TestMessageCatalogue::designTexts_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Zahlenverteilung";
    QTest::newRow("2 and 14 alike") << 14 << "Quersumme";
    QTest::newRow("4") << 4 << "Bei wievielen Zahlen Übereinstellung stoppen?";
    QTest::newRow("16") << 16 << "Stoppen";
    QTest::newRow("17") << 17 << "Berechnung der ";
    QTest::newRow("25") << 25 << "Ändern Sie die Parameter um 12 Tipps zuberechnen";
    QTest::newRow("26") << 26 << "Tipps wurden neu berechnet";
    QTest::newRow("28") << 28
                        << "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?";
    QTest::newRow("36") << 36 << "Zahlen für Berechnung wählen";
    QTest::newRow("51") << 51 << "Alle Tipps löschen?";
    QTest::newRow("54") << 54 << "Scheinnummer?";
    QTest::newRow("55") << 55
                        << "die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
                           "Zugriffsrechte des Programmes oder starten Sie als Administrator";
}

void TestMessageCatalogue::designTexts() {
    QFETCH(int, entry);
    QFETCH(QString, text);
    // A fresh catalogue for each row, so rows share no state and each sees only the built-in
    // texts.
    QCOMPARE(MessageCatalogue().text(entry), text);
}

void TestMessageCatalogue::hasFiftySixEntries() {
    const MessageCatalogue catalogue;
    // The list holds exactly entryCount() lines and none of them is empty; QVERIFY2 stops at the
    // first empty one and names its entry number.
    QCOMPARE(catalogue.entries().size(), MessageCatalogue::entryCount());
    for (int n = 0; n < MessageCatalogue::entryCount(); ++n)
        QVERIFY2(!catalogue.text(n).isEmpty(), qPrintable(QString::number(n)));
}

void TestMessageCatalogue::trailingBlankIsKept() {
    const MessageCatalogue catalogue;
    // Entry 12 must be "Schein Nr " with its blank: joined with ": " and "1234567" it gives
    // "Schein Nr : 1234567", the same form the window's Losnummer label is expected to show.
    QCOMPARE(catalogue.text(12) + ": " + "1234567", QString("Schein Nr : 1234567"));
}

void TestMessageCatalogue::shorterListGivesEmptyTexts() {
    MessageCatalogue catalogue;
    // Twenty lines, entries 0 to 19, with entry 16 changed. After replaceAll, 16 gives the new
    // line and 19 the copied design text. Entries 20, 55 and -1 give an empty string rather than
    // falling back to German.
    QStringList english = MessageCatalogue::designTexts().mid(0, 20);
    english[16] = "Stop";
    catalogue.replaceAll(english);
    QCOMPARE(catalogue.text(16), QString("Stop"));
    QCOMPARE(catalogue.text(19), MessageCatalogue::designTexts().at(19));
    QCOMPARE(catalogue.text(20), QString());
    QCOMPARE(catalogue.text(55), QString());
    QCOMPARE(catalogue.text(-1), QString());
}

// The program's own texts, composed in German, read the loaded catalogue's line of the same entry;
// without a loaded language (the command-line companion) and for texts it lacks they stay German.
void TestMessageCatalogue::ownTextsFollowTheLoadedCatalogue() {
    const QStringList german = MessageCatalogue::designTexts();
    // The entry is looked up by its German text rather than by a fixed number, and it has to lie
    // in the own-text part that starts at FirstOwnTextEntry.
    const int entry = german.indexOf("Die Datei \"%1\" gibt es nicht.");
    QVERIFY(entry >= MessageCatalogue::FirstOwnTextEntry);
    // With no translator installed, tr returns the German text unchanged.
    QCOMPARE(OwnText::tr("Die Datei \"%1\" gibt es nicht."), german[entry]);

    // A full copy of the German list keeps every entry number aligned; only the two lines changed
    // below differ from it.
    QStringList english = german;
    english[entry] = "The file \"%1\" does not exist.";
    english[german.indexOf("Tipp %1 bearbeiten")] = QString(); // an empty line keeps the German
    CatalogueTranslator translator;
    translator.load(english);
    // From here on OwnText::tr goes through the catalogue: a German text is matched to its entry,
    // and that entry's line from the loaded list is returned.
    QCoreApplication::installTranslator(&translator);
    // arg is applied to the returned line, so the %1 placeholder has to survive translation for
    // "a.qtf" to land inside the English sentence.
    QCOMPARE(OwnText::tr("Die Datei \"%1\" gibt es nicht.").arg("a.qtf"),
             QString("The file \"a.qtf\" does not exist."));
    QCOMPARE(OwnText::tr("Tipp %1 bearbeiten"), QString("Tipp %1 bearbeiten"));
    // A text with no entry at all passes through unchanged.
    QCOMPARE(OwnText::tr("ein Text, den der Katalog nicht kennt"),
             QString("ein Text, den der Katalog nicht kennt"));
    QCoreApplication::removeTranslator(&translator);
    // Once the translator is removed, the German text comes back.
    QCOMPARE(OwnText::tr("Die Datei \"%1\" gibt es nicht."), german[entry]);
}

// A text added to the code without its catalogue entry (scripts/own-texts.py writes them) would stay
// German in every language: each OwnText::tr in the sources is an entry.
void TestMessageCatalogue::everyOwnTextIsInTheCatalogue() {
    // Only entries from FirstOwnTextEntry on count, so a literal equal to an earlier design text
    // still ends up in the missing list.
    const QStringList catalogue = MessageCatalogue::designTexts().mid(MessageCatalogue::FirstOwnTextEntry);
    // Matches OwnText::tr( followed by one or more adjacent string literals and the closing
    // parenthesis. For example, tr("a" "b") captures both quoted pieces. A call whose argument is
    // a variable, or that has a second argument, is not matched.
    static const QRegularExpression call(
        QStringLiteral(R"re(OwnText::tr\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re"));
    // Captures the content of each literal without its quotes; escaped characters are kept as
    // written until the unescaping below.
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList missing;
    int found = 0;
    // QUINTORA_SOURCE_DIR is joined to "/src" by literal concatenation; every .cpp and .h file in
    // every subdirectory is read.
    QDirIterator files(QUINTORA_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(file.readAll());
        for (auto calls = call.globalMatch(source); calls.hasNext();) {
            QString text;
            // Adjacent literals are concatenated the way the compiler joins them, so a text split
            // over several source lines compares as one string.
            for (auto pieces = piece.globalMatch(calls.next().captured(1)); pieces.hasNext();)
                text += pieces.next().captured(1);
            // Only escaped quotes and backslashes are undone; any other escape sequence stays as
            // written and would not match a catalogue line.
            text.replace("\\\"", "\"").replace("\\\\", "\\");
            ++found;
            // A miss is recorded with the file's bare name and the joined text, and the scan goes
            // on, so a single failure lists every missing text.
            if (!catalogue.contains(text))
                missing << QFileInfo(file.fileName()).fileName() + ": " + text;
        }
    }
    // At least as many calls as own-text entries must be found, so a pattern that matched nothing
    // cannot pass with an empty missing list.
    QVERIFY(found >= catalogue.size());
    if (!missing.isEmpty())
        QFAIL(qPrintable("not in the catalogue (run scripts/own-texts.py):\n" + missing.join('\n')));
}

QTEST_GUILESS_MAIN(TestMessageCatalogue)
#include "tst_message_catalogue.moc"
