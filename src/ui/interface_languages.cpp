// The interface languages of the main window and its dialogs.
#include "ui/interface_languages.h"
#include "core/language_files.h"
#include "platform/io_error.h"
#include "platform/text_file.h"
#include "ui/accessible_names.h"
#include "ui/date_field.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Each component's kind decides how captionOf, hintOf, setCaption and setHint read and write its
// texts; only widgets and menu entries that get a kind take part in the language files.
enum class Kind {
    MenuItem,
    Label,
    Panel,
    SpeedButton,
    Button,
    CheckBox,
    RadioButton,
    TabPage,
    RadioGroup,
    TextEdit
};

// One component as the languages see it: its owner window's name, its own name and its class.
struct Component {
    // For a MenuItem this is either a QMenu or a QAction, so code that handles it checks for a
    // QMenu before casting to QAction; for every other kind it is the widget itself.
    QObject* object = nullptr;
    QString owner;
    QString name;
    Kind kind;
};

// A tab page's parent is the QTabWidget's inner QStackedWidget, whose parent is the QTabWidget; a
// widget not placed like that gives null, and kindOf relies on this to tell a tab page from any
// other widget.
QTabWidget* tabsOfPage(const QWidget* page) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// A radio button directly inside a group box whose name begins with "RadioGroup" counts as a group
// item; kindOf gives it no kind, so it never enters the component list.
bool isRadioGroupItem(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QRadioButton*>(widget) && qobject_cast<const QGroupBox*>(parent) &&
           parent->objectName().startsWith(QLatin1String("RadioGroup"));
}

// The tests run in this order, so the first class that matches decides. The DateField test comes
// before the QLineEdit test, so a DateField that is also a line edit is still left out.
std::optional<Kind> kindOf(const QWidget* widget) {
    if (qobject_cast<const QLabel*>(widget))
        return Kind::Label;
    if (qobject_cast<const QToolButton*>(widget))
        return Kind::SpeedButton;
    if (qobject_cast<const QPushButton*>(widget))
        return Kind::Button;
    if (qobject_cast<const QCheckBox*>(widget))
        return Kind::CheckBox;
    if (qobject_cast<const QRadioButton*>(widget))
        return isRadioGroupItem(widget) ? std::nullopt : std::optional(Kind::RadioButton);
    if (qobject_cast<const QGroupBox*>(widget))
        return Kind::RadioGroup;
    if (qobject_cast<const DateField*>(widget))
        return std::nullopt; // a date picker, as designed: no part of the language files
    if (qobject_cast<const QLineEdit*>(widget))
        return Kind::TextEdit;
    // Only a widget whose exact class is QFrame is a panel: subclasses such as QLabel have already
    // matched above or fall through here.
    if (qstrcmp(widget->metaObject()->className(), "QFrame") == 0)
        return Kind::Panel;
    // Tested last: a page of a tab control gets a kind only if no class test above matched it.
    if (tabsOfPage(widget))
        return Kind::TabPage;
    return std::nullopt;
}

// Walks the menus depth first. A submenu is recorded through its QMenu and then followed by its
// own items; separators and actions without an object name are skipped.
void addMenu(const QList<QAction*>& actions, const QString& owner, std::vector<Component>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (QMenu* menu = action->menu()) {
            out.push_back({menu, owner, menu->objectName(), Kind::MenuItem});
            addMenu(menu->actions(), owner, out);
        } else if (!action->objectName().isEmpty()) {
            out.push_back({action, owner, action->objectName(), Kind::MenuItem});
        }
    }
}

// Declared ahead because addWidget and addWidgets call each other.
void addWidgets(const QWidget* parent, const QString& owner, std::vector<Component>& out);

// A widget with no name, or one of Qt's internal "qt_" children, is not recorded, but the walk
// still goes on into its children.
void addWidget(QWidget* widget, const QString& owner, std::vector<Component>& out) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
        if (const std::optional<Kind> kind = kindOf(widget))
            out.push_back({widget, owner, name, *kind});
    }
    // The pages of a tab control in the order of their tabs.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            addWidget(tabs->widget(i), owner, out);
        return;
    }
    addWidgets(widget, owner, out);
}

// Menu bars, menus and the status bar are left out; the menus come through addMenu instead. A
// dialog parented to the window is skipped, so its controls are never listed under this owner.
void addWidgets(const QWidget* parent, const QString& owner, std::vector<Component>& out) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget) ||
            qobject_cast<QStatusBar*>(widget) || qobject_cast<QDialog*>(widget))
            continue;
        addWidget(widget, owner, out);
    }
}

