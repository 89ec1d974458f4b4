/*
 * Checks the main window's layout and texts for UI tests, each check returning messages that are
 * empty when nothing is wrong. pagesOf lists every tab page, expanding the page that holds the
 * inner tab widget into its inner pages, each with a lambda that brings it forward. problemsOn
 * walks a page's widgets with visibleOn, neededWidth and describe, finding overlapping siblings,
 * children outside their parent and cut texts, while crowdedBars compares bar widths with their
 * room. forEveryChart clicks each chart button and settles the event loop before its callback,
 * where cutChartTexts and overlappingChartTexts inspect the drawn chart; textsOn and germanWordsIn
 * gather and scan every readable text.
 */
#include "support/layout_checks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

QList<Page> pagesOf(TForm1& form) {
    QList<Page> pages;
    auto* outer = form.findChild<QTabWidget*>("PageControl1");
    auto* inner = form.findChild<QTabWidget*>("PageControl2");
    // The outer tab widget must exist; pages come in tab order.
    for (int i = 0; i < outer->count(); ++i) {
        QWidget* page = outer->widget(i);
        // The page containing the inner tab widget is not listed itself: each of its inner pages
        // is, named "outer/inner", and its show step selects both tabs.
        if (page->findChild<QTabWidget*>("PageControl2") == inner) {
            for (int j = 0; j < inner->count(); ++j) {
                QWidget* innerPage = inner->widget(j);
                // The lambda copies the two tab widget pointers and both indices, so it stays
                // usable while the form lives.
                pages.append({page->objectName() + "/" + innerPage->objectName(), innerPage, [=] {
                                  outer->setCurrentIndex(i);
                                  inner->setCurrentIndex(j);
                              }});
            }
        } else {
            pages.append({page->objectName(), page, [=] { outer->setCurrentIndex(i); }});
        }
    }
    return pages;
}

QString describe(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    // Gives for example 'OkButton "OK" 10,20 80x24', with text only for labels and buttons, cut to
    // 40 characters; the position is relative to the parent.
    return QString("%1 \"%2\" %3,%4 %5x%6")
        .arg(widget->objectName(), text.left(40))
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// The width a control needs to show its whole text, or 0 when it has no text of its own to fit.
int neededWidth(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Wrapped, empty, rich-text and pixmap labels have no single line of text to measure.
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->pixmap().isNull())
            return 0;
        QString text = label->text();
        // '&' marks a mnemonic and is not drawn, so it is left out of the measure.
        text.remove('&');
        // Both margins and both frame sides add to the text width.
        return label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 2 * label->frameWidth();
    }
    // The size hint of a check box or radio button already includes its indicator.
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
        return static_cast<const QAbstractButton*>(widget)->text().isEmpty() ? 0 : widget->sizeHint().width();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // The text and a small margin on each side; a button's preferred minimum width does not count.
        QString text = button->text();
        text.remove('&');
        // A text 60 pixels wide needs 68.
        return text.isEmpty() ? 0 : button->fontMetrics().horizontalAdvance(text) + 8;
    }
    return 0;
}

static bool visibleOn(const QWidget* widget, const QWidget* page) {
    // isVisibleTo(page) lets a page that is not current be checked; a widget of zero width or
    // height counts as invisible.
    return widget->isVisibleTo(page) && widget->width() > 0 && widget->height() > 0;
}

// Problems on one page: overlapping visible siblings and texts cut off.
QStringList problemsOn(QWidget* page) {
    QStringList problems;
    QList<QWidget*> parents{page};
    parents += page->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        // The page itself is examined even when it is hidden; any other invisible widget is
        // skipped as a parent.
        if (!visibleOn(parent, page) && parent != page)
            continue;
        // Composite controls arrange their own parts.
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
            qobject_cast<QTabWidget*>(parent) || parent->inherits("QChartView") ||
            parent->inherits("QStackedWidget"))
            continue;
        QList<QWidget*> children;
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Only direct children that are widgets, not separate windows, and visible on the page
            // take part, so siblings are compared in one coordinate system.
            if (child && !child->isWindow() && visibleOn(child, page))
                children << child;
        }
        for (int a = 0; a < children.size(); ++a) {
            for (int b = a + 1; b < children.size(); ++b) {
                const QRect overlap = children[a]->geometry() & children[b]->geometry();
                // An overlap of one pixel in either direction, such as a shared edge line, is
                // tolerated: a 1 x 10 overlap is ignored, a 2 x 2 one reported.
                if (!overlap.isEmpty() && overlap.width() > 1 && overlap.height() > 1)
                    problems << "overlap: " + describe(children[a]) + " / " + describe(children[b]);
            }
        }
        for (QWidget* child : children) {
            // The parent's rect() is in its own coordinates, the same ones the child's geometry
            // uses.
            if (!parent->rect().contains(child->geometry()))
                problems << "outside its parent " + describe(parent) + ": " + describe(child);
            if (const int needed = neededWidth(child); needed > child->width())
                problems << QString("cut: %1 needs %2").arg(describe(child)).arg(needed);
        }
    }
    return problems;
}

