#include "check/prize_class.h"
#include "platform/own_text.h"

#include "draws/draw_record.h"

#include <array>
#include <vector>

namespace {

struct Rule {
    int klass;
    int hits;
    bool zusatzzahl; // needs the Zusatzzahl
    bool superzahl;  // needs the Superzahl
};

struct Era {
    QDate from; // first draw day (inclusive)
    std::vector<Rule> rules;
};

// The classes as the lottery has drawn them, newest era first.
const std::array<Era, 3>& eras() {
    static const std::array<Era, 3> table = {{
        // From 04.05.2013: nine classes; the Superzahl replaces the Zusatzzahl.
        {QDate(2013, 5, 4),
         {{1, 6, false, true},
          {2, 6, false, false},
          {3, 5, false, true},
          {4, 5, false, false},
          {5, 4, false, true},
          {6, 4, false, false},
          {7, 3, false, true},
          {8, 3, false, false},
          {9, 2, false, true}}},
        // 07.12.1991 to 03.05.2013: eight classes, the Superzahl in class 1 only, the Zusatzzahl in 3, 5, 7.
        {superzahlFirstDrawn(),
         {{1, 6, false, true},
          {2, 6, false, false},
          {3, 5, true, false},
          {4, 5, false, false},
          {5, 4, true, false},
          {6, 4, false, false},
          {7, 3, true, false},
          {8, 3, false, false}}},
        // Before: only six correct numbers are established as class 1 throughout ("Um die Gewinnhäufigkeit in
        // der Klasse 1 zu erhöhen" of the Sechser, Deutscher Lotto- und Totoblock, "50 Jahre Zusatzzahl im
        // LOTTO!", 16.06.2006, isa-guide.de/isa-gaming/articles/12603.html). The same source names four
        // classes at the start, a Zusatzzahl from 17.06.1956 that made five correct numbers a class-1 win
        // only in draws without a Sechser, a class of its own for five plus Zusatzzahl from 07.10.1962, and
        // classes for three and four plus Zusatzzahl added "im Laufe der Jahre" without dates: no other
        // class of this era is given.
        {QDate(1955, 10, 9), {{1, 6, false, false}}},
    }};
    return table;
}

} // namespace

PrizeClass prizeClass(const QDate& drawDate, int hits, std::optional<bool> zusatzzahlHit,
                      std::optional<bool> superzahlHit) {
    PrizeClass result;
    const Era* era = nullptr;
    for (const Era& candidate : eras()) {
        if (drawDate >= candidate.from) {
            era = &candidate;
            break;
        }
    }
    if (!era) {
        result.known = false;
        result.note = OwnText::tr("vor der ersten Ziehung");
        return result;
    }
    bool missedZusatzzahl = false, missedSuperzahl = false;
    for (const Rule& rule : era->rules) {
        if (rule.hits != hits)
            continue;
        if (rule.zusatzzahl && !zusatzzahlHit) {
            missedZusatzzahl = true; // it might have been this class
            continue;
        }
        if (rule.superzahl && !superzahlHit) {
            missedSuperzahl = true;
            continue;
        }
        if ((rule.zusatzzahl && !*zusatzzahlHit) || (rule.superzahl && !*superzahlHit))
            continue;
        result.number = rule.klass;
        break;
    }
    const bool establishedEra = era != &eras()[2];
    if (!result.number && !establishedEra && hits >= 3) {
        result.known = false;
        result.note = OwnText::tr("Gewinnklassen vor dem %1 sind nur für 6 Richtige belegt")
                          .arg(superzahlFirstDrawn().toString(QStringLiteral("dd.MM.yyyy")));
        return result;
    }
    if (missedZusatzzahl)
        result.note = OwnText::tr("ohne Zusatzzahl geprüft");
    else if (missedSuperzahl)
        result.note = OwnText::tr("ohne Superzahl geprüft");
    return result;
}

QString PrizeClass::describe(int hits, bool zusatzzahl, bool superzahl) const {
    QString what = hits == 1 ? QStringLiteral("1 Richtige") : QStringLiteral("%1 Richtige").arg(hits);
    if (zusatzzahl)
        what += QStringLiteral(" + Zusatzzahl");
    if (superzahl)
        what += QStringLiteral(" + Superzahl");
    QString text = number ? OwnText::tr("Gewinnklasse %1: %2").arg(*number).arg(what) : what;
    if (!note.isEmpty())
        text += QStringLiteral(" (%1)").arg(note);
    return text;
}
