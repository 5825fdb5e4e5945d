#pragma once

#include "core/tasks/missed_alerts.h"

#include <QDialog>

class QLabel;

namespace denovka {

// The notice of a task that fell due while the program was not watching.
class TForm3 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent);

    // Fills the window from a missed task; the caller then shows it.
    void zobraz_zpet_upoz(const MissedAlertNotice &notice);
    bool pictureShown() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_heading = nullptr;
    QLabel *m_textCaption = nullptr;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values; // Label2 text, Label3 date, Label4 time
    QLabel *m_cut = nullptr;
    QWidget *m_picture = nullptr;
};

} // namespace denovka
