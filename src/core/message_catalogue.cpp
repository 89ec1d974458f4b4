/*
 * Holds the program's run-time texts as one list addressed by position, and lets Qt's translation
 * mechanism reach the program's own texts through that same list. MessageCatalogue starts from the
 * German design texts and is replaced as a whole by a loaded language's lines.
 * CatalogueTranslator, once installed, looks a German wording up in a hash built from those lines.
 * Both take their German reference from designTexts, so its order is the contract with every
 * language file: line n of a file is entry n.
 */
#include "core/message_catalogue.h"

#include <algorithm>

// Starting from the design texts means text(n) answers in German before any language file is
// loaded.
MessageCatalogue::MessageCatalogue() : entries_(designTexts()) {
}

// Each call builds the whole list again, and entryCount calls it too.
QStringList MessageCatalogue::designTexts() {
    // Position is meaning here: inserting or removing a line moves every later entry, and each
    // language file's line n then lands on a different text. Entries 0 to 55 are read by number.
    // The program's own texts follow from FirstProgramEntry on, and the included file adds from
    // FirstOwnTextEntry on those that are read by wording. The trailing numbers are the entry
    // numbers. Entries 74 and 75 carry %1 and %2, which the code using them fills in with arg.
    return {
        QStringLiteral("Zahlenverteilung"),                                  // 0
        QStringLiteral("Ziehungen"),                                         // 1
        QStringLiteral("Quersumme"),                                         // 2
        QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?"), // 3
        QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?"),     // 4
        QStringLiteral("Tipp-Test"),                                         // 5
        QStringLiteral("Ein Treffer gefunden am :"),                         // 6
        QStringLiteral("Weiter?"),                                           // 7
        QStringLiteral("Ziehung gefunden"),                                  // 8
        QStringLiteral("Paare"),                                             // 9
        QStringLiteral("gefunden"),                                          // 10
        QStringLiteral("Dreier"),                                            // 11
        QStringLiteral("Schein Nr "),                                        // 12
        QStringLiteral("Quersummenverteilung"),                              // 13
        QStringLiteral("Quersumme"),                                         // 14
        QStringLiteral("Vierer"),                                            // 15
        QStringLiteral("Stoppen"),                                           // 16
        QStringLiteral("Berechnung der "),                                   // 17
        QStringLiteral("Paarbildung"),                                       // 18
        QStringLiteral("Dreiergruppenbildung"),                              // 19
        QStringLiteral("Vierergruppenbildung"),                              // 20
        QStringLiteral("aussehenden Zahlen"),                                // 21
        QStringLiteral("benachbarten Zahlen der letzten Ziehung"),           // 22
        QStringLiteral("Beginn der Tippberechnung"),                         // 23
        QStringLiteral("Tipp"),                                              // 24
        QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"),  // 25
        QStringLiteral("Tipps wurden neu berechnet"),                        // 26
        QStringLiteral("Ziehungsdaten"),                                     // 27
        QStringLiteral(
            "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"), // 28
        QStringLiteral("Zahlenverteilung des Tippes"),                                         // 29
        QStringLiteral("Ihre Glückszahl"),                                                     // 30
        QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"),             // 31
        QStringLiteral("Ihre Glückzahl ist jetzt die "),                                       // 32
        QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."),                      // 33
        QStringLiteral("Fehler bei Eingabe der Zufallszahl"),                                  // 34
        QStringLiteral("Zahlen"),                                                              // 35
        QStringLiteral("Zahlen für Berechnung wählen"),                                        // 36
        QStringLiteral("Lottoschein Online Abgabe"),                                           // 37
        QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?"),                   // 38
        QStringLiteral("Ziehungsergebnis vergleichen"),                                        // 39
        QStringLiteral("Treffer von Ziehungen in der Datenbank"),                              // 40
        QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"),             // 41
        QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"),         // 42
        QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"),     // 43
        QStringLiteral("Anzahl der Primzahlen pro Tipp bei"),                                  // 44
        QStringLiteral("waren Primzahlen"),                                                    // 45
        QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei"),                            // 46
        QStringLiteral("waren Ungerade"),                                                      // 47
        QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei"),                              // 48
        QStringLiteral("waren Gerade"),                                                        // 49
        QStringLiteral("Sollen alle Tipps gelöscht werden??"),                                 // 50
        QStringLiteral("Alle Tipps löschen?"),                                                 // 51
        QStringLiteral("Superzahl"),                                                           // 52
        QStringLiteral("Losnummer"),                                                           // 53
        QStringLiteral("Scheinnummer?"),                                                       // 54
        QStringLiteral("die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
                       "Zugriffsrechte des Programmes oder starten Sie als Administrator"), // 55
        // The program's own texts after the design's: the names of the steps that can be undone, and
        // what the user reads about them.
        QStringLiteral("Tipps berechnen"),     // 56
        QStringLiteral("Tippdatei laden"),     // 57
        QStringLiteral("Alle Tipps löschen"),  // 58
        QStringLiteral("Tipp bearbeiten"),     // 59
        QStringLiteral("Eingabe"),             // 60
        QStringLiteral("Historische Analyse"), // 61
        QStringLiteral("Losnummer eingeben"),  // 62
        QStringLiteral("Die Analyse hat die Tipps ersetzt. Bearbeiten → Rückgängig (Strg+Z) holt Ihre "
                       "Tipps zurück."),                                       // 63
        QStringLiteral("Berechnung abgebrochen: die Tipps sind unverändert."), // 64
        QStringLiteral("Sollen die gefundenen Tipps trotzdem übernommen werden? Mit \"Nein\" bleiben die "
                       "Tipps von vorher."),                    // 65
        QStringLiteral("Die Tipps von vorher sind geblieben."), // 66
        QStringLiteral("Das Teilergebnis wurde übernommen; Bearbeiten → Rückgängig (Strg+Z) holt die "
                       "Tipps von vorher zurück."),         // 67
        QStringLiteral("Kein gültiges Datum (TT.MM.JJJJ)"), // 68
        QStringLiteral("Kein Schlüsselbund des Desktops erreichbar: das Kennwort wird in der nur für Sie "
                       "lesbaren Einstellungsdatei gespeichert."),                                     // 69
        QStringLiteral("Für diesen Tag ist schon eine Ziehung gespeichert. Soll sie ersetzt werden?"), // 70
        QStringLiteral("Ziehung ersetzen?"),                                                           // 71
        QStringLiteral("Das Kennwort wurde nicht gespeichert: der Schlüsselbund des Desktops hat es "
                       "abgelehnt."),                                                                // 72
        QStringLiteral("Archiv importieren"),                                                        // 73
        QStringLiteral("Ziehungen seit dem %1 fehlen (%2 Ziehungstage) – Aktualisieren mit Strg+A"), // 74
        QStringLiteral("%1 Ziehungstage fehlen"),                                                    // 75
        QStringLiteral("Öffentliches Archiv"),                                                       // 76
        QStringLiteral("Update-Server"),                                                             // 77
    // From here on the program's own texts by their wording (OwnText::tr).
#include "core/own_texts.inc"
    };
}

