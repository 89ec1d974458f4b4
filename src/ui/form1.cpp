#include "ui/form1.h"
#include "draws/stale_draws.h"
#include "platform/clock.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "draws/draw_file.h"
#include "draws/program_home.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/safe_file.h"
#include "platform/settings_store.h"
#include "ui/accessible_names.h"
#include "ui/bar_chart.h"
#include "ui/date_field.h"
#include "ui/desktop.h"
#include "ui/keychain_secret_store.h"
#include "ui/status_hints.h"
#include "ui/tform5.h"
#include "ui/tform6.h"
#include "ui_form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>

#include <QIcon>

#include <cmath>

void applyApplicationIdentity(QApplication& application) {
    application.setApplicationName(QStringLiteral("Quintora"));
    // The desktop finds the menu entry (and with it the name and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quintora.Quintora"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/de.quintora.Quintora-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/icons/de.quintora.Quintora-256.png"), QSize(256, 256));
    application.setWindowIcon(icon);
}

TForm1::TForm1(Desktop& desktop, const QString& programPath, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), desktop_(desktop), programPath_(programPath),
      startMode_(startModeFromArguments(arguments)) {
    ui->setupUi(this);
    setMinimumSize(DesignWidth, DesignHeight);
    // The radio groups' items, each with its index as id, found once.
    for (const QString& name : {QStringLiteral("RadioGroup1"), QStringLiteral("RadioGroup2"),
                                QStringLiteral("RadioGroup3"), QStringLiteral("RadioGroup4")}) {
        auto* group = new QButtonGroup(this);
        for (int i = 0; auto* item = findChild<QRadioButton*>(name + QStringLiteral("Item%1").arg(i)); ++i)
            group->addButton(item, i);
        radioGroups_[name] = group;
    }

    statusPanel0_ = new StatusPanel(this);
    statusPanel0_->setTextFormat(Qt::PlainText);
    statusPanel0_->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0_->setFixedWidth(150);
    statusPanel1_ = new StatusPanel(this);
    statusPanel1_->setTextFormat(Qt::PlainText);
    statusPanel1_->setObjectName(QStringLiteral("StatusPanel1"));
    // A long message is cut at the panel's end, with "…", rather than pushing the permanent notices out of
    // the window.
    statusPanel1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->StatusBar1->addWidget(statusPanel0_);
    ui->StatusBar1->addWidget(statusPanel1_, 1);
    missingDrawsLabel_ = new QLabel(this);
    missingDrawsLabel_->setObjectName(QStringLiteral("FehlendeZiehungen"));
    missingDrawsLabel_->setTextFormat(Qt::RichText);
    missingDrawsLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    missingDrawsLabel_->hide();
    connect(missingDrawsLabel_, &QLabel::linkActivated, this, [this] { QuintoraClick(); });
    ui->StatusBar1->addPermanentWidget(missingDrawsLabel_);
    missingDrawsClock_.setInterval(60 * 1000);
    connect(&missingDrawsClock_, &QTimer::timeout, this, [this] { showMissingDraws(newestDraw_); });

    // The program's own texts follow the catalogue of the chosen language.
    QCoreApplication::installTranslator(&translator_);
    setCatalogue(catalogue.entries());

    // The separator before "Export" is hidden like the item itself (a form cannot hide a separator).
    for (QAction* item : ui->SpracheLanguageLangue1->actions()) {
        if (item->isSeparator())
            item->setVisible(false);
    }

    secrets_ = std::make_unique<KeychainSecretStore>();
    form6_ = std::make_unique<TForm6>(random, desktop_);
    form6_->setWindowModality(Qt::ApplicationModal);
    runDialog_ = [](QDialog& dialog) { return dialog.exec(); };

    connectShell();
    setupTipSheet();
    setupTipFiles();
    setupSearch();
    setupHandOver();
    setupBrowser();
    setupStatistics();
    setupCalculation();
    setupUpdate();
    setupAnalysis();
    setupLanguages();
    installStatusHints(this, [this](const QString& hint) { setStatusPanelText(1, hint); });
    // A typed date that is none says so in the status bar as well.
    for (DateField* field : findChildren<DateField*>())
        connect(field, &DateField::dateRefused, this,
                [this](const QString& refusal) { setStatusPanelText(1, refusal); });
    showOwnTexts();
    nameControls(this);
}

TForm1::~TForm1() {
    QCoreApplication::removeTranslator(&translator_);
}

void TForm1::showOwnTexts() {
    ui->PageControl1->setAccessibleName(OwnText::tr("Seiten"));
    ui->PageControl2->setAccessibleName(OwnText::tr("Seiten der Berechnung"));
    setOwnToolTip(ui->Ziehungsquelle,
                  OwnText::tr("Öffentliches Archiv: alle Ziehungen in einer Anfrage von der "
                              "Archiv-Adresse; Update-Server: eine Anfrage je Ziehungstag"));
    tipSheetView_->showOwnTexts();
    statistics_->showOwnTexts();
    rulesView_->showOwnTexts();
    for (DateField* field : findChildren<DateField*>())
        field->showOwnTexts();
    form6_->showOwnTexts();
    form5_->showOwnTexts();
}

