#pragma once

#include "gui/widgets/lazy_dialog.h"

#include <array>

class QCheckBox;

namespace denovka {

class SettingsStore;
class WindowHost;

// "Užití barev hlavního okna": which groups of other windows take the main window's colours,
// settings lines 7 to 13, each "true" or "false".
class Tcheckboxes final : public LazyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tcheckboxes)

public:
    static constexpr int switchCount = 7;

    Tcheckboxes(QWidget *parent, SettingsStore &settings, WindowHost &host);

    // "Barvy ostatních oken...": the dialog, modal and centred on the main window.
    void Barvyostatnchoken1Click();
    void BitBtn1Click(); // OK

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls() override;
    void FormShow();

    SettingsStore &m_settings;
    WindowHost &m_host;
    std::array<QCheckBox *, switchCount> m_boxes{};
};

} // namespace denovka
