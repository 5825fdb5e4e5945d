#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace denovka {

class TForm1;

// How many days old records are kept and whether each deletion is asked about.
class TForm5 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    explicit TForm5(TForm1 &mainWindow);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn1Click();

    TForm1 &m_mainWindow;
    QSpinBox *m_days = nullptr;
    QCheckBox *m_ask = nullptr;
};

} // namespace denovka