void TForm1::connectShell() {
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(ui->Schlieen1, &QAction::triggered, this, [this] { Schlieen1Click(); });
    connect(ui->Dokumentationanzeigen1, &QAction::triggered, this, [this] { Dokumentationanzeigen1Click(); });
    // A click on a banner's label reaches its panel as well: the panel alone opens the page, once.
    for (QWidget* banner : {static_cast<QWidget*>(ui->Label43), static_cast<QWidget*>(ui->Label44)})
        banner->setCursor(Qt::PointingHandCursor);
    for (QWidget* banner : {static_cast<QWidget*>(ui->Panel8), static_cast<QWidget*>(ui->Panel9)}) {
        banner->setCursor(Qt::PointingHandCursor);
        onEvent(banner, QEvent::MouseButtonRelease, [this] { Label43Click(); });
    }
    for (QLabel* link : {ui->Label52, ui->Label54, ui->Label56, ui->Label1, ui->Label2, ui->Label3,
                         ui->Label4, ui->Label105})
        onEvent(link, QEvent::MouseButtonRelease, [this, link] { Label52Click(link->text()); });
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!startupDone_) {
        startupDone_ = true;
        FormShow();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A running calculation stops at its next attempt, an analysis or an update at its next step; the
    // window closes anyway.
    activity_.requestStopAll();
    if (startupDone_ && !keepStoredSettings_)
        saveSettings();
    QMainWindow::closeEvent(event);
}

