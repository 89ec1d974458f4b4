#include "app/message_catalogue.h"

#include <QtTest>

class TestMessageCatalogue : public QObject {
    Q_OBJECT

private slots:
    void designTexts_data();
    void designTexts();
    void hasFiftySixEntries();
    void trailingBlankIsKept();
    void shorterListGivesEmptyTexts();
};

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
    QCOMPARE(MessageCatalogue().text(entry), text);
}

void TestMessageCatalogue::hasFiftySixEntries() {
    const MessageCatalogue catalogue;
    QCOMPARE(catalogue.entries().size(), MessageCatalogue::EntryCount);
    for (int n = 0; n < MessageCatalogue::EntryCount; ++n)
        QVERIFY2(!catalogue.text(n).isEmpty(), qPrintable(QString::number(n)));
}

void TestMessageCatalogue::trailingBlankIsKept() {
    const MessageCatalogue catalogue;
    QCOMPARE(catalogue.text(12) + ": " + "1234567", QString("Schein Nr : 1234567"));
}

void TestMessageCatalogue::shorterListGivesEmptyTexts() {
    MessageCatalogue catalogue;
    QStringList english = MessageCatalogue::designTexts().mid(0, 20);
    english[16] = "Stop";
    catalogue.replaceAll(english);
    QCOMPARE(catalogue.text(16), QString("Stop"));
    QCOMPARE(catalogue.text(19), MessageCatalogue::designTexts().at(19));
    QCOMPARE(catalogue.text(20), QString());
    QCOMPARE(catalogue.text(55), QString());
    QCOMPARE(catalogue.text(-1), QString());
}

QTEST_GUILESS_MAIN(TestMessageCatalogue)
#include "tst_message_catalogue.moc"