// A negative or too-large index gives an empty string instead of failing, so after replaceAll with
// a shorter list the missing entries read as empty.
QString MessageCatalogue::text(int n) const {
    return n >= 0 && n < entries_.size() ? entries_.at(n) : QString();
}

// The lines are taken as they come, with no check of their count or content.
void MessageCatalogue::replaceAll(const QStringList& lines) {
    entries_ = lines;
}

// The lookup is rebuilt from scratch, so loading a second language drops every translation of the
// first.
void CatalogueTranslator::load(const QStringList& entries) {
    translations_.clear();
    // The German wording comes from designTexts, so the keys stay German whatever language a
    // MessageCatalogue holds at the moment.
    const QStringList german = MessageCatalogue::designTexts();
    // Starting at FirstProgramEntry leaves entries 0 to 55 out, since they are read by number,
    // never by wording. The bound is the shorter of the two lists, so a file with fewer lines
    // leaves the later own texts German.
    for (int i = MessageCatalogue::FirstProgramEntry; i < std::min(german.size(), entries.size()); ++i) {
        // An empty line, or one equal to the German, adds nothing, so such texts keep their source
        // wording. QHash::insert replaces an existing key, so two entries with the same German
        // wording end with the later line's translation. For example, entry 60 "Eingabe" with the
        // line "Input" maps "Eingabe" to "Input".
        if (!entries[i].isEmpty() && entries[i] != german[i])
            translations_.insert(german[i], entries[i]);
    }
}

QString CatalogueTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // Only the context the program's own texts use is answered. Other contexts get an empty
    // string, which Qt takes as no translation, so other translators installed in the application
    // can still answer them.
    if (qstrcmp(context, "Quintora") != 0)
        return QString();
    // sourceText is decoded as UTF-8 because the German wordings contain umlauts. A wording
    // without an entry gives an empty QString from value(), and the German source text is then
    // kept.
    return translations_.value(QString::fromUtf8(sourceText));
}