bool TForm1::event(QEvent* event) {
    // Hints of controls without their own handler appear in panel 1 as well.
    if (event->type() == QEvent::StatusTip) {
        setStatusPanelText(1, static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TForm1::FormShow() {
    Formats::applyProcessWide();

    fields.Groesse = height();
    fields.Bezeichnungs_Datei = QStringLiteral("bezeich.txt");
    fields.dfb = Clock::today();
    fields.SoundName = QStringLiteral("yippee.wav");
    fields.LaufMax = 100000;
    fields.sortieren = false;

    // Home: beside the program, or for an installed program in the user's data directory.
    places_ = programPlaces(QFileInfo(programPath_).absolutePath());
    fields.Home = places_.home;
    // A first start makes Home (with the language files the settings may ask for) and brings the
    // starting history along; an existing draw file is never touched.
    bool historyWritten = false;
    runAction([this, &historyWritten] { historyWritten = setUpHome(places_).historyWritten; });
    // The settings' folder too: what a killed save left beside the settings file goes.
    SafeFile::removeLeftovers(QFileInfo(SettingsStore::defaultPath()).absolutePath());
    scaler_.capture(ui->PageControl1);

    // The stored settings; from here on leaving a tip cell re-checks the tips.
    loadSettings();
    // The stored language (an index outside 0 to 8 leaves the design texts).
    if (Languages::byIndex(fields.Sprache))
        chooseLanguage(fields.Sprache);
    fields.sortieren = true;
    fields.LaufMax = ui->UpDown7->value() * 1000;

    fields.ZahlenFile = DrawFile::DefaultName;
    // The bar names the file, its hint says where it lies.
    if (historyWritten) {
        setStatusPanelText(1, historyWrittenText(DrawFile::DefaultName),
                           historyWrittenText(QDir::toNativeSeparators(drawFilePath())));
    }
    if (!settingsRefusal_.isEmpty())
        setStatusPanelText(1, settingsRefusal_);
    const bool drawFileReadable = reportDamagedDraws();

    random.seedFromClock();
    fields.aktDatum = ui->DateTimePicker2->date();
    ui->DateTimePicker1->setDate(Clock::today());
    // A draw file that cannot be read has been reported once; the current draw and the chart stay empty.
    if (drawFileReadable) {
        SpeedButton5Click();
        SpeedButton2Click();
    }

    // Started with a tip file to open: loaded as "Laden" loads it, one step to undo. Closing keeps the
    // stored tip sheet while the sheet is the file's or the one from before (see keepsStoredSheet).
    if (startMode_.openFile) {
        const TipSheetModel::State before = tipSheet_.state();
        runAction([this] { Textladen(startMode_.tipFile); });
        SpeedButton5Click();
        openedTipFile_ = OpenedTipFile{before, tipSheet_.state()};
    }

    // Started with a tip file to hand over: load it, show the submission dialog (print layout), hand
    // over, and close, which saves the settings but keeps the stored tip sheet: the file's rows are
    // for this hand-over only.
    // A file that cannot be read changes nothing: its message shows, nothing is handed over, and the
    // settings are not written back.
    if (startMode_.handOver) {
        if (runAction([this] { Textladen(startMode_.tipFile); })) {
            SpeedButton5Click();
            SpeedButton12Click();
        } else {
            keepStoredSettings_ = true;
        }
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void TForm1::FormResize() {
    if (fields.Groesse <= 0 || size() == lastScaledSize_)
        return;
    lastScaledSize_ = size();
    fields.Groesse = height();
    // The pages keep the design's proportions: they grow as far as the window's width and height both
    // allow, and are centred across the rest. The menu bar, the status bar and the check marks grow with
    // them.
    const double scale = PageScaler::fitting(size(), QSize(DesignWidth, DesignHeight));
    if (scale == scaler_.scale())
        return;
    scaler_.scaleTo(scale);
    QFont barFont = font();
    barFont.setPointSizeF(barFont.pointSizeF() * scale);
    menuBar()->setFont(barFont);
    for (QWidget* panel : std::initializer_list<QWidget*>{statusPanel0_, statusPanel1_, missingDrawsLabel_})
        panel->setFont(barFont);
    const int indicator =
        static_cast<int>(std::lround(style()->pixelMetric(QStyle::PM_IndicatorWidth) * scale));
    setStyleSheet(scale == 1.0 ? QString()
                               : QStringLiteral("QCheckBox::indicator, QRadioButton::indicator "
                                                "{ width: %1px; height: %1px; }")
                                     .arg(indicator));
}

void TForm1::PageControl1Change() {
    statistics_->endReplay();
}

void TForm1::Schlieen1Click() {
    close();
}

void TForm1::Dokumentationanzeigen1Click() {
    openForUser(places_.data + QLatin1String(ManualName));
}

void TForm1::Label43Click() {
    openForUser(Links::ProductPage);
}

void TForm1::Label52Click(const QString& caption) {
    openForUser(caption.contains(QLatin1String("lottobay")) ? Links::PartnerPage : caption);
}

DrawWindow TForm1::drawWindow(bool startInclusive) {
    fields.aktDatum = ui->DateTimePicker2->date();
    fields.dfb = ui->DateTimePicker1->date();
    DrawWindow window;
    window.start = fields.aktDatum;
    window.end = fields.dfb;
    window.startInclusive = startInclusive;
    window.weekendDraws = ui->CheckBox16->isChecked();
    window.wednesdayDraws = ui->CheckBox17->isChecked();
    return window;
}

void TForm1::setCatalogue(const QStringList& lines) {
    catalogue.replaceAll(lines);
    translator_.load(lines);
    ui->Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    if (missingDrawsLabel_)
        showMissingDraws(newestDraw_); // in the new language
    // The draw sources by their index (the setting's value).
    ui->Ziehungsquelle->setItemText(ControlSettings::DrawSourceArchive, catalogue.text(76));
    ui->Ziehungsquelle->setItemText(ControlSettings::DrawSourceServer, catalogue.text(77));
}

QString TForm1::statusPanelText(int panel) const {
    return (panel == 0 ? statusPanel0_ : statusPanel1_)->text();
}

void TForm1::showMissingDraws(const QDate& newest) {
    newestDraw_ = newest;
    const MissingDraws missing = missingDraws(newest, Clock::now());
    const QString notice = missingDrawsNotice(missing, catalogue.text(74));
    missingDrawsLabel_->setVisible(!notice.isEmpty());
    if (notice.isEmpty())
        return;
    missingDrawsLabel_->setText(QStringLiteral("<a href=\"update\">%1</a>")
                                    .arg(QString(catalogue.text(75)).arg(missing.drawDays).toHtmlEscaped()));
    missingDrawsLabel_->setToolTip(notice);
    missingDrawsLabel_->setAccessibleName(notice);
    missingDrawsLabel_->setAccessibleDescription(notice);
    if (!missingDrawsClock_.isActive())
        missingDrawsClock_.start();
}

bool TForm1::openForUser(const QString& fileOrUrl) {
    const bool file = QFileInfo(fileOrUrl).isAbsolute();
    const QString shown = file ? QDir::toNativeSeparators(fileOrUrl) : fileOrUrl;
    if (file && !QFileInfo::exists(fileOrUrl)) {
        setStatusPanelText(1, OwnText::tr("Nicht gefunden: %1").arg(shown));
        desktop_.showMessage(OwnText::tr("Die Datei \"%1\" gibt es nicht.").arg(shown));
        return false;
    }
    if (desktop_.openDocument(fileOrUrl))
        return true;
    setStatusPanelText(1, OwnText::tr("Nicht geöffnet: %1").arg(shown));
    desktop_.showMessage(
        OwnText::tr("Kein Programm des Desktops hat \"%1\" geöffnet. Öffnen Sie es bitte von Hand.")
            .arg(shown));
    return false;
}

DrawStore::Draws TForm1::loadDraws() {
    drawStore_.setPath(drawFilePath());
    return drawStore_.draws();
}

void TForm1::setStatusPanelText(int panel, const QString& text, const QString& whole) {
    (panel == 0 ? statusPanel0_ : statusPanel1_)->showText(text, whole.isEmpty() ? text : whole);
}

bool TForm1::runAction(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const IoError& error) {
        if (rethrowIoErrors_)
            throw;
        desktop_.showMessage(error.message());
        return false;
    }
}
