/*
 * Runs the submission dialog. The constructor wires the generated form's spin boxes, check boxes
 * and two radio groups to their handlers, and the public setters and getters let the caller load
 * and read back the choices, digits, hand-over way, state lottery and tip position. Proposals and
 * searches get the draws through draws(), which calls the source set by setDrawSource once and
 * caches the result until it is reset; an IoError from that read ends the action with a message. A
 * hand-over button stores the digits in LosNr, records the way and accepts, so handedOver() tells
 * the caller how the dialog ended; prepareShowing clears that before each showing.
 */
#include "ui/tform5.h"
#include "platform/own_text.h"

#include "calc/seeded_random.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "ui/accessible_names.h"
#include "ui/desktop.h"
#include "ui_tform5.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {
// "Oben" and "Links" of the state lotteries' tickets; the last item keeps the offsets.
const std::array<std::pair<int, int>, 15> stateOffsets = {{{50, 52},
                                                           {47, 21},
                                                           {38, 71},
                                                           {46, 81},
                                                           {69, 25},
                                                           {60, 21},
                                                           {49, 80},
                                                           {55, 113},
                                                           {37, 77},
                                                           {32, 118},
                                                           {76, 21},
                                                           {41, 76},
                                                           {44, 105},
                                                           {47, 114},
                                                           {51, 29}}};
} // namespace

TForm5::TForm5(SeededRandom& random, Desktop& desktop, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>()), random_(random), desktop_(desktop) {
    ui->setupUi(this);
    digits_ = {ui->UpDown3, ui->UpDown4, ui->UpDown5, ui->UpDown6, ui->UpDown7, ui->UpDown8, ui->UpDown9};
    // What a proposal passed holds for that number only: a digit changed by hand clears it.
    for (QSpinBox* digit : digits_)
        connect(digit, &QSpinBox::valueChanged, ui->LosnummerStand, &QLabel::clear);
    // Gives each spin box's inner line edit the name Edit3 to Edit9, in the order of UpDown3 to
    // UpDown9, so the text fields can be found by those names.
    for (std::size_t i = 0; i < digits_.size(); ++i)
        digits_[i]->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit%1").arg(i + 3));
    stateLotteries_ = new QButtonGroup(this);
    const QList<QRadioButton*> lotteries = {
        ui->RadioGroup1Item0,  ui->RadioGroup1Item1,  ui->RadioGroup1Item2,  ui->RadioGroup1Item3,
        ui->RadioGroup1Item4,  ui->RadioGroup1Item5,  ui->RadioGroup1Item6,  ui->RadioGroup1Item7,
        ui->RadioGroup1Item8,  ui->RadioGroup1Item9,  ui->RadioGroup1Item10, ui->RadioGroup1Item11,
        ui->RadioGroup1Item12, ui->RadioGroup1Item13, ui->RadioGroup1Item14, ui->RadioGroup1Item15};
    // Button ids follow list order, so RadioGroup1Item0 has id 0 and RadioGroup1Item15 has id 15;
    // stateLottery, setStateLottery and RadioGroup1Click all rely on the id being the item.
    for (int item = 0; item < lotteries.size(); ++item)
        stateLotteries_->addButton(lotteries[item], item);
    // The three ways get ids 0 to 2; handOver passes 1 or 2, and setHandOverWay ignores any id
    // without a button.
    handOverWays_ = new QButtonGroup(this);
    handOverWays_->addButton(ui->RadioGroup2Item0, 0);
    handOverWays_->addButton(ui->RadioGroup2Item1, 1);
    handOverWays_->addButton(ui->RadioGroup2Item2, 2);
    showOwnTexts();
    // ss follows the last digit's spin box on every change, including setDigits after a proposal,
    // so the next proposal starts from the Superzahl digit shown.
    connect(ui->UpDown9, &QSpinBox::valueChanged, this, [this](int digit) { ss = digit; }); // Edit9Change
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox6})
        connect(box, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(ui->CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
    // A draw file that cannot be read ends the proposal or the search with its message.
    const auto reading = [this](void (TForm5::*action)()) {
        // Each wrapper captures the member pointer, so both buttons share one catch; only IoError
        // is caught here.
        return [this, action] {
            try {
                (this->*action)();
            } catch (const IoError& error) {
                desktop_.showMessage(error.message());
            }
        };
    };
    connect(ui->SpeedButton2, &QToolButton::clicked, this, reading(&TForm5::SpeedButton2Click));
    connect(ui->SpeedButton3, &QToolButton::clicked, this, reading(&TForm5::SpeedButton3Click));
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // The print settings' dialogs are supplied by the caller; while a callback is unset its button
    // does nothing.
    connect(ui->anpassen, &QPushButton::clicked, this, [this] {
        if (anpassenClick)
            anpassenClick();
    });
    connect(ui->SpeedButton1, &QToolButton::clicked, this, [this] {
        if (SpeedButton1Click)
            SpeedButton1Click();
    });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { reject(); });
    // Enter hands nothing over by itself: no button is the default; Enter presses only the button
    // that has the focus (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // idClicked fires only on a click, not on setChecked, so setStateLottery and the initial check
    // below change neither the offsets nor stateLotteryChosen.
    connect(stateLotteries_, &QButtonGroup::idClicked, this, [this](int item) { RadioGroup1Click(item); });
    // toggled fires for the button losing the check and for the one gaining it, so one change of
    // way runs RadioGroup2Click twice with the same result.
    for (QAbstractButton* way : handOverWays_->buttons())
        connect(way, &QAbstractButton::toggled, this, [this] { RadioGroup2Click(); });
    // The toggled connections exist by now, so this initial way 2 already runs RadioGroup2Click.
    setHandOverWay(2);
    ui->RadioGroup1Item0->setChecked(true);
    nameControls(this);
}

