/*
 * Splits a label's text at runs of three or more blanks and lays the pieces out along the label's
 * line with the given fields between them, so a caption reads around its input fields. The first
 * piece stays on the label. Each later piece goes on a sibling label named after it with the
 * suffix _2, _3 and so on, created on the first call and reused after. The text seen first is
 * stored in a property, so repeated calls split the same full text again rather than the shortened
 * first piece.
 */
#include "ui/caption_flow.h"

#include <QLabel>
#include <QRegularExpression>

void flowCaption(QLabel* label, const std::vector<QWidget*>& fields) {
    QString full = label->property("fullText").toString();
    if (full.isEmpty()) {
        full = label->text();
        label->setProperty("fullText", full);
    }
    static const QRegularExpression gap(QStringLiteral(" {3,}"));
    QStringList parts = full.split(gap);
    // Too few pieces are padded with empty ones.
    while (parts.size() < int(fields.size()) + 1)
        parts << QString();

    constexpr int Spacing = 4;
    QWidget* parent = label->parentWidget();
    int x = label->x();
    const auto place = [&](QLabel* part, const QString& text) {
        part->setText(text.trimmed());
        // Each piece is exactly as wide as its text plus 2 px; a 4 px gap follows unless the piece
        // is empty.
        part->setGeometry(x, label->y(), part->fontMetrics().horizontalAdvance(part->text()) + 2,
                          label->height());
        x = part->geometry().right() + 1 + (part->text().isEmpty() ? 0 : Spacing);
    };
    place(label, parts[0]);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        QWidget* field = fields[i];
        field->move(x, field->y());
        x = field->geometry().right() + 1 + Spacing;
        const QString name = label->objectName() + QStringLiteral("_%1").arg(i + 2);
        QLabel* part = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        if (!part) {
            part = new QLabel(parent);
            part->setObjectName(name);
            part->setFont(label->font());
            part->setToolTip(label->toolTip());
            part->show();
        }
        // The rest of the text after the last field stays on this part.
        place(part, i + 1 == fields.size() ? QStringList(parts.mid(int(i) + 1)).join(QLatin1Char(' '))
                                           : parts[int(i) + 1]);
    }
}
