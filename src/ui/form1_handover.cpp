// The hand-over of the ticket: handlers of the main window.
#include "draws/draw_file.h"
#include "handover/click_script.h"
#include "handover/portal_link.h"
#include "handover/portal_password.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/status_hints.h"
#include "ui/tform5.h"
#include "ui/tform8.h"
#include "ui/tqcsform.h"
#include "ui_form1.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

// Parses with German conventions, so "0,75" gives 0.75. Blank or unreadable text gives the
// fallback.
double fee(const QString& text, double fallback) {
    bool ok = false;
    const double value = QLocale(QLocale::German, QLocale::Germany).toDouble(text.trimmed(), &ok);
    return ok ? value : fallback;
}

} // namespace

void TForm1::setupHandOver() {
    form5_ = std::make_unique<TForm5>(random, desktop_);
    form5_->setWindowModality(Qt::ApplicationModal);
    form5_->setWindowTitle(catalogue.text(37));
    // Each call hands the dialog the draws as loaded at that moment.
    form5_->setDrawSource([this] { return *loadDraws(); });
    form5_->anpassenClick = [this] { anpassenClick(); };
    form5_->SpeedButton1Click = [this] { chooseFontForPrint(); };
    // Choosing any state lottery other than items 1 and 14 resets the stored RadioF8 choice to 0.
    form5_->stateLotteryChosen = [this](int item) {
        if (item != 1 && item != 14)
            storedValues_.setInteger(QStringLiteral("RadioF8"), 0);
    };
    connect(ui->OnlineTipp, &QPushButton::clicked, this, [this] { OnlineTippClick(); });
    connect(ui->Abgeben1, &QAction::triggered, this, [this] { OnlineTippClick(); });
    onEvent(ui->Losnummer, QEvent::MouseButtonRelease, [this] { LosnummerClick(); });
}

// Digit index 6 is the seventh digit; the other digits come from the dialog as they are.
void TForm1::prepareTicket() {
    // The rules of the calculation pages, a Superzahl digit chosen by them as digit 7, and the draws
    // the dialog's proposal and search compare with.
    TForm5& dialog = *form5_;
    runAction([&] {
        dialog.L = radioIndex(QStringLiteral("RadioGroup2"), 5);
        dialog.ss = chooseSuperzahlDigit();
        TicketNumber::Digits digits = dialog.digits();
        digits[6] = dialog.ss;
        dialog.setDigits(digits);
    });
}

// The Superzahl rule comes from RadioGroup1, and the digit is chosen against the dialog's draws.
int TForm1::chooseSuperzahlDigit() {
    const auto rule = TicketNumber::SuperzahlRule(radioIndex(QStringLiteral("RadioGroup1"), 3));
    return TicketNumber::chooseSuperzahl(rule, ui->CheckBox33->isChecked(), ui->UpDown19->value(),
                                         form5_->draws(), drawWindow(false), random, catalogue);
}

// True only when the sheet marks the number as the user's and it also parses as ticket digits.
bool TForm1::ticketNumberChosenByUser() const {
    return tipSheet_.ticketChosenByUser() && TicketNumber::digitsOf(losNr()).has_value();
}

// Without a number of the user's own, a fresh ticket is prepared and proposed first. The
// Glücksspirale choice is cleared before every hand-over.
void TForm1::OnlineTippClick() {
    TForm5& dialog = *form5_;
    dialog.setHandOverLayout(true);
    if (!ticketNumberChosenByUser()) {
        prepareTicket();
        runAction([&] { dialog.SpeedButton2Click(); });
    }
    dialog.clearGluecksspirale();
    ticket.GlueckJa = 0;
    const bool handedOver = SpeedButton12Click();

    // The ticket handed over stays: in the window and in the settings store (a failure there is said
    // in the status bar; the window keeps it). Without a hand-over the number the user had stays.
    if (handedOver && !dialog.LosNr.isEmpty()) {
        // The user's own number stays theirs when it was the one handed over.
        tipSheet_.setTicketNumber(dialog.LosNr, tipSheet_.ticketChosenByUser() && dialog.LosNr == losNr());
        try {
            SettingsStore store;
            store.writeString(QStringLiteral("Losnummer"), losNr());
            store.writeBool(QStringLiteral("Spiel77Ja"), ticket.SPiel77Ja == 1);
            store.writeBool(QStringLiteral("Super6Ja"), ticket.Super6Ja == 1);
            store.writeBool(QStringLiteral("GlueckJa"), ticket.GlueckJa == 1);
            store.save();
        } catch (const std::exception& error) {
            setStatusPanelText(1, settingsNotSaved(error));
        }
    }
    // The layout and page go back whether or not anything was handed over.
    dialog.setHandOverLayout(false);
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
}

