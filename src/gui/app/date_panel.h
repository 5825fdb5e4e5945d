#pragma once

#include <QFrame>

namespace denovka {

class TightLinesLabel;

// The panel with today's and tomorrow's names (`Panel1` with `Label13`); a click opens the calendar.
class DatePanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatePanel)

public:
    explicit DatePanel(QWidget *client);

    void showTexts(const QString &text, const QString &hint);
    QString text() const;
    // The panel's background and its text's colour.
    void setColours(const QColor &panel, const QColor &text);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TightLinesLabel *m_label;
};

} // namespace denovka
