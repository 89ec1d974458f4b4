// The calculation's rule controls.
#include "ui/calc_rules_view.h"
#include "platform/own_text.h"
#include "ui/accessible_names.h"
#include "ui/caption_flow.h"
#include "ui/status_hints.h"
#include "ui_form1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The edit that shows each up-down's position: UpDown n drives Edit upDownEdits[n].
constexpr std::array<int, 22> upDownEdits = {0,  37, 38, 39, 40, 41, 42, 55, 80, 88, 83,
                                             84, 85, 86, 87, 89, 90, 91, 92, 93, 94, 95};

} // namespace

// Finds each rule's control once by name and stores it under the row's number, so later reads and
// writes need no lookup.
CalcRulesView::CalcRulesView(Ui::TForm1& ui, QObject* parent) : QObject(parent), ui_(ui) {
    // The search starts at the top-level window, so controls on any page under it are found.
    QWidget* window = ui.PageControl1->window();
    for (const CalcRuleRow& row : calcRuleTable()) {
        if (row.kind == CalcRuleRow::Kind::CheckBox)
            boxes_[std::size_t(row.number)] = window->findChild<QCheckBox*>(row.controlName());
        else
            upDowns_[std::size_t(row.number)] = window->findChild<QSpinBox*>(row.controlName());
    }
    // Index 0 is unused; every up-down 1..21 must have been found, since each one is used here.
    for (int n = 1; n < int(upDowns_.size()); ++n) {
        // The spin field's edit carries the edit's name and the hint.
        QLineEdit* edit = upDowns_[std::size_t(n)]->findChild<QLineEdit*>();
        // E.g. UpDown7 gets an inner edit named "Edit55", as upDownEdits[7] is 55.
        edit->setObjectName(QStringLiteral("Edit%1").arg(upDownEdits[std::size_t(n)]));
        // The hint is copied once, at construction; a later change of the spin box's tool tip does
        // not reach the edit through this line.
        edit->setToolTip(upDowns_[std::size_t(n)]->toolTip());
    }

    // "Quersummen von [UpDown1] bis [UpDown2] im Tipp zulassen": the fields sit between the words.
    flowCaption(ui.Label42, {ui.UpDown1, ui.UpDown2});

    // Couplings of the bounds, when a mouse button goes down or up on an up-down.
    const auto couple = [this](int number, QEvent::Type type, std::function<void()> effect) {
        // Hands the effect to onEvent for that event type on up-down `number`.
        onEvent(upDowns_[std::size_t(number)], type, std::move(effect));
    };
    // The own maximum is 6 minus the other's value, e.g. with the other at 4 the own maximum is 2,
    // so the two never sum above 6.
    const auto sumOfEvenAndOdd = [this](int own, int other) {
        upDowns_[std::size_t(own)]->setMaximum(6 - upDowns_[std::size_t(other)]->value());
    };
    // Both on press and on release, so each bound is recomputed before and after a click changes a
    // value.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        couple(15, type, [=] { sumOfEvenAndOdd(15, 16); });
        couple(16, type, [=] { sumOfEvenAndOdd(16, 15); });
    }
    // Keeps UpDown9 at or below UpDown3: e.g. with UpDown3 at 4 and UpDown9 at 2, UpDown9 can rise
    // to 4 and UpDown3 cannot fall below 2.
    couple(3, QEvent::MouseButtonPress, [this] {
        upDowns_[9]->setMaximum(upDowns_[3]->value());
        upDowns_[3]->setMinimum(upDowns_[9]->value());
    });
    // Releasing UpDown9 raises UpDown3's minimum to UpDown9's new value.
    couple(9, QEvent::MouseButtonRelease, [this] { upDowns_[3]->setMinimum(upDowns_[9]->value()); });
}

// Fills every field of CalcRules from its table row, through the row's own setter.
CalcRules CalcRulesView::rules() const {
    CalcRules rules;
    for (const CalcRuleRow& row : calcRuleTable())
        row.setIn(rules, value(row));
    return rules;
}

