#pragma once

#include "spoken_formulas.h"

#include <QCoreApplication>
#include <QTextBrowser>

#include <vector>

class QTextDocument;

namespace helixar {

// A document as a screen reader reads it: one line for each line shown, a
// table's row as one line ("Run: Releases the proton…"), a heading said to
// be one, formulas and units in words. Offsets map both ways between the
// text shown and the text read.
class SpokenDocument {
    Q_DECLARE_TR_FUNCTIONS(SpokenDocument)

public:
    static SpokenDocument Of(const QTextDocument& document, const SpokenFormulas::Words& words);

    const QString& text() const { return text_; }
    int toSpoken(int shown) const;
    int toShown(int spoken) const;

private:
    struct Piece {
        int shown;        // where it starts in the document
        int shownLength;
        int spoken;       // where it starts in text()
        bool same;        // read as shown, character for character
    };
    struct Line {
        int shownFrom, shownTo;
        int spokenFrom, spokenTo;
        std::vector<Piece> pieces;
    };
    void add(int shownFrom, int shownTo, const std::vector<SpokenPiece>& pieces);

    QString text_;
    std::vector<Line> lines_;
};

// The help's text: read only, walked with a caret line by line, and heard
// through a SpokenDocument while it shows its formulas as written.
class HelpText : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpText(QWidget* parent);

    // Words read in place of others, such as captions by their names.
    void setSpokenWords(SpokenFormulas::Words words);
    const SpokenDocument& spoken() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SpokenFormulas::Words words_;
    mutable SpokenDocument spoken_;
    mutable bool stale_ = true;
};

}  // namespace helixar
