// Turns the manual (Markdown with pictures) into a PDF for A4 paper: a title, a list of the sections
// with their pages, the text, and the page number at the foot of every page.
// make_manual MANUAL.md OUTPUT.pdf (pictures are looked up beside MANUAL.md); run offscreen.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextStream>
#include <QTextTable>

#include <cmath>
#include <vector>

namespace {

constexpr double MarginMm = 20;
constexpr int Resolution = 300; // dots per inch of the PDF's coordinates

struct Heading {
    QString title;
    int level = 0;
    QTextBlock block;
};

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Every picture the Markdown names, loaded beside it and scaled to at most the text's width.
bool addPictures(QTextDocument& document, const QString& markdown, const QString& directory,
                 double textWidth) {
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    bool complete = true;
    for (auto it = picture.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QImage image(directory + QLatin1Char('/') + name);
        if (image.isNull()) {
            err() << "make_manual: picture missing: " << directory << '/' << name << '\n';
            complete = false;
            continue;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    // Pictures keep their proportions and fit the text's width.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            QTextImageFormat imageFormat = format.toImageFormat();
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(imageFormat.name())).value<QImage>();
            if (image.isNull())
                continue;
            const double width = std::min<double>(textWidth * 0.8, image.width() * Resolution / 96.0 * 0.8);
            imageFormat.setWidth(width);
            imageFormat.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(imageFormat);
            QTextBlockFormat centred = block.blockFormat();
            centred.setAlignment(Qt::AlignHCenter);
            cursor.setBlockFormat(centred);
        }
    }
    return complete;
}

// Air between paragraphs and above headings; a table's first row repeats on every page it spans.
void space(QTextDocument& document) {
    const double line = Resolution * 10.0 / 72.0;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(line * (format.headingLevel() == 1 ? 1.6 : 0.9));
            format.setBottomMargin(line * 0.3);
        } else if (!block.textList() && !QTextCursor(block).currentTable()) {
            format.setBottomMargin(line * 0.5);
        } else {
            continue;
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            format.setCellPadding(Resolution * 0.02);
            table->setFormat(format);
        }
    }
}

// Lays the whole document out again from its start (a changed block format alone leaves later pages
// where they were).
void layOutAgain(QTextDocument& document, const QSizeF& page) {
    document.setPageSize(QSizeF(page.width(), page.height() * 2));
    document.setPageSize(page);
}

// A heading that would stand at the foot of a page, or apart from what follows it (a picture that
// did not fit), begins the next page. One heading at a time, since each break moves the rest.
void keepHeadingsWithTheirText(QTextDocument& document, const QSizeF& page) {
    const double pageHeight = page.height();
    for (bool moved = true; moved;) {
        moved = false;
        layOutAgain(document, page);
        for (QTextBlock block = document.begin(); block.isValid() && !moved; block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (format.headingLevel() == 0 || format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                continue;
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            const double onPage = std::fmod(rect.top(), pageHeight);
            // Where the next block's first line stands (a line that did not fit moves, its block does not).
            const QTextBlock next = block.next();
            bool nextOnAnotherPage = false;
            if (next.isValid() && next.layout() && next.layout()->lineCount() > 0) {
                const double firstLine =
                    document.documentLayout()->blockBoundingRect(next).top() + next.layout()->lineAt(0).y();
                nextOnAnotherPage = int(firstLine / pageHeight) != int(rect.top() / pageHeight);
            }
            if (onPage > pageHeight * 0.85 || nextOnAnotherPage) {
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(block).setBlockFormat(format);
                moved = true;
            }
        }
    }
}

std::vector<Heading> headings(const QTextDocument& document) {
    std::vector<Heading> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            found.push_back({block.text(), level, block});
    }
    return found;
}

int pageOf(const QTextDocument& document, const QTextBlock& block, double pageHeight) {
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    return int(rect.top() / pageHeight) + 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        err() << "usage: make_manual MANUAL.md OUTPUT.pdf\n";
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << "make_manual: " << source << ": " << file.errorString() << '\n';
        return 1;
    }
    const QString markdown = QString::fromUtf8(file.readAll());

    QPdfWriter writer(output);
    writer.setResolution(Resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Quintora – Handbuch"));
    writer.setCreator(QStringLiteral("Quintora"));
    const QRect page = writer.pageLayout().paintRectPixels(Resolution);
    const double footer = Resolution * 0.35; // room for the page number
    const QSizeF body(page.width(), page.height() - footer);

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    font.setPixelSize(int(std::lround(10.0 * Resolution / 72.0)));
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPageSize(body);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    const bool complete = addPictures(document, markdown, QFileInfo(source).absolutePath(), body.width());
    space(document);

    // The list of sections after the title (the first heading), then the text on a new page. Its page
    // numbers are known once it stands in the document, so it is written twice (one line per entry
    // both times, so the pages do not move).
    std::vector<Heading> sections = headings(document);
    if (sections.empty()) {
        err() << "make_manual: the manual has no heading\n";
        return 1;
    }
    QTextCursor after(sections.front().block);
    after.movePosition(QTextCursor::EndOfBlock);
    const int listStart = after.position();
    auto writeList = [&](const std::vector<int>& pages) {
        QTextCursor cursor(&document);
        cursor.setPosition(listStart);
        QTextBlockFormat entry;
        entry.setTopMargin(Resolution * 0.04);
        QTextCharFormat text;
        text.setFont(font);
        for (std::size_t i = 1; i < sections.size(); ++i) {
            QTextBlockFormat format = entry;
            format.setIndent(sections[i].level - 1);
            format.setTabPositions({QTextOption::Tab(body.width() * 0.95, QTextOption::RightTab)});
            cursor.insertBlock(format, text);
            cursor.insertText(sections[i].title + QLatin1Char('\t') +
                              (pages.empty() ? QStringLiteral("00") : QString::number(pages[i])));
        }
        QTextBlockFormat breakAfter = entry;
        breakAfter.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
        cursor.insertBlock(breakAfter, text);
        return cursor.position() - listStart;
    };
    const int listLength = writeList({});
    keepHeadingsWithTheirText(document, body);
    std::vector<int> pages;
    for (const Heading& heading : sections)
        pages.push_back(pageOf(document, heading.block, body.height()));
    QTextCursor list(&document);
    list.setPosition(listStart);
    list.setPosition(listStart + listLength, QTextCursor::KeepAnchor);
    list.removeSelectedText();
    writeList(pages);
    layOutAgain(document, body);

    QPainter painter(&writer);
    const int pageCount = document.pageCount();
    QFont footerFont = font;
    footerFont.setPixelSize(int(std::lround(8.0 * Resolution / 72.0)));
    for (int number = 1; number <= pageCount; ++number) {
        if (number > 1)
            writer.newPage();
        painter.save();
        painter.translate(0, -(number - 1) * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, (number - 1) * body.height()), body));
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(number));
    }
    painter.end();
    return complete ? 0 : 1;
}
