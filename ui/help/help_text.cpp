/*
 * Turns a rich text document into the plain text a screen reader hears, and answers the reader's
 * questions about it. SpokenDocument::Of walks the document's blocks and stores spoken lines made
 * of pieces, which toSpoken and toShown search to convert offsets. HelpText keeps one such
 * document, marks it stale when its words, text or layout change, and rebuilds it at the next call
 * of spoken(). The accessible object works through spoken(), so the widget's caret stays in
 * document positions while the reader's offsets count spoken characters.
 */
#include "help_text.h"

#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace helixar {

// Lines without pieces are left out, so they add no empty lines. The '\n' goes before each line
// but the first; it lies between one line's spokenTo and the next one's spokenFrom and belongs to
// no piece.
void SpokenDocument::add(int shownFrom, int shownTo, const std::vector<SpokenPiece>& pieces) {
    if (pieces.empty()) return;
    if (!lines_.empty()) text_ += QLatin1Char('\n');
    Line line{shownFrom, shownTo, int(text_.size()), 0, {}};
    for (const SpokenPiece& p : pieces) {
        // Pieces are given in the document's positions.
        line.pieces.push_back({p.from, p.length, int(text_.size()), false});
        text_ += p.spoken;
        // Equal length counts as read as shown, so Run for RUN would be mapped letter by letter
        // too.
        line.pieces.back().same = p.length == p.spoken.size();
    }
    line.spokenTo = int(text_.size());
    lines_.push_back(std::move(line));
}

SpokenDocument SpokenDocument::Of(const QTextDocument& document, const SpokenFormulas::Words& words) {
    SpokenDocument d;
    // Gives the block's pieces that fall in from..to, counted from the block's start, moved to
    // document positions. The whole block's text is split each time, so a formula that wraps is
    // still seen in one.
    const auto piecesOf = [&](const QTextBlock& block, int from, int to) {
        std::vector<SpokenPiece> pieces;
        for (SpokenPiece p : SpokenFormulas::Pieces(block.text(), words)) {
            if (p.length == p.spoken.size()) {
                // Read as shown: cut at the line's ends.
                const int start = std::max(p.from, from);
                // A piece of 80 characters from 0, on a line from 30 to 60, becomes 30 characters
                // from 30, with spoken.mid(30, 30).
                const int stop = std::min(p.from + p.length, to);
                if (start >= stop) continue;
                p.spoken = p.spoken.mid(start - p.from, stop - start);
                p.from = start;
                p.length = stop - start;
            } else if (p.from < from || p.from >= to) {
                // Read whole with the line it starts on.
                continue;
            }
            p.from += block.position();
            pieces.push_back(std::move(p));
        }
        return pieces;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty()) continue;
        const QTextCursor at(block);
        if (QTextTable* table = at.currentTable()) {
            // A row is read once, from its first cell, its cells joined.
            const QTextTableCell cell = table->cellAt(at);
            // Other cells, and later paragraphs of the first cell, are skipped here because the
            // loop below has already joined them to the row.
            if (cell.column() != 0 || block.position() != cell.firstPosition()) continue;
            std::vector<SpokenPiece> row;
            int end = block.position();
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell c = table->cellAt(cell.row(), column);
                for (QTextBlock b = document.findBlock(c.firstPosition());
                     b.isValid() && b.position() <= c.lastPosition(); b = b.next()) {
                    if (b.text().isEmpty()) continue;
                    // The separator has no length in the document: toSpoken cannot land in it, and
                    // toShown gives the start of the block after it.
                    if (!row.empty()) row.push_back({b.position(), 0, tr(": ")});
                    for (SpokenPiece& p : piecesOf(b, 0, int(b.text().size()))) row.push_back(std::move(p));
                    end = b.position() + int(b.text().size());
                }
            }
            d.add(block.position(), end, row);
            continue;
        }
        const int length = int(block.text().size());
        if (block.blockFormat().headingLevel() > 0) {
            std::vector<SpokenPiece> heading = piecesOf(block, 0, length);
            // Placed at the heading's end with no length, so a caret at that end is reported after
            // the added words.
            heading.push_back({block.position() + length, 0, tr(", heading")});
            d.add(block.position(), block.position() + length, heading);
            continue;
        }
        // Laid out now if it was not yet: its lines are the ones a caret walks.
        if (QAbstractTextDocumentLayout* layout = document.documentLayout()) layout->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) {
            d.add(block.position(), block.position() + length, piecesOf(block, 0, length));
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int from = line.textStart();
            const int to = from + line.textLength();
            d.add(block.position() + from, block.position() + to, piecesOf(block, from, to));
        }
    }
    return d;
}