TForm5::~TForm5() = default;

void TForm5::setDrawSource(std::function<std::vector<DrawRecord>()> read) {
    readDraws_ = std::move(read);
    draws_.reset();
}

// Reads on first use and keeps the result; if the source throws, draws_ stays empty and the next
// call reads again. Without a source the list is empty, so proposals and searches compare with no
// draws.
const std::vector<DrawRecord>& TForm5::draws() {
    if (!draws_)
        draws_ = readDraws_ ? readDraws_() : std::vector<DrawRecord>{};
    return *draws_;
}

void TForm5::setHandOverLayout(bool handOver) {
    for (QWidget* print : {static_cast<QWidget*>(ui->RadioGroup1), static_cast<QWidget*>(ui->ObenLabel),
                           static_cast<QWidget*>(ui->UpDown1), static_cast<QWidget*>(ui->LinksLabel),
                           static_cast<QWidget*>(ui->UpDown2), static_cast<QWidget*>(ui->SpeedButton1),
                           static_cast<QWidget*>(ui->anpassen), static_cast<QWidget*>(ui->Label6),
                           static_cast<QWidget*>(ui->CheckBox5)})
        print->setVisible(!handOver);
    ui->Label5->setVisible(handOver);
    ui->BitBtn3->setVisible(handOver);
    // CheckBox6 shows in the print layout, and in the hand-over layout only for way 2;
    // RadioGroup2Click keeps the same rule when the way changes.
    ui->CheckBox6->setVisible(!handOver || handOverWay() == 2);
    // CheckBox7 is offered only while Clock::today() is before the fixed cutoff in this line.
    ui->CheckBox7->setVisible(Clock::today() < QDate(2009, 1, 1));
    setFixedHeight(handOver ? 280 : 566);
}

void TForm5::setChoice(const TicketNumber::Choice& ticket) {
    ui->CheckBox1->setChecked(ticket.saturday);
    ui->CheckBox2->setChecked(ticket.wednesday);
    ui->CheckBox3->setChecked(ticket.spiel77);
    ui->CheckBox4->setChecked(ticket.super6);
    ui->CheckBox6->setChecked(ticket.gluecksspirale);
}

// Field order matches setChoice: saturday, wednesday, spiel77, super6, gluecksspirale.
TicketNumber::Choice TForm5::choice() const {
    return {ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked(), ui->CheckBox3->isChecked(),
            ui->CheckBox4->isChecked(), ui->CheckBox6->isChecked()};
}

TicketNumber::Digits TForm5::digits() const {
    TicketNumber::Digits result{};
    for (std::size_t i = 0; i < digits_.size(); ++i)
        result[i] = digits_[i]->value();
    return result;
}

void TForm5::setDigits(const TicketNumber::Digits& digits) {
    for (std::size_t i = 0; i < digits_.size(); ++i)
        digits_[i]->setValue(digits[i]);
}

int TForm5::handOverWay() const {
    return handOverWays_->checkedId(); // -1: none
}

// Only ids 0 to 2 have buttons; any other way is ignored and the way checked before stays.
void TForm5::setHandOverWay(int way) {
    if (QAbstractButton* item = handOverWays_->button(way))
        item->setChecked(true);
}

void TForm5::SpeedButton2Click() {
    // ss and L come from the fields, so the proposal follows the Superzahl digit shown and the
    // current test level.
    const TicketNumber::Proposal proposal = TicketNumber::propose(ss, L, draws(), random_);
    L = proposal.level; // a lowered level stays for later proposals
    setDigits(proposal.digits);
    ui->LosnummerStand->setText(TicketNumber::proposalNote(proposal, draws()));
}

void TForm5::SpeedButton3Click() {
    desktop_.showMessage(TicketNumber::searchMessage(digits(), draws()));
}

// zeroWithoutDay is passed straight to TicketNumber::price; the day and game boxes pass true
// through CheckBox1Click.
void TForm5::showPrice(bool zeroWithoutDay) {
    const TicketNumber::Choice ticket = choice();
    const std::optional<double> euros =
        TicketNumber::price(Tipp, ticket.spiel77, ticket.super6, ticket.gluecksspirale, ticket.saturday,
                            ticket.wednesday, EINPREIS, ZWEIPREIS, Clock::today(), zeroWithoutDay);
    // The note applies only with both draw days and the Glücksspirale ticked; otherwise the hint
    // is cleared.
    const bool gluecksspiraleOnce = ticket.gluecksspirale && ticket.saturday && ticket.wednesday;
    ui->Label4->setText(TicketNumber::priceLine(euros, Tipp, Clock::today(), gluecksspiraleOnce));
    // The hint says why the Glücksspirale is not doubled.
    ui->Label4->setToolTip(gluecksspiraleOnce
                               ? OwnText::tr("Die Glücksspirale wird nur samstags gezogen: auch mit "
                                             "beiden Ziehungstagen kostet sie einmal 5,00 €.")
                               : QString());
}

