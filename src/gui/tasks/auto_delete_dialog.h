#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace denovka {

class SettingsStore;

// How many days old records are kept and whether each deletion is asked about.
class TForm5 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    TForm5(QWidget *parent, SettingsStore &settings);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn1Click();

    SettingsStore &m_settings;
    QSpinBox *m_days = nullptr;
    QCheckBox *m_ask = nullptr;
};

} // namespace denovka