// A check box yields 0 or 1, an up-down its current value.
int CalcRulesView::value(const CalcRuleRow& row) const {
    const std::size_t n = std::size_t(row.number);
    return row.kind == CalcRuleRow::Kind::CheckBox ? int(boxes_[n]->isChecked()) : upDowns_[n]->value();
}

// Any non-zero value checks a box.
void CalcRulesView::setValue(const CalcRuleRow& row, int value) {
    const std::size_t n = std::size_t(row.number);
    if (row.kind == CalcRuleRow::Kind::CheckBox)
        boxes_[n]->setChecked(value != 0);
    else
        upDowns_[n]->setValue(value);
}

// The texts go through OwnText::tr on each call, so calling this again after a language change
// shows them in the new language.
void CalcRulesView::showOwnTexts() {
    // The small chart buttons show a bar: their names say which chart.
    const std::pair<QToolButton*, QString> chartNames[] = {
        {ui_.SpeedButton26, OwnText::tr("Diagramm: Zahlenverteilung")},
        {ui_.SpeedButton22, OwnText::tr("Diagramm: überfällige Zahlen")},
        {ui_.SpeedButton21, OwnText::tr("Diagramm: Paare")},
        {ui_.SpeedButton27, OwnText::tr("Diagramm: Dreier")},
        {ui_.SpeedButton28, OwnText::tr("Diagramm: Vierer")},
        {ui_.SpeedButton29, OwnText::tr("Diagramm: Primzahlen pro Tipp")},
        {ui_.SpeedButton31, OwnText::tr("Diagramm: gerade Zahlen pro Tipp")},
        {ui_.SpeedButton32, OwnText::tr("Diagramm: ungerade Zahlen pro Tipp")},
        {ui_.SpeedButton23, OwnText::tr("Diagramm: Paare")},
        {ui_.SpeedButton24, OwnText::tr("Diagramm: Dreier")},
        {ui_.SpeedButton25, OwnText::tr("Diagramm: Vierer")},
        {ui_.SpeedButton17, OwnText::tr("Diagramm: Quersummen")}};
    // SpeedButton21 and 23, 27 and 24, 28 and 25 carry the same names, as each pair opens the same
    // kind of chart.
    for (const auto& [button, name] : chartNames) {
        button->setAccessibleName(name);
        // Through setOwnToolTip, so a hint from the design or a language file stays.
        setOwnToolTip(button, name);
    }
    // Label42 is split around these two fields, so each gets its own name here.
    ui_.UpDown1->setAccessibleName(OwnText::tr("Quersumme von"));
    ui_.UpDown2->setAccessibleName(OwnText::tr("Quersumme bis"));

    // The rules the design left without a hint, in plain words.
    const QString pairs = OwnText::tr("Zahlen, die oft als Paar nebeneinander gezogen wurden (wie 7 und 8), "
                                      "kommen öfter in die Tipps.");
    const QString triples =
        OwnText::tr("Zahlen, die oft als Dreierreihe gezogen wurden (wie 7, 8, 9), kommen "
                    "öfter in die Tipps.");
    const QString quads = OwnText::tr("Zahlen, die oft als Viererreihe gezogen wurden (wie 7, 8, 9, 10), "
                                      "kommen öfter in die Tipps.");
    // Shared by CheckBox11, 12 and 13.
    const QString rarest = OwnText::tr("Statt der häufigsten Reihen die seltensten bevorzugen.");
    const QString mostShared =
        OwnText::tr("Höchstens so viele Zahlen darf ein Tipp mit den schon berechneten "
                    "Tipps gemeinsam haben.");
    const QString leastShared =
        OwnText::tr("Mindestens so viele Zahlen muss ein Tipp mit den schon berechneten "
                    "Tipps gemeinsam haben.");
    // Shared by UpDown4, UpDown5 and UpDown11.
    const QString lastDraws =
        OwnText::tr("Höchstens so viele Zahlen dieser Ziehung darf ein Tipp enthalten (0: "
                    "keine).");
    const QString crossSum =
        OwnText::tr("Die Summe der sechs Zahlen jedes Tipps liegt zwischen diesen Grenzen "
                    "(21 bis 279).");
    // A check box and the up-down that sets its bound share one hint, so both read alike.
    const std::pair<QWidget*, QString> rules[] = {
        {ui_.CheckBox1, pairs},
        {ui_.CheckBox6, triples},
        {ui_.CheckBox7, quads},
        {ui_.CheckBox11, rarest},
        {ui_.CheckBox12, rarest},
        {ui_.CheckBox13, rarest},
        {ui_.CheckBox19,
         OwnText::tr("Die Nachbarn der Zahlen der letzten Ziehung (eins kleiner, eins größer) "
                     "kommen öfter in die Tipps.")},
        {ui_.CheckBox29, OwnText::tr("Die Zahlen 1 bis 12 kommen in keinen Tipp: viele tippen Geburtstage, "
                                     "ein Gewinn mit ihnen wird mit mehr Spielern geteilt.")},
        {ui_.CheckBox30,
         OwnText::tr("Die Zahlen 1 bis 31 (Tage eines Datums) kommen seltener in die Tipps.")},
        {ui_.CheckBox35,
         OwnText::tr("Bei den Prüfungen gegen frühere Ziehungen zählt die Zusatzzahl als Treffer "
                     "mit (nur für Ziehungen vor dem 04.05.2013).")},
        {ui_.CheckBox3, mostShared},
        {ui_.UpDown3, mostShared},
        {ui_.CheckBox24, leastShared},
        {ui_.UpDown9, leastShared},
        {ui_.CheckBox27, OwnText::tr("Die Grenzen gelten für jeden früheren Tipp einzeln, nicht nur für den "
                                     "ähnlichsten.")},
        {ui_.UpDown4, lastDraws},
        {ui_.UpDown5, lastDraws},
        {ui_.UpDown11, lastDraws},
        {ui_.UpDown1, crossSum},
        {ui_.UpDown2, crossSum},
        {ui_.CheckBox22,
         OwnText::tr("Jeder Tipp enthält mindestens so viele Primzahlen (2, 3, 5, 7, 11 …).")},
        {ui_.UpDown10, OwnText::tr("Jeder Tipp enthält mindestens so viele Primzahlen (2, 3, 5, 7, 11 …).")},
        {ui_.CheckBox25, OwnText::tr("Jeder Tipp enthält mindestens so viele gerade Zahlen.")},
        {ui_.UpDown15, OwnText::tr("Jeder Tipp enthält mindestens so viele gerade Zahlen.")},
        {ui_.CheckBox26, OwnText::tr("Jeder Tipp enthält mindestens so viele ungerade Zahlen.")},
        {ui_.UpDown16, OwnText::tr("Jeder Tipp enthält mindestens so viele ungerade Zahlen.")},
        {ui_.CheckBox8, OwnText::tr("Jeder Tipp enthält zwei aufeinanderfolgende Zahlen (wie 7 und 8).")},
        {ui_.CheckBox18,
         OwnText::tr("Kein Tipp enthält drei oder mehr aufeinanderfolgende Zahlen (wie 7, 8, 9).")},
        {ui_.CheckBox15,
         OwnText::tr("Nur die nach den Regeln der Seite \"Statistisch\" bevorzugten Zahlen "
                     "kommen in die Tipps; sonst hat jede Zahl von 1 bis 49 eine Grundchance.")},
        {ui_.CheckBox20,
         OwnText::tr("Zeigt vor der Berechnung die Zahlen mit ihrer Gewichtung; Sie können sie "
                     "dort ändern.")},
        {ui_.UpDown7,
         OwnText::tr("So viele Tausend Versuche macht die Berechnung höchstens, um Tipps zu finden, "
                     "die alle Regeln erfüllen.")},
    };
    // setOwnToolTip keeps any hint the design or a language file already gave.
    for (const auto& [control, hint] : rules)
        setOwnToolTip(control, hint);
}