// A user-chosen number is played as it is; otherwise a new ticket is prepared and kept as a number
// that was never drawn.
bool TForm1::SpeedButton12Click() {
    TForm5& dialog = *form5_;
    if (const std::optional<TicketNumber::Digits> users =
            ticketNumberChosenByUser() ? TicketNumber::digitsOf(losNr()) : std::nullopt) {
        dialog.setDigits(*users); // the number the user typed or loaded is the one to play
    } else {
        prepareTicket();
        // The seventh digit was chosen anew: the number stays one that was never drawn.
        runAction([&] { dialog.keepProposalNeverDrawn(); });
    }
    const TicketNumber::Days days = TicketNumber::presetDays(Clock::today(), ui->CheckBox32->isChecked());
    dialog.setChoice(
        {days.saturday, days.wednesday, ticket.SPiel77Ja == 1, ticket.Super6Ja == 1, ticket.GlueckJa == 1});
    // Blank or unreadable fields fall back to 0.5 and 1.0.
    dialog.EINPREIS = fee(ui->Edit81->text(), 0.5);
    dialog.ZWEIPREIS = fee(ui->Edit82->text(), 1.0);
    dialog.setTipPosition({handover.TippLeft, handover.TippTop});
    dialog.setStateLottery(handover.neuerSchein);
    dialog.Tipp = 0;
    // Counts the present rows among rows 1 to 12.
    for (int row = 1; row <= 12; ++row)
        dialog.Tipp += tipSheet_.isPresent(row) ? 1 : 0;
    dialog.showPrice(false);
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);

    dialog.prepareShowing();
    // The dialog's return value is not used; the dialog itself reports whether a hand-over was
    // wanted.
    runDialog_(dialog);
    dialog.forgetDraws(); // the next showing reads the draws as they are then
    // The choices made in the dialog become the window's ticket state, whether or not the
    // hand-over happens.
    const TicketNumber::Choice played = dialog.choice();
    ticket.Super6Ja = played.super6 ? 1 : 0;
    ticket.SPiel77Ja = played.spiel77 ? 1 : 0;
    ticket.GlueckJa = played.gluecksspirale ? 1 : 0;
    handover.neuerSchein = dialog.stateLottery();
    handover.TippTop = dialog.tipPosition().y();
    handover.TippLeft = dialog.tipPosition().x();
    // The hand-over way runs only when the dialog reports a hand-over, and the result is true only
    // when that way succeeds as well.
    return dialog.handedOver() && SpeedButton17Click();
}

// Way 0 is the tip file, way 1 the portal link and way 2 the click script; any other value hands
// nothing over.
bool TForm1::SpeedButton17Click() {
    switch (form5_->handOverWay()) {
    case 0:
        return OnlineSpielClick();
    case 1: {
        bool opened = false;
        runAction([&] { opened = openPortalLink(); });
        return opened;
    }
    case 2:
        return AutoWebScript();
    default:
        return false;
    }
}

// An unusable proxy port stops the request before anything is sent.
bool TForm1::openPortalLink() {
    const int tips = ui->UpDown8->value();
    HttpClient::Options options;
    options.proxyHost = ui->ProxyHostEdit->text().trimmed();
    const std::optional<quint16> port = HttpClient::proxyPort(ui->ProxyPortEdit->text());
    if (!port) {
        desktop_.showMessage(HttpClient::portRefusal(ui->ProxyPortEdit->text()));
        return false;
    }
    options.proxyPort = *port;
    const PortalLink::Ticket ticketOnLink{form5_->choice(), form5_->LosNr};
    const PortalLink::Answer answer =
        PortalLink::request(http_, options, ui->ProductServer->text(), ticketOnLink, sheetRows(), tips);
    // A message from the server is shown in Memo1, written to Meldung.htm and opened, and it
    // counts as no hand-over.
    if (answer.outcome == PortalLink::Answer::Outcome::ServerMessage) {
        ui->Memo1->setPlainText(answer.text);
        const QString page = fields.Home + QStringLiteral("Meldung.htm");
        TextFile::write(page, answer.text.split(QLatin1Char('\n')));
        openForUser(page);
        return false;
    }
    if (answer.outcome != PortalLink::Answer::Outcome::Link) {
        desktop_.showMessage(answer.text);
        return false;
    }
    const std::optional<QString> link = answer.text;
    // With the link page option set, a forwarding page is written and opened; whether that page
    // opened is the result.
    if (ui->CheckBox21->isChecked()) {
        const QString page = fields.Home + QStringLiteral("tipp.htm");
        TextFile::write(page, PortalLink::forwardingPage(*link));
        // Only a hand-over that went out keeps its ticket number.
        return openForUser(page);
    }
    // Without the option the link opens directly, and the status bar then suggests the link page
    // in case the portal did not open.
    if (!openForUser(*link))
        return false;
    setStatusPanelText(1,
                       PortalLink::PortalAddress + OwnText::tr(" nicht geöffnet? => Linkseite aktivieren!"));
    return true;
}

