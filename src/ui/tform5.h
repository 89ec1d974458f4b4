#pragma once

#include "handover/ticket_number.h"

#include <QDialog>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class Desktop;
class SeededRandom;
namespace Ui {
class TForm5;
}

// The submission dialog: draw days, add-on games, the ticket number with its proposal and search, the
// price, and the hand-over buttons; in its print layout also the stored print settings.
class QButtonGroup;
class QSpinBox;

class TForm5 : public QDialog {
    Q_OBJECT

public:
    TForm5(SeededRandom& random, Desktop& desktop, QWidget* parent = nullptr);
    ~TForm5() override;
    // The program's own names of the dialog's controls, in the current language.
    void showOwnTexts();

    // The hand-over layout (digits, proposal, Klickwerk, height 280) or the print layout (height 566).
    void setHandOverLayout(bool handOver);

    // Fields of the dialog.
    QString LosNr;          // the number confirmed with a hand-over button
    int ss = 0;             // the Superzahl digit
    int Tipp = 0;           // tips on the ticket
    int L = 3;              // the number-test level of the proposal
    double EINPREIS = 0.5;  // fee for one draw day
    double ZWEIPREIS = 1.0; // fee for both days
    // The print settings' own dialogs: the print-positioning window and the font dialog.
    std::function<void()> anpassenClick;
    std::function<void()> SpeedButton1Click;
    // A state lottery was chosen (the print-positioning window keeps its own choice only for 1 and 14).
    std::function<void(int item)> stateLotteryChosen;
    int stateLottery() const;       // the chosen state lottery, 0 to 15
    void setStateLottery(int item); // nothing for an item outside 0 to 15
    // Where the tips stand on the printed ticket ("TippTop", "TippLeft").
    QPoint tipPosition() const;
    void setTipPosition(const QPoint& topLeft);
    void clearGluecksspirale(); // "CheckBox7" unticked
    // Where the draws come from; they are read when first needed (throws IoError) and kept until
    // forgetDraws(), so one hand-over reads the draw file once.
    void setDrawSource(std::function<std::vector<DrawRecord>()> read);
    void forgetDraws() { draws_.reset(); }

    TicketNumber::Choice choice() const; // the days and games checked
    void setChoice(const TicketNumber::Choice& ticket);
    TicketNumber::Digits digits() const;
    // The draws the proposal, the search and the Superzahl rules compare with: read once per showing.
    const std::vector<DrawRecord>& draws();
    void setDigits(const TicketNumber::Digits& digits);
    int handOverWay() const;
    void setHandOverWay(int way);
    // Whether the dialog ended with a hand-over. Only the two hand-over buttons hand over; "Abbrechen",
    // Escape and the window's close button end without one, and no hand-over button is the default.
    bool handedOver() const { return handedOver_; }
    // Before each showing: no hand-over yet, and the focus on the first digit (never on a hand-over
    // button that kept it from the last showing).
    void prepareShowing();
    // Proposes again when the digits shown were drawn before at level L (the seventh digit may have
    // changed since the proposal).
    void keepProposalNeverDrawn();

    void SpeedButton2Click(); // a new proposal
    void SpeedButton3Click(); // search the number in the draws
    void CheckBox1Click();    // the price, after a day or game box changed
    void showPrice(bool zeroWithoutDay);
    void CheckBox7Click();
    void RadioGroup1Click(int item); // the state lottery's print offsets
    void RadioGroup2Click();
    void BitBtn3Click(); // hand over by the click script
    void BitBtn4Click(); // hand over by the portal link

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handOver(int way);

    std::unique_ptr<Ui::TForm5> ui;
    SeededRandom& random_;
    Desktop& desktop_;
    bool handedOver_ = false;
    std::function<std::vector<DrawRecord>()> readDraws_;
    std::optional<std::vector<DrawRecord>> draws_;
    std::array<QSpinBox*, 7> digits_{};      // the ticket number's digits, UpDown3 .. UpDown9
    QButtonGroup* stateLotteries_ = nullptr; // RadioGroup1: item n has the id n
    QButtonGroup* handOverWays_ = nullptr;   // RadioGroup2: item n has the id n
};