// The components a window owns, in their order: the main menu's items first, then the controls.
std::vector<Component> componentsOf(QWidget* window, const QString& owner) {
    std::vector<Component> components;
    // Only a QMainWindow has its menu bar walked, and the menu items come ahead of the controls.
    if (auto* main = qobject_cast<QMainWindow*>(window))
        addMenu(main->menuBar()->actions(), owner, components);
    addWidgets(window, owner, components);
    return components;
}

// Panels and text edits give an empty caption; a tab page's caption is the text of its tab, not
// the page's title.
QString captionOf(const Component& c) {
    switch (c.kind) {
    case Kind::MenuItem:
        if (auto* menu = qobject_cast<QMenu*>(c.object))
            return menu->title();
        return static_cast<QAction*>(c.object)->text();
    case Kind::Label:
        return static_cast<QLabel*>(c.object)->text();
    case Kind::SpeedButton:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
        return static_cast<QAbstractButton*>(c.object)->text();
    case Kind::TabPage: {
        auto* page = static_cast<QWidget*>(c.object);
        QTabWidget* tabs = tabsOfPage(page);
        return tabs->tabText(tabs->indexOf(page));
    }
    case Kind::RadioGroup:
        return static_cast<QGroupBox*>(c.object)->title();
    case Kind::Panel:
    case Kind::TextEdit:
        return {};
    }
    return {};
}

// A submenu's hint is the status tip of its menu action, and a tab page's hint is its tab's
// tooltip; for any other widget the hint is its tooltip.
QString hintOf(const Component& c) {
    if (c.kind == Kind::MenuItem) {
        if (auto* menu = qobject_cast<QMenu*>(c.object))
            return menu->menuAction()->statusTip();
        return static_cast<QAction*>(c.object)->statusTip();
    }
    if (c.kind == Kind::TabPage) {
        auto* page = static_cast<QWidget*>(c.object);
        QTabWidget* tabs = tabsOfPage(page);
        return tabs->tabToolTip(tabs->indexOf(page));
    }
    // The program's own hints are in the message catalogue, not the component list.
    const auto* widget = static_cast<QWidget*>(c.object);
    return hasOwnToolTip(widget) ? QString() : widget->toolTip();
}

// Writes each kind back through the same accessor that captionOf reads, so a caption read from one
// window can be set again unchanged.
void setCaption(const Component& c, const QString& caption) {
    switch (c.kind) {
    case Kind::MenuItem:
        if (auto* menu = qobject_cast<QMenu*>(c.object))
            menu->setTitle(caption);
        else
            static_cast<QAction*>(c.object)->setText(caption);
        return;
    case Kind::Label:
        static_cast<QLabel*>(c.object)->setText(caption);
        return;
    case Kind::SpeedButton:
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton:
        static_cast<QAbstractButton*>(c.object)->setText(caption);
        return;
    case Kind::TabPage: {
        auto* page = static_cast<QWidget*>(c.object);
        QTabWidget* tabs = tabsOfPage(page);
        tabs->setTabText(tabs->indexOf(page), caption);
        return;
    }
    case Kind::RadioGroup:
        static_cast<QGroupBox*>(c.object)->setTitle(caption);
        return;
    case Kind::Panel:
    case Kind::TextEdit:
        return; // a panel shows no caption, an edit's text is its content
    }
}

// Mirrors hintOf: status tips for menu entries, tab tooltips for tab pages, and the tooltip for
// any other widget.
void setHint(const Component& c, const QString& hint) {
    if (c.kind == Kind::MenuItem) {
        if (auto* menu = qobject_cast<QMenu*>(c.object))
            menu->menuAction()->setStatusTip(hint);
        else
            static_cast<QAction*>(c.object)->setStatusTip(hint);
        return;
    }
    if (c.kind == Kind::TabPage) {
        auto* page = static_cast<QWidget*>(c.object);
        QTabWidget* tabs = tabsOfPage(page);
        tabs->setTabToolTip(tabs->indexOf(page), hint);
        return;
    }
    static_cast<QWidget*>(c.object)->setToolTip(hint);
}

// Fonts in Qt cover every script; the character set is kept as the component's property.
constexpr const char* CharSetProperty = "charSet";

// A component whose property was never set counts as character set 0.
int charSetOf(const Component& c) {
    return c.object->property(CharSetProperty).isValid() ? c.object->property(CharSetProperty).toInt() : 0;
}