QStringList crowdedBars(QWidget* window) {
    QStringList crowded;
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        // A tab bar's size hint is the width all its tabs need; its parent widget, or the bar
        // itself when it has none, gives the room.
        const int needed = bar->sizeHint().width();
        const QWidget* room = bar->parentWidget() ? bar->parentWidget() : bar;
        if (needed > room->width())
            crowded
                << QString("tabs of %1 need %2 of %3").arg(room->objectName()).arg(needed).arg(room->width());
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QMenuBar* bar = main->menuBar();
        int needed = 0;
        // The widths of all menu titles add up to what the bar needs; the sum is compared with the
        // whole window's width.
        for (QAction* action : bar->actions())
            needed += bar->actionGeometry(action).width();
        if (needed > main->width())
            crowded << QString("menu bar needs %1 of %2").arg(needed).arg(main->width());
    }
    return crowded;
}

namespace {

// Events after a chart was drawn, and the deletion of the chart it replaced (which the event loop of
// the program does at once, and a test's processEvents() alone never does).
void settle() {
    QCoreApplication::processEvents();
    // Deferred deletes posted with deleteLater are delivered here; the last processEvents handles
    // what the deletion and the new chart posted in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

void forEveryChart(TForm1& form, const std::function<void(QAbstractButton* button)>& check) {
    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    // The chart page's own buttons (not the animation's start and stop), the database page's
    // statistics (they show the chart page), and the digit pages.
    const QStringList buttons{"SpeedButton200", "SpeedButton900", "SpeedButton1",  "SpeedButton3",
                              "SpeedButton2",   "SpeedButton9",   "SpeedButton34", "SpeedButton33",
                              "Button5",        "Button6",        "Button9",       "Button10",
                              "Button11"};
    for (const QString& name : buttons) {
        // Each listed button must exist; the chart page is made current before every click so each
        // chart starts from the same page.
        auto* button = form.findChild<QAbstractButton*>(name);
        pages->setCurrentWidget(form.findChild<QWidget*>("TabSheet5"));
        button->click();
        settle();
        // check runs only after settle, when the replaced chart has been deleted.
        check(button);
    }
    for (const char* page : {"TabSheet11", "TabSheet12"}) {
        pages->setCurrentWidget(form.findChild<QWidget*>(page));
        for (QAbstractButton* button : pages->currentWidget()->findChildren<QAbstractButton*>()) {
            // Only shown push buttons count, so check boxes, radio buttons and hidden buttons on
            // the digit pages are not clicked.
            if (button->isHidden() || !button->inherits("QPushButton"))
                continue;
            button->click();
            settle();
            check(button);
        }
    }
}

QStringList cutChartTexts(QWidget* window) {
    QStringList cut;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        if (!view->isVisible())
            continue;
        for (QGraphicsItem* item : view->scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            // Only rich text items are examined; invisible ones and those drawn in a fully
            // transparent colour cannot show a cut text.
            if (!text || !text->isVisible() || text->defaultTextColor().alpha() == 0)
                continue;
            const QString plain = text->toPlainText();
            // Three dots or the single ellipsis character anywhere in the text count as cut.
            if (plain.contains("...") || plain.contains(QChar(0x2026)))
                cut << QString("%1: \"%2\"").arg(view->objectName(), plain.simplified());
        }
    }
    return cut;
}

QStringList overlappingChartTexts(QWidget* window) {
    QStringList overlaps;
    for (QChartView* view : window->findChildren<QChartView*>()) {
        if (!view->isVisible())
            continue;
        QList<QPair<QRectF, QString>> texts;
        for (QGraphicsItem* item : view->scene()->items()) {
            if (!item->isVisible())
                continue;
            // Both plain QGraphicsSimpleTextItem and rich QGraphicsTextItem labels are gathered
            // with their scene rectangles; empty texts and transparent rich texts are left out.
            if (const auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                simple && !simple->text().isEmpty())
                texts.append({simple->sceneBoundingRect(), simple->text()});
            else if (const auto* rich = dynamic_cast<QGraphicsTextItem*>(item);
                     rich && rich->defaultTextColor().alpha() != 0 &&
                     !rich->toPlainText().trimmed().isEmpty())
                texts.append({rich->sceneBoundingRect(), rich->toPlainText().simplified()});
        }
        // Each pair is compared once. Shrinking both boxes by a pixel on every side lets them
        // overlap by up to 2 pixels: edges at 100 and 98 become 99 and 99, which only touch.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                // Touching edges are no overlap; the boxes include a little blank around the glyphs.
                if (texts[i].first.adjusted(1, 1, -1, -1).intersects(texts[j].first.adjusted(1, 1, -1, -1)))
                    overlaps << QString("%1: \"%2\" overlaps \"%3\"")
                                    .arg(view->objectName(), texts[i].second, texts[j].second);
            }
        }
    }
    return overlaps;
}