// A cancelled dialog changes nothing but still shows the ticket number again.
void TForm1::LosnummerClick() {
    const std::optional<QString> answer =
        desktop_.inputBox(catalogue.text(54), catalogue.text(12) + QStringLiteral(": "), losNr());
    if (answer) {
        // "765 4321" is the number 7654321: blanks are left out.
        QString number = *answer;
        number.remove(QRegularExpression(QStringLiteral("\\s")));
        // The step lives until the end of this block, so the new number is one undoable step;
        // setting it marks the number as chosen by the user.
        TipSheetModel::Step step(tipSheet_, catalogue.text(62), true);
        tipSheet_.setTicketNumber(number, true);
    }
    showTicketNumber();
}

namespace {

// The click-script program's keys, beside the program's own settings key.
QString klickRobotKey(const QString& name) {
    // The file lies beside the default settings file: with a settings path of /cfg/a.json, the
    // name KlickRobot.json gives /cfg/KlickRobot.json.
    return QFileInfo(SettingsStore::defaultPath()).dir().filePath(name);
}

// A missing value and a value of another type both read as an empty string.
QString storedText(const SettingsStore& store, const QString& name) {
    try {
        return store.exists(name) ? store.readString(name) : QString();
    } catch (const SettingsStore::WrongType&) {
        return QString();
    }
}

} // namespace

// updatesTemplate decides from the response status, the server date and the local file whether to
// replace it. Only IoError is caught here.
void TForm1::updateScriptTemplate(const QString& templatePath) {
    // The chooser's own request, without proxy; any failure leaves the local template as it is (a
    // template that could not be written says so in the status bar).
    HttpClient::Options options;
    const HttpClient::Response response =
        http_.get(QUrl(ClickScript::templateUpdateAddress(ui->ProductServer->text(), templatePath)), options);
    const QFileInfo local(templatePath);
    if (!ClickScript::updatesTemplate(response.status, response.lastModified, local.lastModified(),
                                      local.exists()))
        return;
    try {
        SafeFile::replace(templatePath, response.body);
    } catch (const IoError& error) {
        setStatusPanelText(1, error.message());
    }
}

