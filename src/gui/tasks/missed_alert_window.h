#pragma once

#include <QDialog>

namespace denovka {

// The notice of a task that fell due while the program was not running.
class TForm3 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent);
};

} // namespace denovka