// A position between two lines goes to the start of the later one, and one past the last line to
// the end of the text. Within a replaced piece it goes to the start of the spoken words, since
// their letters have no counterpart in the document.
int SpokenDocument::toSpoken(int shown) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // Where one line ends the next one starts, as the caret shows it.
        const bool next = i + 1 < lines_.size() && lines_[i + 1].shownFrom == shown;
        if (shown > line.shownTo || (shown == line.shownTo && next)) continue;
        if (shown < line.shownFrom) return line.spokenFrom;
        for (const Piece& p : line.pieces)
            if (shown >= p.shown && shown < p.shown + p.shownLength)
                return p.spoken + (p.same ? shown - p.shown : 0);
        return line.spokenTo;
    }
    return int(text_.size());
}

// Takes the last piece that starts at or before the offset: with φ shown at 100 and phi spoken
// from 10 to 13, offsets 10, 11 and 12 all give 100. Offsets past the text give the last line's
// end, and an empty document gives 0.
int SpokenDocument::toShown(int spoken) const {
    for (const Line& line : lines_) {
        if (spoken > line.spokenTo) continue;
        int shown = line.shownFrom;
        for (const Piece& p : line.pieces) {
            if (spoken < p.spoken) break;
            shown = p.same ? p.shown + std::min(spoken - p.spoken, p.shownLength) : p.shown;
        }
        // The '\n' counts as the line's end. On a wrapped line that is also the next line's start,
        // so toSpoken does not lead back to the same offset.
        return spoken >= line.spokenTo ? line.shownTo : shown;
    }
    return lines_.empty() ? 0 : lines_.back().shownTo;
}

