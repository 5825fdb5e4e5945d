#pragma once

#include <QLabel>

namespace denovka {

// A centred, word-wrapped label that can set its lines at the font's height, without the
// leading between them, so that a long text in a small fixed box shows whole; with normal lines
// it draws as any label.
class TightLinesLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TightLinesLabel)

public:
    explicit TightLinesLabel(QWidget *parent);

    void setTightLines(bool tight);
    bool tightLines() const { return m_tight; }
    // Where the lines of the text fall in the label, as they are drawn.
    QRect textRect() const;
    // Where the lines of a text would fall in this label in a font.
    QRect textRect(const QString &text, const QFont &font, bool tight) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_tight = false;
};

} // namespace denovka