QStringList textsOn(QWidget* window) {
    QStringList texts;
    const auto add = [&](const QObject* object, const QString& text) {
        // Texts made only of blanks are not listed.
        if (!text.trimmed().isEmpty())
            texts << QString("%1: %2").arg(object->objectName(), text);
    };
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // isHidden looks at the widget's own flag, and the window itself and menus, which stay
        // hidden until they pop up, are read regardless.
        if (widget->isHidden() && widget != window && !qobject_cast<QMenu*>(widget))
            continue;
        // A widget gives at most one of a label text, button text, group title or line edit
        // placeholder.
        if (const auto* label = qobject_cast<QLabel*>(widget))
            add(widget, label->text());
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, button->text());
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            add(widget, group->title());
        else if (const auto* edit = qobject_cast<QLineEdit*>(widget))
            add(widget, edit->placeholderText());
        if (const auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            // Each tab's text and tooltip are listed together as one entry.
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i) + " " + tabs->tabToolTip(i));
        }
        if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(widget, combo->itemText(i));
        }
        if (const auto* bar = qobject_cast<QStatusBar*>(widget))
            add(widget, bar->currentMessage());
        add(widget, widget->toolTip());
        add(widget, widget->statusTip());
        add(widget, widget->accessibleName());
        add(widget, widget->accessibleDescription());
        if (widget->isWindow())
            add(widget, widget->windowTitle());
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        add(action, action->text());
        // A tooltip equal to the text without '&' is skipped, so '&Open' with tooltip 'Open' is
        // listed once.
        add(action, action->toolTip() == QString(action->text()).remove('&') ? QString() : action->toolTip());
        add(action, action->statusTip());
    }
    return texts;
}

QStringList germanWordsIn(const QStringList& texts) {
    static const QStringList words{
        "und",        "nicht",      "wurde",     "wurden",   "Ziehung",   "Ziehungen", "Zahlen",
        "werden",     "Datei",      "fehlen",    "keine",    "für",       "oder",      "Sie",
        "mit",        "ist",        "bei",       "eine",     "einen",     "Tipps",     "Ziehungstage",
        "Gewichtung", "Berechnung", "Quersumme", "Zeitraum", "Abbrechen", "Speichern", "Löschen",
        "Ablauf",     "Tag",        "Woche",     "Monat",    "Jahr"};
    // \p{L}+ takes whole runs of letters, umlauts included, so 'für' and 'Löschen' match as words
    // while 'Sie' inside 'Siehe' does not.
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QStringList found;
    for (const QString& text : texts) {
        for (auto match = word.globalMatch(text); match.hasNext();) {
            const QString w = match.next().captured();
            // The comparison is case-sensitive: 'Und' does not match 'und'.
            if (words.contains(w)) {
                found << QString("%1 [%2]").arg(text, w);
                // One match is enough: each text is listed once, with the first listed word it
                // contains.
                break;
            }
        }
    }
    return found;
}
