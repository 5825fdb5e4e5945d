#pragma once

#include <QDialog>

namespace denovka {

// Which other windows take the main window's colours.
class Tcheckboxes final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tcheckboxes)

public:
    explicit Tcheckboxes(QWidget *parent);
};

} // namespace denovka