namespace {

// Read as a read-only text whose content is the spoken document.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(HelpText* text) : QAccessibleWidget(text, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt finds the text interface through this call. The cast must come before the pointer
        // turns into void*, since the interface is the second base and lies at another address.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The role given in the constructor says editable; this flag tells the reader that the
        // text cannot be changed.
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        s.focusable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return spoken().text();
        return QAccessibleWidget::text(t);
    }

    QString text(int start, int end) const override { return spoken().text().mid(start, end - start); }
    int characterCount() const override { return int(spoken().text().size()); }
    int cursorPosition() const override { return spoken().toSpoken(help()->textCursor().position()); }
    void setCursorPosition(int position) override {
        QTextCursor c = help()->textCursor();
        // An offset inside a replaced word puts the caret at the word's start, and
        // cursorPosition() then reports that start.
        c.setPosition(spoken().toShown(position));
        help()->setTextCursor(c);
    }
    void selection(int, int* start, int* end) const override {
        // The index is ignored, as a text cursor has one selection at most. Without one both ends
        // are the caret.
        const QTextCursor c = help()->textCursor();
        *start = spoken().toSpoken(c.selectionStart());
        *end = spoken().toSpoken(c.selectionEnd());
    }
    int selectionCount() const override { return help()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = help()->textCursor();
        c.clearSelection();
        help()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor c = help()->textCursor();
        c.setPosition(spoken().toShown(start));
        // The first call moved the anchor as well; this one leaves it there and takes the caret to
        // the end.
        c.setPosition(spoken().toShown(end), QTextCursor::KeepAnchor);
        help()->setTextCursor(c);
    }
    QRect characterRect(int offset) const override {
        QTextCursor c(help()->document());
        c.setPosition(spoken().toShown(offset));
        // This is the caret's rectangle before the character, in the viewport's coordinates, so
        // its width is the caret's and not the letter's.
        const QRect r = help()->cursorRect(c);
        return QRect(help()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = help()->viewport()->mapFromGlobal(point);
        return spoken().toSpoken(help()->cursorForPosition(at).position());
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor c(help()->document());
        c.setPosition(spoken().toShown(start));
        // The view follows the caret, so scrolling moves it and drops a selection.
        help()->setTextCursor(c);
        help()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

    // A line is one of the spoken document's lines, which end at '\n'.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        return lineAt(offset, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        int s = 0, e = 0;
        lineAt(offset, &s, &e);
        if (s == 0) {
            *start = *end = 0;
            return {};
        }
        // s - 1 is the '\n' that ends the line before, and lineAt counts it with that line.
        return lineAt(s - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        int s = 0, e = 0;
        lineAt(offset, &s, &e);
        // A line's end takes in its '\n', so e is the next line's first character, or the text's
        // size on the last line.
        if (e >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return lineAt(e, start, end);
    }

private:
    // The cast holds because HelpTextRole makes this object for a HelpText alone.
    HelpText* help() const { return static_cast<HelpText*>(widget()); }
    const SpokenDocument& spoken() const { return help()->spoken(); }

    // The line holding offset, with its '\n'.
    QString lineAt(int offset, int* start, int* end) const {
        const QString& t = spoken().text();
        offset = std::clamp(offset, 0, int(t.size()));
        // The search starts one before offset, so a '\n' counts with the line it ends: in
        // "ab\ncd", offset 2 gives 0 to 3 and offset 3 gives 3 to 5. Offset 0 is set apart, as
        // lastIndexOf takes -1 for the last character.
        const int from = offset == 0 ? 0 : int(t.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        int to = int(t.indexOf(QLatin1Char('\n'), offset));
        to = to < 0 ? int(t.size()) : to + 1;
        *start = from;
        *end = to;
        return t.mid(from, to - from);
    }
};

// Returning nullptr leaves objects of other classes to the other factories.
QAccessibleInterface* HelpTextRole(const QString& className, QObject* object) {
    if (className == QLatin1String(HelpText::staticMetaObject.className()))
        return new HelpTextAccessible(static_cast<HelpText*>(object));
    return nullptr;
}

}  // namespace

HelpText::HelpText(QWidget* parent) : QTextBrowser(parent) {
    // Static, so the factory is installed once, with the first HelpText, however many are made.
    static const bool installed = [] {
        QAccessible::installFactory(HelpTextRole);
        return true;
    }();
    (void)installed;
    // A caret the arrow keys move, as in any document.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Watches the document the widget has now; one given later by setDocument() would need
    // connections of its own.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { stale_ = true; });
    // Laid out only once shown, and again at every width.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { stale_ = true; });
}

void HelpText::setSpokenWords(SpokenFormulas::Words words) {
    words_ = std::move(words);
    // New words leave the document as it is, so no signal would mark the text stale.
    stale_ = true;
}

// The reference lasts as long as the widget, but a later call may rebuild what it refers to, so
// offsets must not be kept across a change of text, words or width.
const SpokenDocument& HelpText::spoken() const {
    if (stale_) {
        spoken_ = SpokenDocument::Of(*document(), words_);
        // Cleared last, so that a signal raised while Of lays out blocks does not leave the new
        // text marked stale.
        stale_ = false;
    }
    return spoken_;
}

void HelpText::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    // The lines wrap anew.
    stale_ = true;
}

}  // namespace helixar