// A missing "tag" property reads as 0, so the component takes part; keepTexts sets it to
// KeepsItsTexts (8), which leaves it out of loading and applying.
bool takesPart(const Component& c) {
    return c.object->property(InterfaceLanguages::TagProperty).toInt() == 0;
}

// For example, owner "Form1" and name "BitBtn8" give "Form1/BitBtn8", the key of both designTexts_
// and languageTexts_.
QString keyOf(const QString& owner, const QString& name) {
    return owner + QLatin1Char('/') + name;
}

// Reads buttons by id 0, 1, 2, … and stops at the first missing id, so ids after a gap are never
// read.
QStringList radioItems(QButtonGroup* group) {
    QStringList items;
    for (int i = 0; group->button(i); ++i)
        items << group->button(i)->text();
    return items;
}

// Extra texts beyond the group's buttons are ignored, and buttons beyond the texts keep their
// current text.
void setRadioItems(QButtonGroup* group, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) {
        if (QAbstractButton* item = group->button(i))
            item->setText(texts[i]);
    }
}

} // namespace

void InterfaceLanguages::keepTexts(QWidget* widget) {
    widget->setProperty(TagProperty, KeepsItsTexts);
}

InterfaceLanguages::InterfaceLanguages(std::function<Windows()> liveWindows,
                                       std::function<std::pair<Windows, std::shared_ptr<void>>()> everyWindow,
                                       std::array<QButtonGroup*, 4> radioGroups)
    : liveWindows_(std::move(liveWindows)), everyWindow_(std::move(everyWindow)), radioGroups_(radioGroups) {
}

InterfaceLanguages::~InterfaceLanguages() = default;

// Must run before reset and load: reset copies designRadioItems_ into languageRadioItems_, and
// both showRadioItems and load index four lists there.
void InterfaceLanguages::rememberDesignTexts() {
    // The design texts, to which every choice of language returns first (dialogs made later have them).
    for (const auto& [owner, window] : liveWindows_()) {
        for (const Component& c : componentsOf(window, owner))
            designTexts_[keyOf(owner, c.name)] = {captionOf(c), hintOf(c), charSetOf(c)};
    }
    for (QButtonGroup* group : radioGroups_)
        designRadioItems_.push_back(radioItems(group));
}

// load itself never clears languageTexts_, so without this call a component the new list does not
// match would keep the previous language's text.
void InterfaceLanguages::reset() {
    // Every language starts from the design texts, so nothing of the one before stays behind.
    languageTexts_.clear();
    languageRadioItems_ = designRadioItems_;
}

void InterfaceLanguages::showRadioItems() {
    for (std::size_t group = 0; group < radioGroups_.size(); ++group)
        setRadioItems(radioGroups_[group], languageRadioItems_[group]);
}

// With no component list, or one that cannot be read, the windows still return to whatever texts
// are in languageTexts_ (the design texts after reset) and the radio items are shown, but nothing
// else is loaded.
std::optional<QStringList> InterfaceLanguages::load(const QString& home, const QString& Dateiname,
                                                    const QString& Sprache) {
    std::vector<Languages::ComponentRecord> records;
    std::optional<QStringList> translations;
    if (QFileInfo::exists(Dateiname)) {
        try {
            // The translation file is the list's own path followed by a dot and Sprache; if
            // reading it fails, the component list is dropped as well, because both reads share
            // one try.
            records = Languages::parseComponentList(TextFile::read(Dateiname));
            if (const QString translated = Dateiname + QLatin1Char('.') + Sprache;
                QFileInfo::exists(translated))
                translations = TextFile::read(translated);
        } catch (const IoError&) {
            records.clear(); // an unreadable file is as good as a missing one
        }
    }

    // The walk over the windows' components, each looked for among the eleven records from the last match.
    if (!records.empty()) {
        Languages::RecordMatcher matcher(records);
        // keptAlive is held until the end of this block, so whatever it owns lasts through the
        // walk over every window.
        const auto [windows, keptAlive] = everyWindow_();
        for (const auto& [owner, window] : windows) {
            for (const Component& c : componentsOf(window, owner)) {
                if (!takesPart(c))
                    continue;
                // When textsFor gives nothing, no language text is stored and applyTexts falls
                // back to the design text.
                if (const std::optional<int> i = matcher.match(owner, c.name)) {
                    if (const std::optional<Languages::ComponentTexts> texts =
                            Languages::textsFor(records, *i, translations))
                        languageTexts_[keyOf(owner, c.name)] = *texts;
                }
            }
        }
    }
    // Only the live windows are updated here; a window built later gets the texts when applyTo is
    // called for it.
    for (const auto& [owner, window] : liveWindows_())
        applyTo(window, owner);
    // Shows the design radio items that reset restored before the files are read; after a failed
    // list read, these are the ones that stay.
    showRadioItems();

    if (records.empty())
        return std::nullopt; // without the component list nothing at all is loaded
    const auto optionalLines = [&](const QString& name) -> std::optional<QStringList> {
        const QString file = Languages::path(home, name, Sprache);
        if (!QFileInfo::exists(file))
            return std::nullopt;
        try {
            return TextFile::read(file);
        } catch (const IoError&) {
            return std::nullopt;
        }
    };
    // Radio1.txt to Radio3.txt fill the first three groups; a missing or unreadable file leaves
    // that group with its design items.
    for (int group = 1; group <= 3; ++group) {
        if (const auto lines = optionalLines(QStringLiteral("Radio%1.txt").arg(group))) {
            languageRadioItems_[std::size_t(group - 1)] = *lines;
            if (group == 3)
                languageRadioItems_[3] = *lines; // the same items for both digit pages
        }
    }
    showRadioItems();
    return optionalLines(QStringLiteral("meldungen.txt"));
}