// When the program is not found, the download is only offered, and the call is no hand-over either
// way.
bool TForm1::AutoWebScript() {
    const SettingsStore installation(klickRobotKey(QStringLiteral("KlickRobot/Settings.json")));
    const std::optional<QString> program =
        ClickScript::findProgram(storedText(installation, QStringLiteral("Path")), fields.Home);
    if (!program) {
        if (desktop_.askYesNo(OwnText::tr("Brennwalds Klickwerk installieren?"),
                              OwnText::tr("Klickwerk jetzt installieren?")))
            openForUser(Links::KlickwerkDownload);
        return false;
    }

    SettingsStore key(klickRobotKey(QStringLiteral("KlickRobot.json")));
    // Without a stored template path, the default one under the home directory is used.
    QString templatePath = storedText(key, QStringLiteral("LottoScript"));
    if (templatePath.isEmpty())
        templatePath = ClickScript::defaultTemplatePath(fields.Home);
    TQCSForm chooser(this);
    chooser.setWindowModality(Qt::ApplicationModal);
    applyLanguageTo(&chooser, QStringLiteral("QCSForm"));
    chooser.scriptDirectory = fields.Home + QStringLiteral("Script");
    const PortalPassword::Loaded password = PortalPassword::load(*secrets_, key);
    chooser.setParameters({storedText(key, QStringLiteral("LottoZahl1")),
                           storedText(key, QStringLiteral("LottoText1")),
                           storedText(key, QStringLiteral("LottoZahl2")), password.password});
    chooser.setTemplatePath(templatePath);
    // Captures chooser by reference, which holds because the callback is used only while this
    // local dialog lives.
    chooser.browse = [this, &chooser] {
        return desktop_.openFileName(QString(), chooser.scriptDirectory,
                                     OwnText::tr("Brennwalds Click Script (*.qcs)"));
    };
    chooser.update = [this](const QString& path) { updateScriptTemplate(path); };
    chooser.FormShow();
    const bool chosen = runDialog_(chooser) == QDialog::Accepted;
    chooser.FormClose();
    // A declined chooser saves nothing and starts nothing.
    if (!chosen)
        return false;

    const QStringList parameters = chooser.parameters();
    templatePath = chooser.templatePath();
    try {
        key.writeString(QStringLiteral("LottoScript"), templatePath);
        key.writeString(QStringLiteral("LottoZahl1"), parameters[0]);
        key.writeString(QStringLiteral("LottoText1"), parameters[1]);
        key.writeString(QStringLiteral("LottoZahl2"), parameters[2]);
        const PortalPassword::KeptIn keptIn = PortalPassword::keep(*secrets_, key, password, parameters[3]);
        key.save();
        // No secret store answered: the password is in the owner-only settings file; said once.
        if (keptIn == PortalPassword::KeptIn::SettingsKey && !parameters[3].isEmpty() &&
            !passwordInFileSaid_) {
            passwordInFileSaid_ = true;
            desktop_.showMessage(catalogue.text(69));
        } else if (keptIn == PortalPassword::KeptIn::Nowhere) {
            desktop_.showMessage(catalogue.text(72));
        }
    } catch (const std::exception& error) {
        desktop_.showMessage(settingsNotSaved(error)); // the script starts with what was chosen
    }

    bool started = false;
    // started stays false unless the program was launched. If the script names a tip file, that
    // file is written first, and a failure there stops before the script is written.
    runAction([&] {
        const ClickScript::Ticket scriptTicket{form5_->choice(), form5_->digits()};
        bool usesTipFile = false;
        // The filled script keeps the template's encoding.
        const TextFile::EncodedText templateText = TextFile::readKeepingEncoding(templatePath);
        const QString filled =
            ClickScript::fill(templateText.lines.join(QStringLiteral("\r\n")), sheetRows(), scriptTicket,
                              TipFiles::handOverPath(fields.Home, fields.aktDatum), &usesTipFile);
        if (usesTipFile && !OnlineSpielClick())
            return; // the tip file the script names could not be written: message 55 was shown
        const QString script = ClickScript::filledScriptPath(fields.Home, Clock::today());
        QDir(fields.Home).mkpath(QStringLiteral("Tipps"));
        // The lines were joined with CRLF, so splitting on CRLF gives them back for writing in the
        // template's encoding.
        TextFile::writeInEncoding(script, filled.split(QStringLiteral("\r\n")), templateText.encoding);
        started = desktop_.startProgram(*program,
                                        ClickScript::programArguments(script, parameters[0], parameters[1],
                                                                      parameters[2], parameters[3]));
        if (!started)
            desktop_.showMessage(OwnText::tr("Klickwerk (%1) konnte nicht gestartet werden.").arg(*program));
        else
            setStatusPanelText(
                1, OwnText::tr("Klickwerk gestartet mit %1.").arg(QDir::toNativeSeparators(script)));
    });
    return started;
}

// The dialog is parented to the hand-over dialog. Values go back to the store only when the dialog
// is accepted.
void TForm1::anpassenClick() {
    // The positions live in the settings store only; they are kept at close with all others.
    TForm8 positions(form5_.get());
    positions.setWindowModality(Qt::ApplicationModal);
    applyLanguageTo(&positions, QStringLiteral("Form8"));
    positions.load(storedValues_);
    if (runDialog_(positions) == QDialog::Accepted)
        positions.store(storedValues_);
}

void TForm1::chooseFontForPrint() {
    // The print font: name, size and style (bit 0 bold, 1 italic, 2 underline, 3 strike-out).
    const QByteArray style = storedValues_.binary(QStringLiteral("DruckSchrift"));
    // An empty stored style counts as 1, that is bold only. A stored byte of 5 gives bold and
    // underline.
    const int bits = style.isEmpty() ? 1 : quint8(style.at(0));
    QFont font(storedValues_.text(QStringLiteral("DruckFontName")),
               storedValues_.integer(QStringLiteral("DruckFontSize")));
    font.setBold(bits & 1);
    font.setItalic(bits & 2);
    font.setUnderline(bits & 4);
    font.setStrikeOut(bits & 8);
    const std::optional<QFont> chosen = desktop_.chooseFont(font);
    // A cancelled font dialog leaves the stored font unchanged.
    if (!chosen)
        return;
    storedValues_.setText(QStringLiteral("DruckFontName"), chosen->family());
    storedValues_.setInteger(QStringLiteral("DruckFontSize"), chosen->pointSize());
    const int chosenBits = (chosen->bold() ? 1 : 0) | (chosen->italic() ? 2 : 0) |
                           (chosen->underline() ? 4 : 0) | (chosen->strikeOut() ? 8 : 0);
    // The style is stored as one byte using the same bits it was read with.
    storedValues_.setBinary(QStringLiteral("DruckSchrift"), QByteArray(1, char(chosenBits)));
}