void TForm5::CheckBox1Click() {
    showPrice(true);
}

// Ticking unticks the five day and game boxes, forces way 1 and locks the way group; the price
// shown is Tipp * 2.25 + EINPREIS, so 4 tips with the default 0.5 give 9.5. Unticking only unlocks
// the group and leaves the price line until a box is clicked.
void TForm5::CheckBox7Click() {
    if (ui->CheckBox7->isChecked()) {
        for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4, ui->CheckBox6})
            box->setChecked(false);
        setHandOverWay(1);
        ui->RadioGroup2->setEnabled(false);
        ui->Label4->setText(TicketNumber::priceText(Tipp * 2.25 + EINPREIS));
    } else {
        ui->RadioGroup2->setEnabled(true);
    }
}

// checkedId is -1 when nothing is checked; that reads as item 0.
int TForm5::stateLottery() const {
    return std::max(0, stateLotteries_->checkedId());
}

void TForm5::setStateLottery(int item) {
    if (QAbstractButton* button = stateLotteries_->button(item))
        button->setChecked(true);
}

// UpDown2 holds the left offset (x) and UpDown1 the top (y), the same pairing RadioGroup1Click
// fills from stateOffsets.
QPoint TForm5::tipPosition() const {
    return {ui->UpDown2->value(), ui->UpDown1->value()};
}

void TForm5::setTipPosition(const QPoint& topLeft) {
    ui->UpDown1->setValue(topLeft.y());
    ui->UpDown2->setValue(topLeft.x());
}

void TForm5::clearGluecksspirale() {
    ui->CheckBox7->setChecked(false);
}

// Only item 15, which has no row in stateOffsets, enables anpassen and keeps the offsets as they
// are; item 3, for example, sets top 46 and left 81. The callback runs before the offsets change.
void TForm5::RadioGroup1Click(int item) {
    ui->anpassen->setEnabled(item == 15);
    if (stateLotteryChosen)
        stateLotteryChosen(item);
    if (item >= 0 && item < int(stateOffsets.size())) {
        ui->UpDown1->setValue(stateOffsets[std::size_t(item)].first);
        ui->UpDown2->setValue(stateOffsets[std::size_t(item)].second);
    }
}

void TForm5::RadioGroup2Click() {
    // Way 2 or the print layout shows CheckBox6; in the hand-over layout with way 0 or 1 it is
    // hidden.
    ui->CheckBox6->setVisible(handOverWay() == 2 || ui->RadioGroup1->isVisible());
}

// With CheckBox7 ticked a fresh proposal replaces the digits before they go into LosNr.
// handedOver_ is set before accept, so it is already true when the dialog ends.
void TForm5::handOver(int way) {
    if (ui->CheckBox7->isChecked())
        SpeedButton2Click();
    LosNr = TicketNumber::text(digits());
    setHandOverWay(way);
    handedOver_ = true;
    accept();
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    // Enter clicks only a visible push button that has the focus; every other Enter is consumed,
    // so no default button runs.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isVisible())
            button->click();
        event->accept(); // never the dialog's default action
        return;
    }
    QDialog::keyPressEvent(event); // Escape: cancel
}

void TForm5::prepareShowing() {
    handedOver_ = false;
    // Falls back to CheckBox1 when the first digit is not visible in the dialog.
    QWidget* first = ui->UpDown3->isVisibleTo(this) ? static_cast<QWidget*>(ui->UpDown3)
                                                    : static_cast<QWidget*>(ui->CheckBox1);
    first->setFocus(Qt::OtherFocusReason);
}

void TForm5::keepProposalNeverDrawn() {
    const TicketNumber::Digits shown = digits();
    // L 0 turns the check off. Both draws() calls return the same cached vector, so begin and end
    // belong to one list; the first call fills the cache and may throw IoError to the caller.
    if (L > 0 && std::any_of(draws().begin(), draws().end(), [&](const DrawRecord& record) {
            return TicketNumber::matches(shown, record, L);
        }))
        SpeedButton2Click();
}

void TForm5::BitBtn3Click() {
    handOver(2);
}

void TForm5::BitBtn4Click() {
    handOver(1);
}

void TForm5::showOwnTexts() {
    // The digits are named 1 to 7 for UpDown3 to UpDown9.
    for (std::size_t i = 0; i < digits_.size(); ++i)
        digits_[i]->setAccessibleName(OwnText::tr("Losnummer, Ziffer %1").arg(i + 1));
    ui->LosnummerStand->setAccessibleName(OwnText::tr("Prüfung der vorgeschlagenen Losnummer"));
}