void InterfaceLanguages::applyTo(QWidget* window, const QString& owner) {
    applyTexts(window, owner);
    renameControls(window); // screen readers read the new texts
}

// A language text wins over the design text, and a component with neither keeps what it shows. A
// menu item never gets its character set from the language, and a language entry without one
// leaves the property as it was.
void InterfaceLanguages::applyTexts(QWidget* window, const QString& owner) {
    for (const Component& c : componentsOf(window, owner)) {
        const QString key = keyOf(owner, c.name);
        if (!takesPart(c))
            continue;
        if (const auto text = languageTexts_.find(key); text != languageTexts_.end()) {
            setCaption(c, text->second.caption);
            setHint(c, text->second.hint);
            if (text->second.charSet && c.kind != Kind::MenuItem)
                c.object->setProperty(CharSetProperty, *text->second.charSet);
        } else if (const auto design = designTexts_.find(key); design != designTexts_.end()) {
            setCaption(c, design->second.caption);
            setHint(c, design->second.hint);
            c.object->setProperty(CharSetProperty, design->second.charSet);
        }
    }
}

// Walks every window, including those built on demand, and writes the texts the components show
// now, so a loaded language is exported as it is.
InterfaceLanguages::Export InterfaceLanguages::exportTexts() const {
    Export exported;
    const auto [windows, keptAlive] = everyWindow_();
    std::vector<Languages::ComponentRecord> records;
    for (const auto& [owner, window] : windows) {
        for (const Component& c : componentsOf(window, owner)) {
            QString caption = captionOf(c);
            const QString hint = hintOf(c);
            QString charSet = QString::number(charSetOf(c));
            bool written = false;
            switch (c.kind) {
            case Kind::MenuItem:
                // Menu entries are written only when visible, and always with character set "1" in
                // place of their own.
                written = qobject_cast<QMenu*>(c.object)
                              ? static_cast<QMenu*>(c.object)->menuAction()->isVisible()
                              : static_cast<QAction*>(c.object)->isVisible();
                charSet = QStringLiteral("1");
                break;
            case Kind::Label:
            case Kind::CheckBox:
                // A label or check box whose caption is a number is left out.
                written = (!hint.isEmpty() || !caption.isEmpty()) && !Languages::isNumber(caption);
                break;
            case Kind::Panel:
            case Kind::Button:
            case Kind::SpeedButton:
                written = !hint.isEmpty() || !caption.isEmpty();
                break;
            case Kind::RadioButton:
            case Kind::TabPage:
            case Kind::RadioGroup:
                written = true;
                break;
            case Kind::TextEdit:
                // A text edit is written only when it has a hint that is not a number, and the
                // hint is written as its caption too.
                written = !hint.isEmpty() && !Languages::isNumber(hint);
                caption = hint;
                break;
            }
            if (!written)
                continue;
            records.push_back({owner, c.name, caption, hint, charSet});
            // Two lines for each record, caption then hint, in the same order as the component
            // list.
            exported.translation << caption << hint;
        }
    }
    exported.componentList = Languages::componentListLines(records);
    return exported;
}
