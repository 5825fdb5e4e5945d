#pragma once

#include <QDialog>

namespace denovka {

// A dialog whose controls are made when it is first shown or filled, not with the window: most
// runs never open most dialogs, and all of them are created at start. Each showing starts with the
// focus in its first field.
class LazyDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LazyDialog)

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

protected:
    // Makes the controls once, before the first showing or filling.
    void ensureControls();
    virtual void buildControls() = 0;

private:
    bool m_built = false;
};

// Gives the focus to the window's first field in the Tab order, so that a window opened again starts
// there and not where the focus was last left.
void focusFirstField(QWidget *window);

// A window of fixed size with a title and a close box only, no minimising or maximising.
constexpr Qt::WindowFlags fixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace denovka
